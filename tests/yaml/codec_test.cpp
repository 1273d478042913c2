/*
 * Checks how a mapping becomes named fields and how a node that cannot be decoded is reported. The
 * error tests compose or build a tree, pick one node, let decodeError throw and compare the whole
 * message. A composed node yields a position, its source line and a caret, while a built node has
 * no position and is shown as YAML instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "yaml/codec.h"
#include "yaml/compose.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

TEST(GetFields, LaterDuplicateWins) {
  const NodePtr root = compose("name: a\nother: b\nname: c\n");
  Fields f = getFields(*root);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f.at("name")->text(), "c");
  EXPECT_EQ(f.at("other")->text(), "b");
}

TEST(GetFields, OnlyStringKeysAreFields) {
  // The first four keys resolve to int, bool and null, and the last two are a sequence and a
  // mapping, so none of them becomes a field. Quotes or the !!str tag make the same characters a
  // string key.
  const NodePtr root = compose(
      "1: int\ntrue: bool\nnull: n\n~: tilde\n"
      "'1': quoted\n!!str true: tagged\n\"~\": dq\n"
      "? [a]\n: seq\n? {k: v}\n: map\n");
  Fields f = getFields(*root);
  std::vector<std::string> keys;
  for (const auto& [k, v] : f) keys.push_back(k + "=" + std::string(v->text()));
  // Sorting frees the test from the order of Fields; by byte value 1 comes before t, and t before
  // ~.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"1=quoted", "true=tagged", "~=dq"}));
}

TEST(GetFields, EmptyMappingHasNoFields) { EXPECT_TRUE(getFields(*compose("{}")).empty()); }

// The node the message is about: a mapping's value, found by its key text.
const Node* valueOf(const NodePtr& root, const std::string& key) {
  // The first match is returned, whereas getFields keeps the last. The raw pointer does not keep
  // the node alive, so the caller holds on to root.
  for (const auto& [k, v] : root->entries())
    if (k->text() == key) return v;
  return nullptr;
}

struct ErrorCase {
  const char* name;
  std::string document;
  std::string key;  // empty: the root node
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class DecodeErrorMessage : public testing::TestWithParam<ErrorCase> {};

TEST_P(DecodeErrorMessage, QuotesTheLineWithACaret) {
  NodePtr root = compose(GetParam().document);
  const Node* node = GetParam().key.empty() ? root.get() : valueOf(root, GetParam().key);
  ASSERT_NE(node, nullptr);
  try {
    decodeError("thing", *node);
  } catch (const DecodeError& e) {
    EXPECT_EQ(*e.message(), GetParam().message);
    ASSERT_TRUE(e.sourceRange().has_value());
    EXPECT_EQ(e.sourceRange()->start, node->range()->start);
    return;
  }
  FAIL() << "decodeError returned";
}

const std::string kLongLine = "k: " + std::string(300, 'x') + " # " + std::string(200, 'y');

// Lines and columns count from 0, and columns count UTF-16 units. In NonBmpCountsTwo the opening
// quote is column 0, the emoji takes 1 and 2, and the quote, colon and space fill 3 to 5, so the
// value is at 6. Lines end at the line feed, which leaves a carriage return in the quoted line.
INSTANTIATE_TEST_SUITE_P(
    Positions, DecodeErrorMessage,
    testing::Values(
        ErrorCase{"FirstCharacter", "5\n", "", "Expected thing at 0:0 but got:\n5\n^"},
        ErrorCase{"SecondLine", "a: 1\nb: [x]\n", "b", "Expected thing at 1:3 but got:\nb: [x]\n   ^"},
        ErrorCase{"CrLfKeepsTheCr", "a: 1\r\nb: 2\r\n", "b",
                  "Expected thing at 1:3 but got:\nb: 2\r\n   ^"},
        ErrorCase{"NonBmpCountsTwo", "\"\xF0\x9F\x98\x80\": 5\n", "\xF0\x9F\x98\x80",
                  "Expected thing at 0:6 but got:\n\"\xF0\x9F\x98\x80\": 5\n      ^"},
        ErrorCase{"LongLineIsWhole", kLongLine + "\n", "k",
                  "Expected thing at 0:3 but got:\n" + kLongLine + "\n   ^"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeError, TabBeforeTheNodeIsOneBlank) {
  // The tab is column 6 and counts as one, so yy is at 7 and the caret follows seven blanks.
  NodePtr root = compose("a: [x,\tyy]\n");
  const Node& yy = *valueOf(root, "a")->items()[1];
  try {
    decodeError("int", yy);
  } catch (const DecodeError& e) {
    EXPECT_EQ(*e.message(), "Expected int at 0:7 but got:\na: [x,\tyy]\n       ^");
    return;
  }
  FAIL();
}

TEST(DecodeError, NodeWithoutRangeIsRenderedWhole) {
  // Nodes built in code have no range. In the YAML shown instead, the string 5 needs quotes to
  // differ from a number.
  NodePtr built = Node::sequence({Node::scalar("a"), Node::scalar("5")});
  try {
    decodeError("URI or CURIE string value", *built);
  } catch (const DecodeError& e) {
    EXPECT_EQ(*e.message(), "Expected URI or CURIE string value but got:\n- a\n- \"5\"\n");
    EXPECT_FALSE(e.sourceRange().has_value());
    EXPECT_EQ(std::string(e.typeName()), "DecodeError");
    EXPECT_FALSE(e.isPlain());
    return;
  }
  FAIL();
}

}  // namespace
}  // namespace zareva::yaml
