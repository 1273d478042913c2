/*
 * Pins field order, equality, hashing and text forms for the pattern and path expression records.
 * Paths are the recursive case: a step holds the next one through a shared pointer, and a helper
 * builds such chains from slot names. The tests use them to show that comparison, hashing and
 * printing reach through the pointers to the end of the chain.
 */
#include <gtest/gtest.h>

#include <any>
#include <concepts>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

static_assert(productArity<PatternExpressionImpl>() == 38);
static_assert(productArity<PathExpressionImpl>() == 43);
static_assert(!std::equality_comparable_with<PathExpressionImpl, PatternExpressionImpl>);

// A path of steps, each following the slot of its name into the next.
Nested<PathExpressionImpl> path(std::initializer_list<const char*> slots) {
  // Stays null for an empty list, and is also what ends the chain after the last step.
  Nested<PathExpressionImpl> next;
  // Steps are const once made, so the chain is built from its end: for a, b, c the step c comes
  // first, then b followed by c, then a followed by b. The pointer returned is the first step, a.
  for (auto it = std::rbegin(slots); it != std::rend(slots); ++it)
    next = std::make_shared<const PathExpressionImpl>(
        PathExpressionImpl({.followedBy = next, .traverse = Ref<ref::SlotDefinition>(*it)}));
  return next;
}

TEST(ExpressionPathRecords, FieldsStandByRankThenName) {
  struct Case {
    std::span<const FieldMeta> fields;
    std::size_t position;
    const char* field;
  };
  // Rank goes before name: anyOf with rank 101 stands at 3, ahead of allOf with rank 107 at 6,
  // though the alphabet would reverse them. From aliases at 7 on, the rows shown follow the
  // alphabet.
  const Case cases[] = {
      {PathExpressionImpl::kFields, 0, "title"},
      {PathExpressionImpl::kFields, 2, "rank"},
      {PathExpressionImpl::kFields, 3, "anyOf"},  // rank 101
      {PathExpressionImpl::kFields, 6, "allOf"},  // rank 107
      {PathExpressionImpl::kFields, 7, "aliases"},
      {PathExpressionImpl::kFields, 23, "followedBy"},
      {PathExpressionImpl::kFields, 36, "reversed"},
      {PathExpressionImpl::kFields, 42, "traverse"},
      {PatternExpressionImpl::kFields, 22, "inSubset"},
      {PatternExpressionImpl::kFields, 23, "interpolated"},  // after inLanguage and inSubset
      {PatternExpressionImpl::kFields, 30, "partialMatch"},
      {PatternExpressionImpl::kFields, 36, "syntax"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fields[c.position].field, c.field) << c.position;
}

TEST(ExpressionPathRecords, FlagsLeftOutEqualFlagsStatedFalse) {
  // A flag has no separate unset state, so leaving it out and stating false must give one and the
  // same record and hash.
  const PatternExpressionImpl implicit({.syntax = "^\\d+$"});
  const PatternExpressionImpl explicitly({.interpolated = false, .partialMatch = false,
                                         .syntax = "^\\d+$"});
  const PatternExpressionImpl partial({.partialMatch = true, .syntax = "^\\d+$"});
  EXPECT_EQ(implicit, explicitly);
  EXPECT_EQ(hashCode(implicit), hashCode(explicitly));
  EXPECT_NE(implicit, partial);
  // Indexes 30 and 23 are partialMatch and interpolated in the table above, so setting one flag is
  // seen not to touch the other.
  EXPECT_EQ(std::any_cast<bool>(productElement(partial, 30)), true);
  EXPECT_EQ(std::any_cast<bool>(productElement(partial, 23)), false);

  const PathExpressionImpl reversed({.reversed = true});
  EXPECT_NE(reversed, PathExpressionImpl{});
  EXPECT_EQ(std::any_cast<bool>(productElement(reversed, 36)), true);
  EXPECT_EQ(PathExpressionImpl{}, PathExpressionImpl{});
  EXPECT_EQ(hashCode(PathExpressionImpl{}), hashCode(PathExpressionImpl{}));
}

TEST(ExpressionPathRecords, PathsCompareAsWholeTrees) {
  // The first two chains are built separately and share no step, so they are equal only if the
  // steps are compared and not their addresses. The third differs in its last step alone, which
  // must still make the whole path unequal.
  const auto abc = path({"a", "b", "c"});
  const auto abc2 = path({"a", "b", "c"});
  const auto abd = path({"a", "b", "d"});
  EXPECT_EQ(*abc, *abc2);
  EXPECT_EQ(hashCode(*abc), hashCode(*abc2));
  EXPECT_NE(*abc, *abd);
  EXPECT_NE(*abc->followedBy(), *abd->followedBy());
  const auto text = toString(*abc);
  EXPECT_NE(text, toString(*abd));
  // The name of the last step appears in the text of the first, so printing follows the whole
  // chain.
  EXPECT_NE(text.find("Reference(c)"), std::string::npos) << text;

  // The alternatives are a list, so the same two paths in the other order make a different record.
  const PathExpressionImpl ab({.anyOf = {*path({"a"}), *path({"b"})}});
  const PathExpressionImpl ba({.anyOf = {*path({"b"}), *path({"a"})}});
  EXPECT_NE(ab, ba);
}

TEST(ExpressionPathRecords, OnlyTheSameDescriptionIsNotEnough) {
  // The two types can't be compared with each other, as asserted at the top, so their texts and
  // hashes are compared instead. Both hold the same single value and must still differ.
  const PatternExpressionImpl pattern({.description = runtime::PlainText("d")});
  const PathExpressionImpl step({.description = runtime::PlainText("d")});
  EXPECT_NE(toString(pattern), toString(step));
  EXPECT_NE(hashCode(pattern), hashCode(step));
}

}  // namespace
}  // namespace zareva::metamodel
