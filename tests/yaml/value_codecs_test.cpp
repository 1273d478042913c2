/*
 * Checks the codecs for URI or CURIE values, localized text and arbitrary YAML, in both directions
 * between nodes and values. Documents are composed from text, decoded, and mostly encoded again to
 * see what survives the trip. Failing decodes go through decodeFailure(), which keeps the first
 * line of the message, where the expected thing and the position stand. Those positions count from
 * zero. Nodes encoded from URIs and localized text are new and have no range, while the codec for
 * arbitrary YAML composes stored text and so gives nodes that have one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "yaml/compose.h"
#include "yaml/emit.h"
#include "yaml/value_codecs.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

using yaml::compose;
using yaml::DecodeError;
using yaml::NodePtr;

// The first line of a decode error's message, and the failing node's start.
struct DecodeFailure {
  std::string head;
  // Stay at -1 when the error has no source range or nothing was thrown.
  std::int64_t line = -1, column = -1;
};

// Runs the callable and turns a DecodeError into a value; "<decoded>" as the head means that it
// did not throw. The message is dereferenced unchecked, so the error must have one. If it has no
// line feed, find() gives npos and substr() keeps the whole text.
template <class F>
DecodeFailure decodeFailure(F&& decode) {
  try {
    decode();
  } catch (const DecodeError& e) {
    DecodeFailure f{e.message()->substr(0, e.message()->find('\n'))};
    if (e.sourceRange()) f.line = e.sourceRange()->start.line, f.column = e.sourceRange()->start.column;
    return f;
  }
  return {"<decoded>"};
}

struct UriCase {
  const char* document;
  bool isUri;
  // The scalar's text after YAML has removed quotes and tags: the document '5' in quotes gives 5
  // without them.
  std::string original;
};

void PrintTo(const UriCase& c, std::ostream* os) { *os << c.document; }

class UriOrCurieDecode : public testing::TestWithParam<UriCase> {};

TEST_P(UriOrCurieDecode, ClassifiesTheTextAsWritten) {
  // The composed tree is a temporary that goes away at the end of this statement, so the value
  // must not refer to its text.
  UriOrCurie v = uriOrCurieCodec().decode(*compose(GetParam().document));
  EXPECT_EQ(v.isUri(), GetParam().isUri);
  EXPECT_EQ(v.original(), GetParam().original);
  NodePtr back = uriOrCurieCodec().encode(v);
  EXPECT_TRUE(back->isStringScalar());
  EXPECT_EQ(back->text(), GetParam().original);
  // The encoded node comes from no document, so it must not claim a place in one.
  EXPECT_FALSE(back->range().has_value());
}

// A colon alone does not make a URI: urn:isbn:123 counts as one, ex:Person does not. The quotes
// and the !!str tag make 5 a string, which a bare 5 would not be.
INSTANTIATE_TEST_SUITE_P(Texts, UriOrCurieDecode,
                         testing::Values(UriCase{"urn:isbn:123", true, "urn:isbn:123"},
                                         UriCase{"x y://z", true, "x y://z"},
                                         UriCase{"Person", false, "Person"},
                                         UriCase{"ex:Person", false, "ex:Person"},
                                         UriCase{"''", false, ""}, UriCase{"'5'", false, "5"},
                                         UriCase{"!!str 5", false, "5"}),
    zareva::test::printedName);

// The key and the colon put each value at column 3, hence 0:3 throughout. The root stays in a
// variable because value is a plain pointer into its tree.
TEST(UriOrCurieCodec, NonStringNodesFail) {
  for (const char* doc : {"a: 5", "a: true", "a: ~", "a: [x]", "a: {x: y}"}) {
    const NodePtr root = compose(doc);
    const yaml::Node* value = root->entries()[0].second;
    DecodeFailure f = decodeFailure([&] { uriOrCurieCodec().decode(*value); });
    EXPECT_EQ(f.head, "Expected URI or CURIE string value at 0:3 but got:") << doc;
  }
}

struct LocalizedFailureCase {
  const char* document;
  std::string head;
};

// Writes line feeds as a backslash and n, so a document of several lines prints on one.
void PrintTo(const LocalizedFailureCase& c, std::ostream* os) {
  for (const char* p = c.document; *p != 0; ++p) *os << (*p == '\n' ? std::string("\\n") : std::string(1, *p));
}

class LocalizedTextDecodeFailure : public testing::TestWithParam<LocalizedFailureCase> {};

TEST_P(LocalizedTextDecodeFailure, NamesTheFirstBadNode) {
  EXPECT_EQ(decodeFailure([&] { localizedTextCodec().decode(*compose(GetParam().document)); }).head,
            GetParam().head);
}

// Entries are checked in document order, key before value: in "en: 1\n5: b\n" both entries are
// bad, and the value at 0:4 is reported, not the key at 1:0. An empty mapping has the right shape
// but no language, so it gets a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Nodes, LocalizedTextDecodeFailure,
    testing::Values(
        LocalizedFailureCase{"5", "Expected Localized string (plain string or language to string mapping) at 0:0 but got:"},
        LocalizedFailureCase{"1.5", "Expected Localized string (plain string or language to string mapping) at 0:0 but got:"},
        LocalizedFailureCase{"true", "Expected Localized string (plain string or language to string mapping) at 0:0 but got:"},
        LocalizedFailureCase{"~", "Expected Localized string (plain string or language to string mapping) at 0:0 but got:"},
        LocalizedFailureCase{"[a]", "Expected Localized string (plain string or language to string mapping) at 0:0 but got:"},
        LocalizedFailureCase{"  {}", "Expected At least one language entry in the language mapping at 0:2 but got:"},
        LocalizedFailureCase{"en: a\n5: b\n", "Expected A langauge tag string (key of multilingual string mapping) at 1:0 but got:"},
        LocalizedFailureCase{"en: 1\n5: b\n", "Expected A string in a language specified by the lang tag at 0:4 but got:"},
        LocalizedFailureCase{"? [en]\n: a\n", "Expected A langauge tag string (key of multilingual string mapping) at 0:2 but got:"}),
    zareva::test::printedName);

// The empty string is valid plain text. The quoted 5 must come back as a string scalar, since
// decoding refuses an integer.
TEST(LocalizedTextCodec, PlainRoundTrip) {
  for (const char* doc : {"hello", "''", "'5'"}) {
    LocalizedText t = localizedTextCodec().decode(*compose(doc));
    ASSERT_TRUE(t.isPlainText());
    NodePtr node = localizedTextCodec().encode(t);
    EXPECT_TRUE(node->isStringScalar());
    EXPECT_EQ(localizedTextCodec().decode(*node), t);
  }
}

// A repeated language keeps its first place but takes the last value: fr, de, fr with a, b, c
// becomes fr: c, then de: b. The texts are copied into a vector of pairs so that the comparison
// covers their order too.
TEST(LocalizedTextCodec, MultilingualRoundTripKeepsOrder) {
  LocalizedText t = localizedTextCodec().decode(*compose("fr: a\nde: b\nfr: c\n"));
  ASSERT_TRUE(t.isMultilingualText());
  std::vector<std::pair<std::string, std::string>> entries(t.asMultilingualText()->texts().begin(),
                                                           t.asMultilingualText()->texts().end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{{"fr", "c"}, {"de", "b"}}));
  NodePtr node = localizedTextCodec().encode(t);
  EXPECT_EQ(node->tag(), yaml::tags::kMap);
  EXPECT_FALSE(node->range().has_value());
  EXPECT_EQ(yaml::emit(*node), "fr: c\nde: b\n");
  EXPECT_EQ(localizedTextCodec().decode(*node), t);
}

// Block and flow layout may differ as long as the content agrees, and the quoted 2 must stay a
// string beside the integer 1. The stored text is resolved like any document, so "5\n" becomes an
// integer and not a string.
TEST(AnythingCodec, ComposesTheStoredText) {
  NodePtr node = anythingCodec().encode(anythingCodec().decode(*compose("outer:\n  k: [1, '2']\n")));
  EXPECT_TRUE(yaml::sameContent(*node, *compose("{outer: {k: [1, '2']}}")));
  ASSERT_TRUE(node->range().has_value());
  EXPECT_EQ(anythingCodec().encode(ZarevaAny("5\n"))->tag(), yaml::tags::kInt);
}

// An unclosed sequence, an undefined alias and a misplaced colon make compose() fail, but encode()
// does not pass the error on. The nodes are compared as pointers, so the result must be the shared
// scalar itself and not merely another null.
TEST(AnythingCodec, TextThatDoesNotParseGivesTheSharedNullScalar) {
  for (const char* text : {"[a, b\n", "*undefined\n", "a: b: c\n"}) {
    NodePtr node = anythingCodec().encode(ZarevaAny(text));
    EXPECT_EQ(node, AnythingCodec::nullScalar()) << text;
  }
  const NodePtr& null = AnythingCodec::nullScalar();
  EXPECT_EQ(null->tag(), yaml::tags::kNull);
  EXPECT_EQ(null->text(), "");
  EXPECT_FALSE(null->range().has_value());
}

}  // namespace
}  // namespace zareva::yaml
