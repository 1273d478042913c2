/*
 * Tests the records for class definitions, anonymous class expressions and class rules: where
 * their fields stand, what a record built from a few fields holds, and which differences count in
 * equality and hash. Positions are checked through kFields, through productElement and through the
 * text form, which fieldTexts splits back into one text per field. Small expressions that differ
 * only in the class they name serve as the leaves of the nested comparisons.
 */
#include <gtest/gtest.h>

#include <any>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// These counts also set the valid positions used below: 72 fields are read at 0 to 71.
static_assert(productArity<ClassDefinitionImpl>() == 72);
static_assert(productArity<AnonymousClassExpressionImpl>() == 41);
static_assert(productArity<ClassRuleImpl>() == 41);
// Same title and description, all else empty: still never equal, being of other types.
static_assert(!std::equality_comparable_with<ClassDefinitionImpl, AnonymousClassExpressionImpl>);

// The texts of a record's fields, read back from its text form; good for records whose fields
// hold nothing with a comma in its text.
std::vector<std::string> fieldTexts(const std::string& text) {
  // Drops everything up to the first bracket and the closing one. "X(a,,b)" has 7 characters and
  // the bracket at 1, so 4 characters from position 2 remain, "a,,b", which split into "a", "" and
  // "b".
  const auto open = text.find('(');
  // Starts with one empty text, since n commas separate n + 1 fields; an empty list of fields
  // therefore gives one empty text.
  std::vector<std::string> out(1);
  for (char c : text.substr(open + 1, text.size() - open - 2)) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Sets a single field, so two results with different names differ in nothing else.
AnonymousClassExpressionImpl isA(const char* name) {
  return AnonymousClassExpressionImpl({.isA = Ref<ref::ClassDefinition>(name)});
}

// Allocates a new expression on each call. Two records built with the same name hold different
// pointers, and can be equal only if the comparison looks at what they point to.
Nested<AnonymousClassExpressionImpl> sharedIsA(const char* name) {
  return std::make_shared<const AnonymousClassExpressionImpl>(isA(name));
}

TEST(ClassRecords, FieldsStandByKeyThenRankThenName) {
  struct Case {
    // A span lets the tables of 72 and of 41 fields stand in the same array of cases.
    std::span<const FieldMeta> fields;
    std::size_t position;
    const char* field;
  };
  const Case cases[] = {
      {ClassDefinitionImpl::kFields, 0, "name"},
      {ClassDefinitionImpl::kFields, 1, "classUri"},
      {ClassDefinitionImpl::kFields, 4, "alias"},
      {ClassDefinitionImpl::kFields, 10, "treeRoot"},
      {ClassDefinitionImpl::kFields, 15, "allOf"},
      {ClassDefinitionImpl::kFields, 16, "abstract"},  // unranked, after every ranked field
      {ClassDefinitionImpl::kFields, 21, "broadMappings"},  // slot name written with a blank
      {ClassDefinitionImpl::kFields, 37, "exactMappings"},
      {ClassDefinitionImpl::kFields, 71, "valuesFrom"},
      {AnonymousClassExpressionImpl::kFields, 0, "title"},
      {AnonymousClassExpressionImpl::kFields, 2, "isA"},
      {AnonymousClassExpressionImpl::kFields, 36, "slotConditions"},
      {AnonymousClassExpressionImpl::kFields, 40, "todos"},
      {ClassRuleImpl::kFields, 3, "preconditions"},
      {ClassRuleImpl::kFields, 5, "elseconditions"},
      {ClassRuleImpl::kFields, 9, "bidirectional"},
      {ClassRuleImpl::kFields, 17, "deactivated"},
      {ClassRuleImpl::kFields, 34, "openWorld"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fields[c.position].field, c.field) << c.position;
  // The three names of one field differ: the slot keeps its blank, the key has an underscore, and
  // the field is broadMappings.
  EXPECT_EQ(ClassDefinitionImpl::kFields[21].slot, "broad mappings");
  EXPECT_EQ(ClassDefinitionImpl::kFields[21].key, "broad_mappings");
}

TEST(ClassRecords, ClassFromNameAloneEqualsExplicitDefaults) {
  const ClassDefinitionImpl implicit({.name = "Person"});
  // Spells out emptiness in several ways, such as an empty vector, emptyMap() and of({}), which
  // must all equal a field that was never mentioned.
  const ClassDefinitionImpl explicitly({
      .name = "Person",
      .classUri = std::nullopt,
      .mixins = List<Ref<ref::ClassDefinition>>(std::vector<Ref<ref::ClassDefinition>>{}),
      .slotUsage = KeyedMap<SlotDefinitionImpl>::emptyMap(),
      .treeRoot = false,
      .rank = std::nullopt,
      .abstract = false,
      .uniqueKeys = KeyedMap<UniqueKeyImpl>::of({}),
  });
  EXPECT_EQ(implicit, explicitly);
  EXPECT_EQ(hashCode(implicit), hashCode(explicitly));
  // No ifabsent rule fills a field: the class URI stays absent.
  EXPECT_FALSE(implicit.classUri().has_value());

  // Splitting at commas works here because the defaults print as "None", "false", "List()" and the
  // like, with no comma inside.
  const auto texts = fieldTexts(toString(implicit));
  // Fatal, as the positions up to 71 are read next.
  ASSERT_EQ(texts.size(), 72u);
  EXPECT_EQ(texts[0], "Person");
  EXPECT_EQ(texts[1], "None");
  EXPECT_EQ(texts[10], "false");
  EXPECT_EQ(texts[71], "List()");
  EXPECT_EQ(toString(implicit).rfind("ClassDefinitionImpl(Person,None,", 0), 0u);
}

TEST(ClassRecords, PositionalAccessFollowsFieldOrder) {
  const ClassDefinitionImpl c({.name = "Person",
                              .treeRoot = true,
                              .valuesFrom = {UriOrCurie::apply("ex:v")}});
  EXPECT_EQ(std::any_cast<Text>(productElement(c, 0)), "Person");
  EXPECT_TRUE(std::any_cast<bool>(productElement(c, 10)));
  // The cast names the exact list type, so a field of another type at the last position would
  // throw.
  EXPECT_EQ(std::any_cast<List<UriOrCurie>>(productElement(c, 71)), c.valuesFrom());
  try {
    productElement(c, 72);
    FAIL();
  } catch (const runtime::IndexOutOfRange& e) {
    EXPECT_EQ(*e.message(), "72");
  }
}

TEST(ClassRecords, SlotUsageOrderIsIgnoredSlotOrderIsNot) {
  const auto slot = [](const char* name) {
    return SlotDefinitionImpl({.name = name});
  };
  const auto a = slot("a"), b = slot("b");
  const ClassDefinitionImpl ab({.name = "C",
                               .slotUsage = KeyedMap<SlotDefinitionImpl>::of({{"a", a}, {"b", b}})});
  // The same two entries, inserted the other way round.
  const ClassDefinitionImpl ba({.name = "C",
                               .slotUsage = KeyedMap<SlotDefinitionImpl>::of({{"b", b}, {"a", a}})});
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));

  using SlotRef = Ref<ref::SlotDefinition>;
  // slots is a List and not a map, so swapping the same two references makes a different record.
  const ClassDefinitionImpl slotsAb({.name = "C", .slots = {SlotRef("a"), SlotRef("b")}});
  const ClassDefinitionImpl slotsBa({.name = "C", .slots = {SlotRef("b"), SlotRef("a")}});
  EXPECT_NE(slotsAb, slotsBa);
}

