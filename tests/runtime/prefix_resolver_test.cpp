/*
 * Tests URI reference parsing and the prefix resolver built on it. A namespace is parsed,
 * normalised and stored by add; expand then joins a stored namespace with a local part as plain
 * text, while compact parses a URI, cuts off its local part and looks the rest up in reverse. The
 * tables compare exact failure messages as well as results. Several resolver tests depend on the
 * order of the add calls, because a later binding replaces an earlier one in both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/failure.h"
#include "runtime/prefix_resolver.h"
#include "runtime/uri_reference.h"

namespace zareva::runtime {
namespace ZAREVA_TEST_UNIT {

// Returns the message of the Failure thrown by f, so that a table can compare it as text. The
// bracketed results keep a failure without a message apart from no failure at all.
template <class F>
std::string failureMessage(F&& f) {
  try {
    f();
  } catch (const Failure& e) {
    return e.message().value_or("<no message>");
  }
  return "<no failure>";
}

struct Normalised {
  const char* ns;
  const char* stored;
};

// A namespace gets a closing "/" unless it already ends in "/", "#" or "?". Before that, dot
// segments and doubled slashes are removed from the path: in ex:/a/./b/../ns/ the "." goes and
// b/.. cancels out, leaving ex:/a/ns/. The "/" is added at the very end of the text, even after a
// fragment, as in the row ending in q#f.
TEST(BasicPrefixResolver, AddStoresTheNormalisedNamespace) {
  const Normalised rows[] = {
      {"ex:/ns", "ex:/ns/"},
      {"ex:/ns#", "ex:/ns#"},
      {"ex:/ns?", "ex:/ns?"},
      {"ex:/ns/", "ex:/ns/"},
      {"ex:/a/./b/../ns/", "ex:/a/ns/"},
      {"ex:/a//b", "ex:/a/b/"},
      {"urn:a:b", "urn:a:b/"},
      {"urn:a/./b", "urn:a/./b/"},  // opaque: left alone
      {"x://h", "x://h/"},
      {"x://h/a/..", "x://h/"},
      {"x://h/a/.", "x://h/a/"},
      {"x://h/../a", "x://h/../a/"},  // nothing before "..": it stays
      {"x://h/a/../../b", "x://h/../b/"},
      {"x://h/a/./b?q#f", "x://h/a/b?q#f/"},
      {"x://h/A%7e/", "x://h/A%7e/"},  // no case folding, escapes untouched
      {"x://[::1]:8/a//", "x://[::1]:8/a/"},
      {"a/../b:c", "./b:c/"},  // a relative first segment with ":" keeps reading as a path
      {"", "/"},
      {"a1+-.B:/x", "a1+-.B:/x/"},
      {"x://h/\xC3\xA9", "x://h/\xC3\xA9/"},
  };
  for (const auto& row : rows) {
    // A fresh resolver for each row, so that a row cannot pass on the binding of the one before.
    BasicPrefixResolver r("s");
    r.add("p", row.ns);
    EXPECT_EQ(r.resolvePrefix("p"), std::optional<std::string>(row.stored)) << row.ns;
  }
}

struct SyntaxFailure {
  const char* text;
  const char* message;
};

// Indexes start at 0 and count UTF-16 units, not bytes. In the row with \xC3\xA9 the two bytes
// form one unit at index 6, so the blank is reported at 7 although it is byte 8.
TEST(UriReference, RejectsTextsOutsideTheGenericSyntax) {
  const SyntaxFailure rows[] = {
      {"a b", "Illegal character in path at index 1: a b"},
      {"x://h/a b", "Illegal character in path at index 7: x://h/a b"},
      {"x://h/\xC3\xA9 b", "Illegal character in path at index 7: x://h/\xC3\xA9 b"},
      {"x://h/\xF0\x9F\x98\x80 ",  // two UTF-16 units before the blank
       "Illegal character in path at index 8: x://h/\xF0\x9F\x98\x80 "},
      // A no-break space is a space, though not ASCII.
      {"x://h/a\xC2\xA0", "Illegal character in path at index 7: x://h/a\xC2\xA0"},
      {"x://h/a\x7F", "Illegal character in path at index 7: x://h/a\x7F"},
      {"x://h/a\xFF", "Illegal character in path at index 7: x://h/a\xFF"},
      {"x://h/a\n", "Illegal character in path at index 7: x://h/a\n"},
      {"x://h/[a]", "Illegal character in path at index 6: x://h/[a]"},
      {"1x:y", "Illegal character in scheme name at index 0: 1x:y"},
      {"x_y:z", "Illegal character in scheme name at index 1: x_y:z"},
      {"x%41:z", "Illegal character in scheme name at index 1: x%41:z"},
      {":y", "Expected scheme name at index 0: :y"},
      {"x:", "Expected scheme-specific part at index 2: x:"},
      {"x:#f", "Expected scheme-specific part at index 2: x:#f"},
      {"x://h/%zz", "Malformed escape pair at index 6: x://h/%zz"},
      {"x://h/%4", "Malformed escape pair at index 6: x://h/%4"},
      {"x://h/?a b", "Illegal character in query at index 8: x://h/?a b"},
      {"x://h/#a#b", "Illegal character in fragment at index 8: x://h/#a#b"},
      {"x://a b/", "Illegal character in authority at index 5: x://a b/"},
      {"x://h[1]/", "Illegal character in authority at index 5: x://h[1]/"},
      {"x://[fe80::g]/", "Malformed IPv6 address at index 5: x://[fe80::g]/"},
      {"x://[1::2::3]", "Malformed IPv6 address at index 5: x://[1::2::3]"},
      {"x://[::1", "Expected closing bracket for IPv6 address at index 8: x://[::1"},
      {"x://[::1]a", "Illegal character in authority at index 9: x://[::1]a"},
      {"x://[::1]:8o", "Illegal character in port at index 11: x://[::1]:8o"},
      {"urn:a b", "Illegal character in opaque part at index 5: urn:a b"},
      {"urn:a#b#", "Illegal character in fragment at index 7: urn:a#b#"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(failureMessage([&] { UriReference::parse(row.text); }), row.message) << row.text;
    // failureMessage accepts any Failure, so the exact type is checked separately.
    EXPECT_THROW(UriReference::parse(row.text), UriSyntaxError) << row.text;
  }
}

TEST(UriReference, SplitsIntoComponentsAsWritten) {
  UriReference full = UriReference::parse("x://u@[::1]:8/a%2f;b?q=[1]#f?/");
  EXPECT_EQ(full.scheme(), "x");
  EXPECT_FALSE(full.isOpaque());
  EXPECT_EQ(full.authority(), "u@[::1]:8");
  EXPECT_EQ(full.path(), "/a%2f;b");
  EXPECT_EQ(full.query(), "q=[1]");
  EXPECT_EQ(full.fragment(), "f?/");

  // In an opaque URI the "?" belongs to the scheme-specific part, so there is no query and the
  // path is empty, but the fragment is still split off.
  UriReference opaque = UriReference::parse("urn:a:b?c#d");
  EXPECT_TRUE(opaque.isOpaque());
  EXPECT_EQ(opaque.path(), "");
  EXPECT_FALSE(opaque.query());
  EXPECT_EQ(opaque.fragment(), "d");

  // Delimiters with nothing after them give components that are present and empty, which differs
  // from the absent query above.
  UriReference empty = UriReference::parse("x:///?#");
  EXPECT_EQ(empty.authority(), "");
  EXPECT_EQ(empty.path(), "/");
  EXPECT_EQ(empty.query(), "");
  EXPECT_EQ(empty.fragment(), "");
  // Normalising merges the doubled slash in the path but must keep the empty authority; without it
  // the text would be x:/a/b.
  EXPECT_EQ(UriReference::parse("x:///a//b").normalized().text(), "x:///a/b");
}

// Decoded bytes are read as UTF-8. A byte that cannot start a character, or a lead byte with
// nothing after it, becomes U+FFFD, while a "%" without two hex digits stays as it is.
TEST(UriReference, PercentDecodingReplacesBrokenUtf8) {
  EXPECT_EQ(percentDecode("a%20b%C3%A9%2f"), "a b\xC3\xA9/");
  EXPECT_EQ(percentDecode("%FFx"), "\xEF\xBF\xBDx");
  EXPECT_EQ(percentDecode("%C3"), "\xEF\xBF\xBD");
  EXPECT_EQ(percentDecode("100%"), "100%");
}

TEST(UriReference, PercentEncodingEscapesWhatTheComponentDisallows) {
  // "%" itself is escaped, so encoding a text that already has escapes would escape them twice.
  // Letters outside ASCII stay, and "/" is kept in a path.
  EXPECT_EQ(percentEncode("/a b/%/\xC3\xA9/?#;:@", UriComponent::Path),
            "/a%20b/%25/\xC3\xA9/%3F%23;:@");
  // An authority keeps its brackets, "@" and ":", but a "/" would end it and so becomes %2F.
  EXPECT_EQ(percentEncode("u@[::1]:8/", UriComponent::Authority), "u@[::1]:8%2F");
  // The no-break space is escaped although other non-ASCII characters stay, since the parser
  // rejects it as a space. The literal is split because "b" is a hex digit and would otherwise
  // extend the \xA0 escape.
  EXPECT_EQ(percentEncode("a\xC2\xA0" "b\x01", UriComponent::Path), "a%C2%A0b%01");
}

class ExpandTest : public ::testing::Test {
 protected:
  ExpandTest() : r("my-schema") {
    r.add("p", "ex:/ns/");
    r.add("x", "y:/z");
  }
  BasicPrefixResolver r;
};

// The text is split at its first colon, so p:a:b has the local part a:b. A text without a colon is
// returned as it is, even by a resolver with no prefixes.
TEST_F(ExpandTest, JoinsNamespaceAndLocalPart) {
  EXPECT_EQ(r.expand("Person"), "Person");
  EXPECT_EQ(r.expand("p:"), "ex:/ns/");
  EXPECT_EQ(r.expand("p:a:b"), "ex:/ns/a:b");
  EXPECT_EQ(r.expand("p:a b%zz"), "ex:/ns/a b%zz");  // nothing escaped, decoded or checked
  EXPECT_EQ(r.expand("x://h/a"), "y:/z///h/a");       // the scheme is looked up as a prefix
  EXPECT_EQ(BasicPrefixResolver("empty").expand("no-colon"), "no-colon");
}

TEST_F(ExpandTest, UnknownPrefixNamesCurieAndSchema) {
  // A leading colon means an empty prefix, which must be bound like any other; it is not taken as
  // a default.
  EXPECT_EQ(failureMessage([&] { r.expand(":x"); }),
            "Unknown prefix '' for CURIE ':x' in schema 'my-schema'");
  EXPECT_EQ(failureMessage([&] { r.expand("http://h/a"); }),
            "Unknown prefix 'http' for CURIE 'http://h/a' in schema 'my-schema'");
  EXPECT_THROW(r.expand("q:a"), RuntimeFailure);
}

class CompactTest : public ::testing::Test {
 protected:
  // The namespaces overlap on purpose: p, h, t and d all begin with ex:/ns, so a wrong cut would
  // find another prefix. Those without a closing delimiter are stored with a slash, u as urn:a:b/
  // and r as a/.
  CompactTest() : r("s") {
    r.add("p", "ex:/ns/");
    r.add("h", "ex:/ns#");
    r.add("s", "ex:/search?");
    r.add("f", "ex:/a?q#");
    r.add("u", "urn:a:b");
    r.add("v", "urn:x#");
    r.add("t", "ex:/ns/term/");
    r.add("e", "ex:/n\xC3\xA9/");
    r.add("b", "ex:/a%20b/");
    r.add("d", "ex:/ns/a/");
    r.add("r", "a");
  }
  BasicPrefixResolver r;
};

struct Compacted {
  const char* uri;
  const char* result;  // the CURIE, or the failure message
};

// The cut comes after "#" if there is a fragment, else after "?" if there is a query, else after
// the last "/" of the path. So ex:/a?q#f looks up ex:/a?q# and not ex:/a?, and ex:/ns/a#term fails
// although d is bound to ex:/ns/a/. In the %2F row the decoded path would give d:b, which expands
// to ex:/ns/a/b, a different URI, so compact refuses.
TEST_F(CompactTest, SplitsAtFragmentQueryOrLastSegment) {
  const Compacted rows[] = {
      {"ex:/ns/term", "p:term"},
      {"ex:/ns/x/../term", "p:term"},
      {"ex:/ns/./term", "p:term"},
      {"ex:/ns/a%20b", "p:a b"},
      {"ex:/ns#term", "h:term"},
      {"ex:/ns/a#term", "Unknown uri: ex:/ns/a#"},
      {"ex:/search?q=1", "s:q=1"},
      {"ex:/a?q#f", "f:f"},
      {"urn:a:b#c", "Unknown uri: urn:a:b#"},
      {"urn:x#c", "v:c"},
      {"ex:/n%C3%A9/t", "e:t"},   // the directory is decoded, its non-ASCII kept unescaped
      {"ex:/a%20b/t", "b:t"},     // ... and a decoded blank escaped again
      {"a/b", "r:b"},
      {"ex:/ns#a%20b", "h:a b"},  // an escaped fragment is cut after its "#"
      {"ex:/search?q=%C3%A9", "s:q=\xC3\xA9"},
      // Where the decoded text would expand to another URI, the written form is kept.
      {"ex:/ns#a%23b", "h:a%23b"},
      {"ex:/search?q=a%26b", "s:q=a%26b"},
      {"ex:/ns#100%25", "h:100%25"},
      {"ex:/ns#%FF", "h:%FF"},
      {"ex:/ns/a%2Fb", "Cannot compact uri without changing its meaning: ex:/ns/a%2Fb"},
      {"ex:/ns/100%25", "p:100%25"},
  };
  for (const auto& row : rows) {
    // Holds either the CURIE or the failure message, so that one comparison serves both kinds of
    // row.
    std::string got;
    try {
      got = r.compact(row.uri);
      // What is returned expands to a URI that compacts to it again (a blank stands for "%20").
      std::string back = r.expand(got);
      // expand puts a blank into the URI unescaped and the parser rejects blanks, so such a result
      // cannot be compacted again.
      if (back.find(' ') == std::string::npos) {
        EXPECT_EQ(r.compact(back), got) << row.uri;
      }
    } catch (const RuntimeFailure& e) {
      got = *e.message();
    }
    EXPECT_EQ(got, row.result) << row.uri;
  }
}

TEST_F(CompactTest, FailsWhenNoBoundNamespaceOrNoLocalPart) {
  // Builds the message for a namespace that is bound but leaves nothing to use as a local part.
  auto noLocal = [](std::string uri) {
    return "Cannot compact uri without fragment, query, or last path segment: " + uri;
  };
  // Pairs of rows separate the two failures. The text urn:a:b is not the stored urn:a:b/ and is
  // unknown, while urn:a:b/ is found but has no local part. Likewise ex:/ns/term/ is bound by t
  // and ex:/ns/other/ is not. The last row ends in "/" once decoded, so its whole text is taken as
  // the namespace.
  const struct {
    const char* uri;
    std::string message;
  } rows[] = {
      {"ex:/ns#", noLocal("ex:/ns#")},
      {"ex:/ns/", noLocal("ex:/ns/")},
      {"ex:/ns/x/..", noLocal("ex:/ns/x/..")},  // the text as passed in, not normalised
      {"ex:/search?", noLocal("ex:/search?")},
      {"urn:a:b", "Unknown uri: urn:a:b"},
      {"urn:a:b/", noLocal("urn:a:b/")},
      {"x://h", "Unknown uri: x://h"},
      {"x://h/", "Unknown uri: x://h/"},
      {"ex:/other/term", "Unknown uri: ex:/other/"},
      {"ex:/other/", "Unknown uri: ex:/other/"},  // the lookup comes first
      {"a", "Unknown uri: a"},
      // A path ending in "/" has no segment to cut: the whole text is the namespace.
      {"ex:/ns/term/", noLocal("ex:/ns/term/")},
      {"ex:/ns/other/", "Unknown uri: ex:/ns/other/"},
      {"ex:/ns/other%2F", "Unknown uri: ex:/ns/other%2F"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(failureMessage([&] { r.compact(row.uri); }), row.message) << row.uri;
    EXPECT_THROW(r.compact(row.uri), RuntimeFailure) << row.uri;
  }
}

// Bad syntax is reported by the parser's own error, before any prefix is looked up.
TEST_F(CompactTest, RejectsTextsThatAreNotUriReferences) {
  EXPECT_THROW(r.compact("ex:/ns/a b"), UriSyntaxError);
  EXPECT_EQ(failureMessage([&] { r.compact("ex:/ns/a b"); }),
            "Illegal character in path at index 8: ex:/ns/a b");
}

TEST(BasicPrefixResolver, RebindingAPrefixRetiresItsOldReverseEntry) {
  BasicPrefixResolver r("s");
  r.add("p", "ex:/a/");
  r.add("p", "ex:/b/");
  EXPECT_EQ(r.expand("p:x"), "ex:/b/x");
  EXPECT_EQ(r.compact("ex:/b/x"), "p:x");
  // p:x would expand to ex:/b/x, not to the URI asked for.
  EXPECT_EQ(failureMessage([&] { r.compact("ex:/a/x"); }), "Unknown uri: ex:/a/");

  BasicPrefixResolver copy("c");
  // Copying the bindings must not bring the retired namespace back to life in the new resolver.
  copy.addAll(r);
  EXPECT_EQ(failureMessage([&] { copy.compact("ex:/a/x"); }), "Unknown uri: ex:/a/");
}

TEST(BasicPrefixResolver, TheLastPrefixBoundToANamespaceCompacts) {
  BasicPrefixResolver r("s");
  r.add("p", "ex:/ns/");
  // Normalises to ex:/ns/, the namespace p already has, so both prefixes expand alike but the
  // reverse lookup now answers q.
  r.add("q", "ex:/ns");
  EXPECT_EQ(r.expand("p:x"), "ex:/ns/x");
  EXPECT_EQ(r.expand("q:x"), "ex:/ns/x");
  EXPECT_EQ(r.compact("ex:/ns/x"), "q:x");
  // Once q moves away, its stale reverse entry is not used for p's namespace either.
  r.add("q", "ex:/other/");
  // p is still bound to ex:/ns/, but the reverse lookup does not fall back to it.
  EXPECT_EQ(failureMessage([&] { r.compact("ex:/ns/x"); }), "Unknown uri: ex:/ns/");
}

TEST(BasicPrefixResolver, AddAllOverridesEntryByEntryAndKeepsTheLabel) {
  BasicPrefixResolver base("emit_prefixes");
  base.add("p", "ex:/theirs/");
  base.add("o", "ex:/only-theirs/");
  BasicPrefixResolver mine("mine");
  mine.add("p", "ex:/mine/");
  mine.add("m", "ex:/only-mine/");
  // On a clash the argument's entry wins, so p moves to ex:/theirs/ and ex:/mine/ no longer
  // compacts; m has no rival and stays.
  mine.addAll(base);
  EXPECT_EQ(mine.label(), "mine");
  EXPECT_EQ(mine.resolvePrefix("p"), "ex:/theirs/");
  EXPECT_EQ(mine.resolvePrefix("o"), "ex:/only-theirs/");
  EXPECT_EQ(mine.resolvePrefix("m"), "ex:/only-mine/");
  // An unbound prefix gives an empty optional here, whereas expand throws for it.
  EXPECT_EQ(mine.resolvePrefix("z"), std::nullopt);
  EXPECT_EQ(mine.compact("ex:/theirs/t"), "p:t");
  EXPECT_EQ(failureMessage([&] { mine.compact("ex:/mine/t"); }), "Unknown uri: ex:/mine/");
  EXPECT_EQ(failureMessage([&] { mine.expand("z:t"); }),
            "Unknown prefix 'z' for CURIE 'z:t' in schema 'mine'");
}

TEST(BasicPrefixResolver, AddWithABadNamespaceChangesNothing) {
  BasicPrefixResolver r("s");
  r.add("p", "ex:/ns/");
  // The namespace must be parsed before anything is stored. The checks after this cover both
  // directions, since a half-done add could lose the old binding in just one of them.
  EXPECT_THROW(r.add("p", "ex:/a b"), UriSyntaxError);
  EXPECT_EQ(r.resolvePrefix("p"), "ex:/ns/");
  EXPECT_EQ(r.compact("ex:/ns/t"), "p:t");
}

// One closing "/" is skipped, so /a/b/ gives b, but /a// has an empty segment between its last two
// slashes. A path with no slash, or an opaque URI, gives an empty text. The path is decoded before
// it is cut, hence c for b%2Fc. This differs from compact, which finds no segment to cut in a path
// ending in "/".
TEST(BasicPrefixResolver, LastPathSegment) {
  struct Row {
    const char* uri;
    const char* segment;
  };
  const Row rows[] = {
      {"/a/b", "b"},   {"/a/b/", "b"}, {"a/b", "b"},  {"/", ""},
      {"", ""},        {"a", ""},      {"urn:a:b", ""}, {"x://h", ""},
      {"x://h/a/b%20c?q#f", "b c"},    {"/a//", ""},  {"/a/b%2Fc", "c"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(BasicPrefixResolver::getLastPathSegment(UriReference::parse(row.uri)), row.segment)
        << row.uri;
}

}  // namespace
}  // namespace zareva::runtime
