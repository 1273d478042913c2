/*
 * Checks how YAML text becomes a tree of nodes. A table covers the tag and text of single scalars;
 * the other tests cover entry order, tags on collections, aliases, anchors and streams without
 * content. A scalar is not converted to a value: it keeps its characters, and the tag records the
 * type they resolve to. Nodes are reached by index, so the order of entries in the sample
 * documents matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "yaml/compose.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

// The text is what remains once quotes, folding and comments are dealt with: 0x1F keeps its
// hexadecimal form and +7 its sign.
struct Resolution {
  const char* document;
  std::string_view tag;
  const char* text;
};

class ComposeScalar : public ::testing::TestWithParam<Resolution> {};

TEST_P(ComposeScalar, ResolvesTheCoreSchemaTag) {
  const Resolution& c = GetParam();
  const NodePtr node = compose(c.document);
  ASSERT_TRUE(node->isScalar());
  EXPECT_EQ(node->tag(), c.tag);
  EXPECT_EQ(node->text(), c.text);
}

constexpr std::string_view kCustom = "!foo";

// The words for null and the booleans count only in lower case, capitalised or upper case, so nULL
// and tRUE are strings. Numbers must match as a whole: 0o8 has a digit outside octal, 0x has no
// digits, 1e lacks its exponent and 0X1F has the wrong prefix case. Quoted and block scalars are
// strings unless a tag says otherwise, so '5' is a string while !!int '5' is an int. A lone !
// makes even a plain 5 a string.
INSTANTIATE_TEST_SUITE_P(
    Table, ComposeScalar,
    ::testing::Values(
        Resolution{"~", tags::kNull, "~"}, Resolution{"null", tags::kNull, "null"},
        Resolution{"Null", tags::kNull, "Null"}, Resolution{"NULL", tags::kNull, "NULL"},
        Resolution{"nULL", tags::kStr, "nULL"}, Resolution{"---\n", tags::kNull, ""},
        Resolution{"true", tags::kBool, "true"}, Resolution{"True", tags::kBool, "True"},
        Resolution{"TRUE", tags::kBool, "TRUE"}, Resolution{"false", tags::kBool, "false"},
        Resolution{"False", tags::kBool, "False"}, Resolution{"FALSE", tags::kBool, "FALSE"},
        Resolution{"tRUE", tags::kStr, "tRUE"}, Resolution{"yes", tags::kStr, "yes"},
        Resolution{"off", tags::kStr, "off"}, Resolution{"0", tags::kInt, "0"},
        Resolution{"-12", tags::kInt, "-12"}, Resolution{"+7", tags::kInt, "+7"},
        Resolution{"007", tags::kInt, "007"}, Resolution{"0o17", tags::kInt, "0o17"},
        Resolution{"0o8", tags::kStr, "0o8"}, Resolution{"0x1F", tags::kInt, "0x1F"},
        Resolution{"0xfa", tags::kInt, "0xfa"}, Resolution{"0x", tags::kStr, "0x"},
        Resolution{"0X1F", tags::kStr, "0X1F"}, Resolution{"-0x1", tags::kStr, "-0x1"},
        Resolution{"1_000", tags::kStr, "1_000"}, Resolution{"0b1", tags::kStr, "0b1"},
        Resolution{"1.5", tags::kFloat, "1.5"}, Resolution{"1.", tags::kFloat, "1."},
        Resolution{".5", tags::kFloat, ".5"}, Resolution{"-.5", tags::kFloat, "-.5"},
        Resolution{"1e3", tags::kFloat, "1e3"}, Resolution{"+1.5E-3", tags::kFloat, "+1.5E-3"},
        Resolution{"1e", tags::kStr, "1e"}, Resolution{".", tags::kStr, "."},
        Resolution{"+", tags::kStr, "+"}, Resolution{"1.5.2", tags::kStr, "1.5.2"},
        Resolution{".e3", tags::kStr, ".e3"}, Resolution{".inf", tags::kFloat, ".inf"},
        Resolution{"-.Inf", tags::kFloat, "-.Inf"}, Resolution{"+.INF", tags::kFloat, "+.INF"},
        Resolution{".iNF", tags::kStr, ".iNF"}, Resolution{".nan", tags::kFloat, ".nan"},
        Resolution{".NaN", tags::kFloat, ".NaN"}, Resolution{".NAN", tags::kFloat, ".NAN"},
        Resolution{"-.nan", tags::kStr, "-.nan"}, Resolution{"'5'", tags::kStr, "5"},
        Resolution{"\"true\"", tags::kStr, "true"}, Resolution{"'~'", tags::kStr, "~"},
        Resolution{"''", tags::kStr, ""}, Resolution{"|\n  5\n", tags::kStr, "5\n"},
        Resolution{">-\n  1.5\n", tags::kStr, "1.5"}, Resolution{"!!str 5", tags::kStr, "5"},
        Resolution{"! 5", tags::kStr, "5"}, Resolution{"!!int '5'", tags::kInt, "5"},
        Resolution{"!!null", tags::kNull, ""}, Resolution{"!foo 5", kCustom, "5"},
        Resolution{"!<tag:example.com,2000:x> a", "tag:example.com,2000:x", "a"},
        Resolution{"%TAG !e! tag:example.com,2000:\n---\n!e!x a", "tag:example.com,2000:x",
                   "a"},
        Resolution{"a b  # c\n", tags::kStr, "a b"}),
    zareva::test::namedBy([](const Resolution& c) { return c.document; }));

TEST(Compose, MappingKeepsEntriesInOrderWithRepeatedKeys) {
  // Repeated keys are not merged at this level, and each value gets its own tag: 1 is an int, the
  // quoted 'two' a string.
  const NodePtr root = compose("b: 1\na: x\nb: 'two'\n");
  ASSERT_TRUE(root->isMapping());
  EXPECT_EQ(root->tag(), tags::kMap);
  const auto& entries = root->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first->text(), "b");
  EXPECT_EQ(entries[0].second->tag(), tags::kInt);
  EXPECT_EQ(entries[1].first->text(), "a");
  EXPECT_EQ(entries[1].second->tag(), tags::kStr);
  EXPECT_EQ(entries[2].first->text(), "b");
  EXPECT_EQ(entries[2].second->text(), "two");
  EXPECT_TRUE(entries[2].second->isStringScalar());
}

TEST(Compose, CollectionTagsAndComplexKeys) {
  // Entries 0 and 1 have collections as keys. A custom tag replaces the default one without
  // changing the kind of node, so !foo still gives a mapping.
  const NodePtr root = compose("? [a, b]\n: !foo {x: 1}\n? {k: v}\n: ! [1]\nplain: !!map {}\n");
  const auto& e = root->entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].first->tag(), tags::kSeq);
  ASSERT_EQ(e[0].first->items().size(), 2u);
  EXPECT_EQ(e[0].first->items()[1]->text(), "b");
  EXPECT_EQ(e[0].second->tag(), "!foo");
  EXPECT_TRUE(e[0].second->isMapping());
  EXPECT_TRUE(e[1].first->isMapping());
  EXPECT_EQ(e[1].second->tag(), tags::kSeq);  // the non-specific tag
  EXPECT_EQ(e[2].second->tag(), tags::kMap);
  EXPECT_TRUE(e[2].second->entries().empty());
}

TEST(Compose, AnEmptyValueIsANullScalar) {
  // Code that walks the entries finds a real node here, with the null tag and no text, not a
  // missing pointer.
  const NodePtr root = compose("a:\nb: c\n");
  EXPECT_EQ(root->entries()[0].second->tag(), tags::kNull);
  EXPECT_EQ(root->entries()[0].second->text(), "");
}

TEST(Compose, AliasesShareTheAnchoredNode) {
  const NodePtr root = compose("a: &x {k: [1]}\nb: *x\nc: &s text\nd: *s\n");
  const auto& e = root->entries();
  // These compare pointers, not contents: an alias yields the anchored node itself, so one node
  // can stand in several places of a tree.
  EXPECT_EQ(e[0].second, e[1].second);
  EXPECT_EQ(e[2].second, e[3].second);
  EXPECT_EQ(e[3].second->text(), "text");
}

TEST(Compose, ALaterAnchorReplacesAnEarlierOneForLaterAliases) {
  // An alias takes the anchor last defined before it: item 1 sees one, and item 3 sees two.
  const NodePtr root = compose("- &a one\n- *a\n- &a two\n- *a\n");
  EXPECT_EQ(root->items()[1]->text(), "one");
  EXPECT_EQ(root->items()[3]->text(), "two");
  // The inner definition comes later than the outer one, so it names the alias after it.
  const NodePtr nested = compose("- &a [&a inner, *a]\n- *a\n");
  EXPECT_EQ(nested->items()[0]->items()[1]->text(), "inner");
  EXPECT_EQ(nested->items()[1]->text(), "inner");
}

TEST(Compose, EmptyStreamIsANullScalar) {
  for (const char* text : {"", "# only a comment\n", "\n\n"}) {
    const NodePtr node = compose(text);
    ASSERT_TRUE(node->isScalar()) << text;
    EXPECT_EQ(node->tag(), tags::kNull);
    EXPECT_EQ(node->text(), "");
    ASSERT_TRUE(node->range());
    // The range starts at the beginning of the text even when a comment or blank lines come first.
    EXPECT_EQ(node->range()->start, (Position{0, 0, 0}));
  }
  const NodePtr node = compose("# c\n\n");
  EXPECT_EQ(node->range()->end, (Position{5, 2, 0}));
}

TEST(Compose, ADocumentEndMarkerStillMakesOneDocument) {
  // The marker closes the document and does not begin a second, empty one.
  EXPECT_EQ(compose("--- a\n...\n")->text(), "a");
}

}  // namespace
}  // namespace zareva::yaml