TEST(ClassRecords, ExpressionsCompareLevelByLevel) {
  // noneOf -> allOf -> anyOf, rebuilt independently each time.
  const auto tree = [](const char* leaf) {
    // Only the second alternative varies. It lies three levels below the record returned, so a
    // difference in it is seen only if the comparison goes all the way down.
    const AnonymousClassExpressionImpl any({.anyOf = {isA("X"), isA(leaf)}});
    const AnonymousClassExpressionImpl all({.allOf = {any}});
    return AnonymousClassExpressionImpl({.noneOf = {all}});
  };
  // The two trees share no expression built here, so this compares contents.
  EXPECT_EQ(tree("Y"), tree("Y"));
  EXPECT_EQ(hashCode(tree("Y")), hashCode(tree("Y")));
  EXPECT_NE(tree("Y"), tree("Z"));

  const AnonymousClassExpressionImpl xy({.anyOf = {isA("X"), isA("Y")}});
  const AnonymousClassExpressionImpl yx({.anyOf = {isA("Y"), isA("X")}});
  // The alternatives form a list, so their order counts even though the same two are offered.
  EXPECT_NE(xy, yx);
}

TEST(ClassRecords, RulesCompareByWhichConditionHoldsWhat) {
  const ClassRuleImpl rule({.preconditions = sharedIsA("A"), .postconditions = sharedIsA("B")});
  const ClassRuleImpl again({.preconditions = sharedIsA("A"), .postconditions = sharedIsA("B")});
  // Holds the same two expressions as rule, but B stands under elseconditions, so the field that
  // holds an expression matters too.
  const ClassRuleImpl otherwise({.preconditions = sharedIsA("A"), .elseconditions = sharedIsA("B")});
  EXPECT_EQ(rule, again);
  EXPECT_EQ(hashCode(rule), hashCode(again));
  EXPECT_NE(rule, otherwise);

  // This is a separate copy of the values; setting the flag in it leaves rule as it was for the
  // comparison.
  auto values = rule.values();
  values.deactivated = true;
  EXPECT_NE(rule, ClassRuleImpl(std::move(values)));
}

TEST(ClassRecords, RuleFlagsStandAmongTheFieldsByName) {
  // The flag between these two, deactivated at 17, stays unset, so a "true" printed at the wrong
  // position would show.
  const ClassRuleImpl rule({.bidirectional = true, .openWorld = true});
  const auto texts = fieldTexts(toString(rule));
  ASSERT_EQ(texts.size(), 41u);
  EXPECT_EQ(texts[9], "true");
  EXPECT_EQ(texts[17], "false");
  EXPECT_EQ(texts[34], "true");
  // Positions 0 to 5 are absent and print as None, the conditions at 3 and 5 among them; the first
  // list stands at 6 and the first map at 7.
  EXPECT_EQ(toString(rule).rfind("ClassRuleImpl(None,None,None,None,None,None,List(),Map(),", 0),
            0u);
}

}  // namespace
}  // namespace zareva::metamodel
