/*
 * Pins down the arithmetic that a schema walk relies on: adding results, putting a path segment in
 * front of their findings, and telling the shared empty result from others. Equality compares
 * contents and the empty mark, whereas sameAs tells whether an operation handed back its operand
 * instead of making a new result. The last test covers the findings themselves as values with
 * text, hash and indexed fields.
 */
#include "schemaview/validator_result.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/failure.h"
#include "structural_support.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

const ValidatorResult& E = ValidatorResult::empty();

ValidatorResult unknown(std::string path, std::string name) {
  return ValidatorResult({{std::move(path), std::move(name)}}, {}, {});
}

// One finding of each kind.
ValidatorResult oneOfEach() {
  // The arguments are the lists of unknown references, invalid ranges and invalid default ranges,
  // in that order.
  return ValidatorResult({{"", "u"}}, {{"range/", "r", "SlotDefinition"}}, {{""}});
}

TEST(ValidatorResultTest, TheEmptyResultIsAnIdentityThatKeepsTheLeftOperand) {
  const ValidatorResult x = unknown("", "Person");
  EXPECT_TRUE((E + E).sameAs(E));
  EXPECT_TRUE((E + E).isEmpty());
  EXPECT_TRUE((x + E).sameAs(x));

  // With the empty result on the left the sum is equal to x but is a new result; the operand
  // itself comes back when the right side is empty.
  const ValidatorResult sum = E + x;
  EXPECT_EQ(sum, x);
  EXPECT_FALSE(sum.sameAs(x));
  EXPECT_FALSE(sum.isEmpty());
  EXPECT_TRUE(sumResults(x, E).sameAs(x));
}

TEST(ValidatorResultTest, SummingKeepsEachListInOrderAndDropsNothing) {
  const ValidatorResult a({{"a/", "A"}}, {}, {{"a/"}});
  const ValidatorResult b({{"b/", "B"}}, {{"b/", "B", "SubsetDefinition"}}, {{"b/"}});
  const ValidatorResult sum = a + b;
  // Kinds stay grouped, and within a kind the left operand's findings come first.
  EXPECT_EQ(structural::findings(sum),
            (std::vector<std::string>{"UnknownReference(a/,A)", "UnknownReference(b/,B)",
                                      "InvalidRange(b/,B,SubsetDefinition)",
                                      "InvalidDefaultRange(a/)", "InvalidDefaultRange(b/)"}));
  // Adding a result to itself doubles its findings, as equal ones are not merged.
  EXPECT_EQ((a + a).unknownReferences().size(), 2U);
  EXPECT_EQ(structural::findings(a), (std::vector<std::string>{"UnknownReference(a/,A)",
                                                               "InvalidDefaultRange(a/)"}));
}

TEST(ValidatorResultTest, ReRootingPutsTheLaterSegmentFirstAndKeepsTheOriginal) {
  const ValidatorResult found = unknown("", "Person");
  // Paths grow from the inside out: is_a/ is put on first, then 0/ in front of it, giving 0/is_a/.
  const ValidatorResult rooted = found.prependedPath("is_a/").prependedPath("0/");
  EXPECT_EQ(structural::findings(rooted), std::vector<std::string>{"UnknownReference(0/is_a/,Person)"});
  EXPECT_EQ(found.unknownReferences()[0].path, "");

  EXPECT_EQ(structural::findings(oneOfEach().prependedPath("s/")),
            (std::vector<std::string>{"UnknownReference(s/,u)", "InvalidRange(s/range/,r,SlotDefinition)",
                                      "InvalidDefaultRange(s/)"}));
  // Even an empty segment makes a new result when there are findings.
  const ValidatorResult same = found.prependedPath("");
  EXPECT_EQ(same, found);
  EXPECT_FALSE(same.sameAs(found));
}

TEST(ValidatorResultTest, TheEmptyResultReRootedIsItself) {
  EXPECT_TRUE(E.prependedPath("range/").sameAs(E));
}

TEST(ValidatorResultTest, EqualityComparesTheListsAndTheEmptyMark) {
  EXPECT_EQ(oneOfEach(), oneOfEach());
  EXPECT_EQ(hashCode(oneOfEach()), hashCode(oneOfEach()));
  // Three empty lists do not make the empty result: its mark, the last field in the text form
  // below, is part of equality.
  EXPECT_NE(ValidatorResult({}, {}, {}), E);
  EXPECT_NE(unknown("", "a"), unknown("", "b"));
  EXPECT_EQ(toString(E), "ValidatorResult(List(),List(),List(),true)");
}

TEST(ValidatorFindingTest, FindingsAreValuesWithATextFormOfTheirFields) {
  const InvalidRange r{"range/", "n", "SubsetDefinition"};
  EXPECT_EQ(toString(r), "InvalidRange(range/,n,SubsetDefinition)");
  EXPECT_EQ(r, (InvalidRange{"range/", "n", "SubsetDefinition"}));
  EXPECT_NE(r, (InvalidRange{"range/", "n", "???"}));
  EXPECT_NE(r, (InvalidRange{"", "n", "SubsetDefinition"}));
  EXPECT_EQ(hashCode(r), hashCode(InvalidRange{"range/", "n", "SubsetDefinition"}));
  // The kind of finding enters the hash, not just the field values.
  EXPECT_NE(hashCode(UnknownReference{"p/", "n"}), hashCode(InvalidRange{"p/", "n", ""}));
  EXPECT_EQ(toString(InvalidDefaultRange{""}), "InvalidDefaultRange()");

  EXPECT_EQ(productArity<InvalidRange>(), 3U);
  EXPECT_EQ(productElement(r, 2), "SubsetDefinition");
  // Valid indexes run from 0 to the arity minus one, so 3 and -1 both throw.
  EXPECT_THROW(productElement(r, 3), runtime::IndexOutOfRange);
  EXPECT_THROW(productElement(UnknownReference{}, -1), runtime::IndexOutOfRange);
}

}  // namespace
}  // namespace zareva::schemaview
