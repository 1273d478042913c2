/*
 * Composes small documents and checks where their nodes start and end, and which source lines the
 * nodes carry. A Position holds offset, line and column, all counted from zero, with offsets and
 * columns in UTF-16 code units. Offsets run on through line breaks while columns restart, so most
 * tests place a node after the unusual character to show its effect on both. The expected numbers
 * are counted by hand from the literals; changing a literal shifts every position behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "yaml/compose.h"
#include "print.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

// Dereferences the range unchecked, so it is only for nodes that have one, as composed nodes do
// here.
Position startOf(const Node* n) { return n->range()->start; }
Position startOf(const NodePtr& n) { return startOf(n.get()); }
// Needs a range that also has an end, since the end is dereferenced as well.
Position endOf(const Node* n) { return *n->range()->end; }
Position endOf(const NodePtr& n) { return endOf(n.get()); }

using Lines = std::vector<std::string>;

// The lines start at offsets 0, 5, 11 and 17. The brace on the last one is 4 units in, at 21, and
// its end at 27 lies just past the closing brace. The root ends at 28, after the final line feed,
// which is also why the lines close with an empty entry.
TEST(ComposePositions, LineFeedDocument) {
  const NodePtr root = compose("a: 1\nlist:\n  - x\n  - {k: v}\n");
  const auto& e = root->entries();
  EXPECT_EQ(startOf(root), (Position{0, 0, 0}));
  EXPECT_EQ(endOf(root), (Position{28, 4, 0}));
  EXPECT_EQ(startOf(e[0].second), (Position{3, 0, 3}));
  EXPECT_EQ(endOf(e[0].second), (Position{4, 0, 4}));
  EXPECT_EQ(startOf(e[1].first), (Position{5, 1, 0}));
  const Node* list = e[1].second;
  EXPECT_EQ(startOf(list->items()[0]), (Position{15, 2, 4}));
  const Node* flow = list->items()[1];
  EXPECT_EQ(startOf(flow), (Position{21, 3, 4}));
  EXPECT_EQ(endOf(flow), (Position{27, 3, 10}));
  EXPECT_EQ(startOf(flow->entries()[0].second), (Position{25, 3, 8}));
  EXPECT_EQ(*root->range()->lines, (Lines{"a: 1", "list:", "  - x", "  - {k: v}", ""}));
}

// CR and LF are two units of offset but one line break: the second line starts at 6, and y, 7
// columns in, is at 13.
TEST(ComposePositions, CrLfIsOneBreakAndStaysInTheLines) {
  const NodePtr root = compose("a: 1\r\nb: [x, y]\r\n");
  const Node* b = root->entries()[1].first;
  EXPECT_EQ(startOf(b), (Position{6, 1, 0}));
  EXPECT_EQ(startOf(root->entries()[1].second->items()[1]), (Position{13, 1, 7}));
  EXPECT_EQ(endOf(root), (Position{17, 2, 0}));
  EXPECT_EQ(*b->range()->lines, (Lines{"a: 1\r", "b: [x, y]\r", ""}));
}

TEST(ComposePositions, OnlyLineFeedsBreakLines) {
  // libyaml breaks lines at a lone CR, NEL, LS and PS too; our lines do not.
  const NodePtr root = compose("- [a,\rb]\n- [c,\xC2\x85" "d, \xE2\x80\xA8" "e]\n");
  const Node* first = root->items()[0];
  EXPECT_EQ(startOf(first->items()[1]), (Position{6, 0, 6}));
  const Node* second = root->items()[1];
  EXPECT_EQ(startOf(second), (Position{11, 1, 2}));
  EXPECT_EQ(startOf(second->items()[1]), (Position{15, 1, 6}));
  EXPECT_EQ(startOf(second->items()[2]), (Position{19, 1, 10}));
  EXPECT_EQ(*root->range()->lines, (Lines{"- [a,\rb]", "- [c,\xC2\x85" "d, \xE2\x80\xA8" "e]", ""}));
}

// The last item shows the unit: y is at 13 in UTF-16 units, but would be at 11 in code points and
// 18 in bytes.
TEST(ComposePositions, ColumnsCountUtf16CodeUnits) {
  const NodePtr root = compose("\xF0\x9F\x98\x80: [\xC3\xA9, \xF0\x9F\x98\x80x, y]\nz: 1\n");
  const auto& e = root->entries();
  EXPECT_EQ(endOf(e[0].first), (Position{2, 0, 2}));
  const auto& items = e[0].second->items();
  EXPECT_EQ(startOf(items[0]), (Position{5, 0, 5}));
  EXPECT_EQ(startOf(items[1]), (Position{8, 0, 8}));
  EXPECT_EQ(endOf(items[1]), (Position{11, 0, 11}));
  EXPECT_EQ(startOf(items[2]), (Position{13, 0, 13}));
  EXPECT_EQ(startOf(e[1].first), (Position{16, 1, 0}));
}

// The extra unit of an emoji stays in the offsets of later lines but must not leak into their
// columns: b is at offset 7 yet column 0, and the second item at 15 - 7 = 8.
TEST(ComposePositions, ColumnsRestartAfterLinesWithCharactersBeyondThePlane) {
  const NodePtr root = compose("a: \xF0\x9F\x98\x80\r\nb: [\xF0\x9F\x98\x80, \xF0\x9F\x98\x80x]\nc: \xF0\x9F\x98\x80\n");
  const auto& e = root->entries();
  EXPECT_EQ(endOf(e[0].second), (Position{5, 0, 5}));
  EXPECT_EQ(startOf(e[1].first), (Position{7, 1, 0}));
  const auto& items = e[1].second->items();
  EXPECT_EQ(startOf(items[1]), (Position{15, 1, 8}));
  EXPECT_EQ(endOf(items[1]), (Position{18, 1, 11}));
  EXPECT_EQ(startOf(e[2].second), (Position{23, 2, 3}));
  EXPECT_EQ(endOf(root), (Position{26, 3, 0}));
}

// Tabs are not expanded to tab stops: d has three characters and two tabs before it on its line,
// hence column 5.
TEST(ComposePositions, TabsCountOneColumn) {
  const NodePtr root = compose("a:\tb\nc:\t[\td]\n");
  EXPECT_EQ(startOf(root->entries()[0].second), (Position{3, 0, 3}));
  EXPECT_EQ(startOf(root->entries()[1].second->items()[0]), (Position{10, 1, 5}));
}

// The scalar starts at its indicator, not at its text. Its end at 13 takes in the line feed after
// y, so it coincides with the start of the next key.
TEST(ComposePositions, BlockScalarEndsWhereTheNextLineStarts) {
  const NodePtr root = compose("a: |\n  x\n  y\nb: 1\n");
  EXPECT_EQ(startOf(root->entries()[0].second), (Position{3, 0, 3}));
  EXPECT_EQ(endOf(root->entries()[0].second), (Position{13, 3, 0}));
  EXPECT_EQ(startOf(root->entries()[1].first), (Position{13, 3, 0}));
}

// The mark is left out of both the offsets and the first line; counted as one unit, it would move
// b from 5 to 6.
TEST(ComposePositions, ALeadingByteOrderMarkTakesNoPlace) {
  const NodePtr root = compose("\xEF\xBB\xBF" "a: 1\nb: 2\n");
  EXPECT_EQ(startOf(root->entries()[0].first), (Position{0, 0, 0}));
  EXPECT_EQ(startOf(root->entries()[1].first), (Position{5, 1, 0}));
  EXPECT_EQ((*root->range()->lines)[0], "a: 1");
}

// Compares the handles themselves, without the dereference the other tests use, so equal but
// separately built lines are not what it asks for.
TEST(ComposePositions, AllNodesShareTheDocumentsLines) {
  const NodePtr root = compose("a: [b, {c: d}]\n");
  const DocumentLines lines = root->range()->lines;
  const Node* inner = root->entries()[0].second->items()[1];
  EXPECT_EQ(inner->range()->lines, lines);
  EXPECT_EQ(inner->entries()[0].second->range()->lines, lines);
}

}  // namespace
}  // namespace zareva::yaml
