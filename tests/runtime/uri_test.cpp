/*
 * Checks how text is sorted into URI or CURIE, how each form is validated, and how the two convert
 * through a prefix resolver. Classification and validation are separate steps: apply picks the
 * case from the text's shape alone, and isValid then applies that case's grammar. The tables hold
 * one input per row and stream it into most failure messages, so a failing row can be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "runtime/failure.h"
#include "runtime/hash.h"
#include "runtime/prefix_resolver.h"
#include "runtime/uri.h"

namespace zareva::runtime {
namespace ZAREVA_TEST_UNIT {

struct Classified {
  const char* text;
  bool isUri;
};

// A text is a URI if it starts with lowercase "urn:" or holds "://" anywhere. So "://" counts
// although it has no scheme, while "x:/y" and " urn:x" fall to CURIE.
TEST(UriOrCurie, ApplyClassifiesByUrnPrefixOrSchemeSeparator) {
  const Classified rows[] = {
      {"urn:isbn:123", true},  {"URN:isbn:1", false},      {"urn:", true},
      {"ex:Person", false},    {"", false},                {"ab", false},
      {"://", true},           {"ex:a?next=x://y", true},  {"http://x", true},
      {" urn:x", false},       {"x:/y", false},            {"Person", false},
  };
  for (const auto& row : rows) {
    UriOrCurie v = UriOrCurie::apply(row.text);
    EXPECT_EQ(v.isUri(), row.isUri) << row.text;
    EXPECT_EQ(v.isCurie(), !row.isUri) << row.text;
    EXPECT_EQ(v.original(), row.text);
    EXPECT_EQ(v.asUri() != nullptr, row.isUri);
    EXPECT_EQ(v.asCurie() != nullptr, !row.isUri);
  }
}

struct Validity {
  const char* text;
  bool valid;
};

TEST(UriCurieValidator, UriGrammar) {
  const Validity rows[] = {
      {"urn:isbn:123", true},
      {"URN:isbn:1", true},
      {"ex:a?next=x://y", true},
      {"x:y", true},
      {"x:", true},
      {"mailto:a@b.c", true},
      {"x://u:p@h:80/p;q?q=1&r#f", true},
      {"x://h/a%20b", true},
      {"x://h/%C3%a9", true},
      {"x://h/?a?b/c", true},
      {"x://h:/", true},
      {"x://h:8o/", false},
      {"x://256.1.1.1/", true},  // a reg-name then
      {"x://1.2.3.4/", true},
      {"x://[fe80::1]/p", true},
      {"x://[::1]", true},
      {"x://[1::]", true},
      {"x://[::]", true},
      {"x://[2001:db8::1]", true},
      {"x://[::ffff:1.2.3.4]", true},
      {"x://[1:2:3:4:5:6:7:8]", true},
      {"x://[1:2:3:4:5:6:1.2.3.4]", true},
      {"x://[1:2:3:4:5:6:7::]", true},
      {"x://[1:2:3:4:5:6:7:8:9]", false},
      {"x://[1:2:3:4:5:6:7]", false},
      {"x://[1::2::3]", false},
      {"x://[12345::]", false},
      {"x://[::1.2.3.256]", false},
      {"x://[::01.2.3.4]", false},  // dec-octets have no leading zero
      {"x://[::1.2.3]", false},
      {"x://[fe80::1", false},
      {"x://[v1.a]", true},
      {"x://[vF.a:b]", true},
      {"x://[V1.a]", false},
      {"x://[v.a]", false},
      {"x://h/[a]", false},
      {"x://h/a b", false},
      {"x://h/%zz", false},
      {"x://h/%4", false},
      {"x://h/#a#b", false},
      {"x://h/\xC3\xA9", false},
      {"x:y\n", false},
      {"x:y\r\n", false},
      {"x:\ty", false},
      {"", false},
      {":y", false},
      {"1x:y", false},
      {"x_y:z", false},
      {"Person", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(UriCurieValidator::validateUri(row.text), row.valid) << row.text;
    // The static check and the object's own method must agree on every row.
    EXPECT_EQ(Uri(row.text).isValid(), row.valid) << row.text;
  }
}

// Without a "//" authority, a second colon is allowed only once "/", "?" or "#" has ended the
// first segment: "ex:a/b:c" passes and "ex:a:b" does not. Prefix and reference may both be
// missing, so even the empty text is valid.
TEST(UriCurieValidator, CurieGrammar) {
  const Validity rows[] = {
      {"ex:Person", true},
      {"Person", true},
      {":Person", true},
      {"ex:", true},
      {"_:b0", true},
      {"ex:a/b:c", true},
      {"ex:a?b:c", true},
      {"ex:a#b:c", true},
      {"", true},
      {"ex.1-_:a", true},
      {"ex:/abs/path", true},
      {"ex://h:80/p?q#f", true},
      {"ex://[::1]/p", true},
      {"ex:a%20b", true},
      {"ex:a@b", true},
      {"URN:isbn:1", false},
      {"ex:a:b", false},
      {"1ex:a", false},
      {"-ex:a", false},
      {".ex:a", false},
      {"ex:a b", false},
      {"ex:%zz", false},
      {"ex:a#b#c", false},
      {"ex:\xC3\xA9", false},
      {"ex:a\n", false},
      {"ex://[V1.a]", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(UriCurieValidator::validateCurie(row.text), row.valid) << row.text;
    EXPECT_EQ(Curie(row.text).isValid(), row.valid) << row.text;
  }
}

TEST(UriOrCurie, IsValidUsesTheGrammarOfItsCase) {
  EXPECT_TRUE(UriOrCurie::apply("urn:isbn:123").isValid());
  EXPECT_FALSE(UriOrCurie::apply("URN:isbn:1").isValid());  // a Curie whose first segment holds ":"
  EXPECT_TRUE(UriOrCurie::apply("").isValid());
  EXPECT_FALSE(Uri("").isValid());
  // "://" makes this a URI, and the space then breaks the URI grammar; the other grammar is not
  // tried.
  EXPECT_FALSE(UriOrCurie::apply("x://h/a b").isValid());
}

// Letters, digits and ".-*_" stay, a space becomes "+", and other characters become uppercase
// percent escapes, one for each UTF-8 byte. A literal "+" turns into %2B, so it can't be confused
// with a space. The name is appended directly, so the base must bring its own trailing slash.
TEST(Uri, SyntheticAppendsTheFormEncodedName) {
  struct Row {
    const char* name;
    const char* expected;
  };
  const Row rows[] = {
      {"my class", "x://h/ns/my+class"},
      {"a/b", "x://h/ns/a%2Fb"},
      {"Az09.-*_", "x://h/ns/Az09.-*_"},
      {"", "x://h/ns/"},
      {"~", "x://h/ns/%7E"},
      {"\xC3\xA9", "x://h/ns/%C3%A9"},
      {"a+b%", "x://h/ns/a%2Bb%25"},
      {"#:?", "x://h/ns/%23%3A%3F"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(Uri::synthetic("x://h/ns/", row.name).original(), row.expected);
}

TEST(UriOrCurie, EqualityHashAndTextForm) {
  UriOrCurie uri = Uri("x:y");
  UriOrCurie curie = Curie("x:y");
  EXPECT_NE(uri, curie);
  EXPECT_NE(uri.hashCode(), curie.hashCode());
  EXPECT_EQ(uri, UriOrCurie(Uri("x:y")));
  EXPECT_EQ(UriOrCurie(Uri("x:y")).hashCode(), uri.hashCode());
  // Wrapping a Uri in UriOrCurie must not change its hash.
  EXPECT_EQ(Uri("x:y").hashCode(), uri.hashCode());
  EXPECT_EQ(Curie("x:y"), Curie("x:y"));
  EXPECT_NE(Curie("x:y"), Curie("x:Y"));
  EXPECT_NE(Uri("x:y").hashCode(), Uri("x:z").hashCode());
  // Hashed as a one-field record named by its case, so records holding values agree with it.
  EXPECT_EQ(Curie("x:y").hashCode(), ProductHash("Curie").mix(textHash("x:y")).finish(1));

  EXPECT_EQ(uri.toString(), "Uri(x:y)");
  EXPECT_EQ(Curie("ex:a").toString(), "Curie(ex:a)");
  EXPECT_EQ(UriOrCurie(Curie("")).toString(), "Curie()");

  std::unordered_set<UriOrCurie> set{uri, curie, UriOrCurie(Uri("x:y"))};
  // Three entries go in, but the last equals the first, so two remain; the CURIE with the same
  // text is kept apart.
  EXPECT_EQ(set.size(), 2u);
}

TEST(UriOrCurie, DelegatesToTheResolverOnlyWhereTheFormDiffers) {
  BasicPrefixResolver resolver("schema");
  resolver.add("p", "ex:/ns/");
  EXPECT_EQ(UriOrCurie::apply("p:term").uri(resolver), "ex:/ns/term");
  // Built as a Uri directly, because apply would class this text as a CURIE for lack of "://".
  EXPECT_EQ(Uri("ex:/ns/term").curie(resolver), "p:term");
  // The other direction returns the text untouched, valid or known or not.
  EXPECT_EQ(UriOrCurie::apply("x://h/a b").uri(resolver), "x://h/a b");
  EXPECT_EQ(UriOrCurie::apply("zz:y").curie(resolver), "zz:y");
  // Failures of the resolver pass through.
  EXPECT_THROW(UriOrCurie::apply("zz:y").uri(resolver), RuntimeFailure);
  // Converting to the other form needs a well-formed URI, so the space that passed untouched above
  // is an error here.
  EXPECT_THROW(Uri("x://h/a b").curie(resolver), UriSyntaxError);
}

}  // namespace
}  // namespace zareva::runtime
