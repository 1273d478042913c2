/*
 * Pins down the shape, text form, equality and hashing of the records for slot, type, enum, array,
 * dimension and enum binding expressions. The static assertions fix field counts and keep
 * look-alike record types from being comparable, so a slip there stops the build before a test
 * runs. The tests then build records from designated initializers, often nested in one another,
 * and compare them with ==, hashCode and toString. Two small helpers serve them: one wraps a
 * record for a nested field, the other splits a text form into its fields so that a test can look
 * at one position.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// Each count is one more than the last zero-based position in the table below: 65 fields end at
// position 64 (valuePresence), 13 at 12 (unit). Adding a field to a record means changing both.
static_assert(productArity<AnonymousSlotExpressionImpl>() == 65);
static_assert(productArity<AnonymousEnumExpressionImpl>() == 11);
static_assert(productArity<AnonymousTypeExpressionImpl>() == 13);
static_assert(productArity<ArrayExpressionImpl>() == 39);
static_assert(productArity<DimensionExpressionImpl>() == 39);
static_assert(productArity<EnumBindingImpl>() == 39);
// All-default records of these pairs agree field by field but are of other types.
static_assert(!std::equality_comparable_with<AnonymousEnumExpressionImpl, EnumExpressionImpl>);
// These two have 39 fields each, as does EnumBindingImpl, so the counts above cannot tell the
// types apart; this can.
static_assert(!std::equality_comparable_with<ArrayExpressionImpl, DimensionExpressionImpl>);
static_assert(!std::equality_comparable_with<EnumBindingImpl, ArrayExpressionImpl>);

template <class R>
Nested<R> shared(R r) {
  // The parameter is taken by value and moved into a const object, so the caller's record stays as
  // it was and nothing can change the one held by the pointer.
  return std::make_shared<const R>(std::move(r));
}

// The texts of a record's fields, read back from its text form; good for records whose fields
// hold nothing with a comma in its text.
std::vector<std::string> fieldTexts(const std::string& text) {
  // Keeps what lies between the first '(' and the last character, which is taken to be the closing
  // ')'. For "T(None,List())" that is the 11 characters "None,List()", giving the texts "None" and
  // "List()".
  const auto open = text.find('(');
  // Starts with one empty text so that characters before the first comma have somewhere to go; a
  // record printed with nothing between its parentheses gives one empty text, not none.
  std::vector<std::string> out(1);
  for (char c : text.substr(open + 1, text.size() - open - 2)) {
    // Every comma splits, even one inside inner parentheses, hence the limit on which records may
    // be read this way.
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

TEST(ExpressionRecords, FieldsStandByRankThenName) {
  struct Case {
    std::span<const FieldMeta> fields;
    std::size_t position;
    const char* field;
  };
  // Samples of positions, not full lists: the first and last fields, places where ranked fields
  // give way to those sorted by name, and neighbours that are easily swapped.
  const Case cases[] = {
      {AnonymousSlotExpressionImpl::kFields, 2, "multivalued"},
      {AnonymousSlotExpressionImpl::kFields, 3, "required"},
      {AnonymousSlotExpressionImpl::kFields, 6, "inlinedAsList"},
      {AnonymousSlotExpressionImpl::kFields, 7, "pattern"},
      {AnonymousSlotExpressionImpl::kFields, 13, "aliases"},
      {AnonymousSlotExpressionImpl::kFields, 14, "allMembers"},
      {AnonymousSlotExpressionImpl::kFields, 34, "exactCardinality"},  // before "exact mappings"
      {AnonymousSlotExpressionImpl::kFields, 35, "exactMappings"},
      {AnonymousSlotExpressionImpl::kFields, 54, "range"},
      {AnonymousSlotExpressionImpl::kFields, 64, "valuePresence"},
      {AnonymousTypeExpressionImpl::kFields, 0, "pattern"},
      {AnonymousTypeExpressionImpl::kFields, 1, "anyOf"},
      {AnonymousTypeExpressionImpl::kFields, 12, "unit"},
      {AnonymousEnumExpressionImpl::kFields, 0, "codeSet"},
      {AnonymousEnumExpressionImpl::kFields, 10, "reachableFrom"},
      {ArrayExpressionImpl::kFields, 2, "rank"},
      {ArrayExpressionImpl::kFields, 16, "dimensions"},
      {ArrayExpressionImpl::kFields, 38, "todos"},
      {DimensionExpressionImpl::kFields, 2, "alias"},
      {DimensionExpressionImpl::kFields, 3, "rank"},
      {DimensionExpressionImpl::kFields, 17, "exactCardinality"},
      {DimensionExpressionImpl::kFields, 38, "todos"},
      {EnumBindingImpl::kFields, 6, "bindsValueOf"},
      {EnumBindingImpl::kFields, 30, "obligationLevel"},
      {EnumBindingImpl::kFields, 31, "pvFormula"},
      {EnumBindingImpl::kFields, 32, "range"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fields[c.position].field, c.field) << c.position;
}

TEST(ExpressionRecords, TextFormsOfDefaultRecords) {
  // An empty optional and an empty nested record both print as None, while empty lists and keyed
  // maps print as List() and Map().
  EXPECT_EQ(toString(AnonymousTypeExpressionImpl{}),
            "AnonymousTypeExpressionImpl(None,List(),List(),List(),List(),None,None,List(),None,"
            "None,None,None,None)");
  EXPECT_EQ(toString(AnonymousEnumExpressionImpl{}),
            "AnonymousEnumExpressionImpl(None,None,None,List(),List(),List(),None,List(),Map(),"
            "None,None)");

  const auto texts = fieldTexts(toString(AnonymousSlotExpressionImpl({.required = true})));
  // Fatal on purpose: the iterator arithmetic below would run past the end of a shorter vector.
  ASSERT_EQ(texts.size(), 65u);
  // The range is half open, so it holds the texts at positions 2 to 6. The field that was set,
  // required, stands at position 3 and so comes second; the flags left out print a plain false,
  // not None.
  const std::vector<std::string> flags(texts.begin() + 2, texts.begin() + 7);
  EXPECT_EQ(flags, (std::vector<std::string>{"false", "true", "false", "false", "false"}));
}

TEST(ExpressionRecords, SlotExpressionTreesCompareToTheDeepestLevel) {
  // allOf -> anyOf -> hasMember, rebuilt independently each time.
  const auto tree = [](bool deepest) {
    // This record sits three levels down, so its flag affects the outcome only if comparison
    // follows the list, then the nested pointer, then the fields.
    const AnonymousSlotExpressionImpl member({.multivalued = deepest,
                                            .range = Ref<ref::Element>("string")});
    const AnonymousSlotExpressionImpl any({.hasMember = shared(member)});
    return AnonymousSlotExpressionImpl({.allOf = {any, AnonymousSlotExpressionImpl{}}});
  };
  // Each call allocates new nested records, so the two sides share no pointers; they are equal
  // only because nested records are compared by content.
  EXPECT_EQ(tree(false), tree(false));
  EXPECT_EQ(hashCode(tree(false)), hashCode(tree(false)));
  EXPECT_NE(tree(false), tree(true));

  const AnonymousSlotExpressionImpl a({.pattern = "a"}), b({.pattern = "b"});
  // Same elements, other order: lists compare element by element, so a sorted or set-like
  // comparison would fail here.
  EXPECT_NE((AnonymousSlotExpressionImpl({.anyOf = {a, b}})),
            (AnonymousSlotExpressionImpl({.anyOf = {b, a}})));
}

TEST(ExpressionRecords, ArraysKeepDimensionOrderAndAnyValuedMaximum) {
  const DimensionExpressionImpl x({.alias = "x"}), y({.alias = "y"});
  EXPECT_NE((ArrayExpressionImpl({.dimensions = {x, y}})),
            (ArrayExpressionImpl({.dimensions = {y, x}})));

  // false means "no maximum": present, and not the same as leaving the maximum out.
  const ArrayExpressionImpl unbounded({.maximumNumberDimensions = ZarevaAny("false")});
  EXPECT_NE(unbounded, ArrayExpressionImpl{});
  // A hash does not promise different values for unequal records in general; this checks that the
  // field takes part in the hash for these two.
  EXPECT_NE(hashCode(unbounded), hashCode(ArrayExpressionImpl{}));

  const auto note = [](const char* tag) {
    return AnnotationImpl({.extensionTag = UriOrCurie::apply(tag), .extensionValue = ZarevaAny("1")});
  };
  const auto a = note("ex:a"), b = note("ex:b");
  // The two maps get the same entries in opposite order. Both equality and hash must ignore that
  // order, or equal records would land in different buckets of a hash table.
  const ArrayExpressionImpl ab({
      .annotations = KeyedMap<AnnotationImpl>::of({{"ex:a", a}, {"ex:b", b}})});
  const ArrayExpressionImpl ba({
      .annotations = KeyedMap<AnnotationImpl>::of({{"ex:b", b}, {"ex:a", a}})});
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));
}

TEST(ExpressionRecords, BindingsDifferByObligationLevel) {
  const EnumBindingImpl plain({.range = Ref<ref::EnumDefinition>("Colour")});
  // The lambda changes the copy that with() returns; plain keeps its missing level, which the
  // comparison below relies on.
  const auto required =
      plain.with([](auto& v) { v.obligationLevel = ObligationLevelEnum::Required; });
  EXPECT_NE(plain, required);
  // Repeats the check one level up, so that a binding's difference is also seen through the list
  // that holds it.
  EXPECT_NE((AnonymousSlotExpressionImpl({.bindings = {plain}})),
            (AnonymousSlotExpressionImpl({.bindings = {required}})));
  const auto texts = fieldTexts(toString(required));
  ASSERT_EQ(texts.size(), 39u);
  // Positions 30 and 32 match the table of the first test. The level prints as its C++ enumerator
  // name inside Some.
  EXPECT_EQ(texts[30], "Some(Required)");
  EXPECT_EQ(texts[32], "Some(Reference(Colour))");
}

TEST(ExpressionRecords, EnumExpressionsKeepIncludeOrderButNotValueOrder) {
  const AnonymousEnumExpressionImpl a({.codeSet = UriOrCurie::apply("ex:a")});
  const AnonymousEnumExpressionImpl b({.codeSet = UriOrCurie::apply("ex:b")});
  // Includes are a list and keep their order, whereas the permissible values below are a keyed map
  // and compare without regard to it.
  EXPECT_NE((AnonymousEnumExpressionImpl({.include = {a, b}})),
            (AnonymousEnumExpressionImpl({.include = {b, a}})));

  const PermissibleValueImpl red({.text = "red"});
  const PermissibleValueImpl blue({.text = "blue"});
  const AnonymousEnumExpressionImpl rb({
      .permissibleValues = KeyedMap<PermissibleValueImpl>::of({{"red", red}, {"blue", blue}})});
  const AnonymousEnumExpressionImpl br({
      .permissibleValues = KeyedMap<PermissibleValueImpl>::of({{"blue", blue}, {"red", red}})});
  EXPECT_EQ(rb, br);
  EXPECT_EQ(hashCode(rb), hashCode(br));
}

}  // namespace
}  // namespace zareva::metamodel
