// The structural validator record by record: the reference rule and the range context, the
// order in which a record's fields are checked, and which fields are special.
#include "schemaview/structural_validator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "structural_support.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace metamodel;
using structural::findings;
using structural::fromYaml;
using Texts = std::vector<std::string>;

// What a walk without findings is compared with. Tests ask sameAs(E) besides looking at the lists,
// so returning no findings is checked in both ways.
const ValidatorResult& E = ValidatorResult::empty();

// Every kind of element, names shared by two kinds, names that are no element (an attribute, a
// permissible value, a prefix), and an imported class.
const Texts kSchemas = {R"(
id: https://example.org/root
name: root
prefixes: {prefixOnly: https://example.org/p/}
types:
  string: {base: str, uri: xsd:string}
classes:
  Person: {attributes: {attrOnly: {range: string}}}
  Both: {}
enums:
  Color: {permissible_values: {pvOnly: {}}}
slots:
  s: {range: string}
  Both: {range: string}
  SlotAndSubset: {range: string}
subsets:
  sub: {}
  SlotAndSubset: {}
)",
                        "{id: https://example.org/lib, name: lib, classes: {Imported: {}}}"};

// Built on the first call from a test body, by which time kSchemas is initialised. The case tables
// must not call it while they are being set up; walkDefault defers the call for that reason.
const SchemaView& view() {
  static const auto v = structural::viewOf(kSchemas);
  return *v;
}

// Selects the record type that a case's YAML is decoded into, since the same field can be treated
// differently by different records.
enum class Holder { Slot, Binding, PermissibleValue };

// The expected texts are in the order findings() lists them: unknown references, invalid ranges,
// then missing ranges. An empty list means the walk must find nothing.
struct ReferenceCase {
  const char* name;
  Holder holder;
  const char* yaml;
  ValidatorContext context;
  Texts expected;
};

// The slot and permissible value bodies in the table do not name themselves, so an id hint is
// passed to the decoder. A binding is decoded without one.
ValidatorResult walkCase(const ReferenceCase& c) {
  switch (c.holder) {
    case Holder::Slot: return walk(fromYaml<SlotDefinitionImpl>(c.yaml, "x"), view(), c.context);
    case Holder::Binding: return walk(fromYaml<EnumBindingImpl>(c.yaml), view(), c.context);
    case Holder::PermissibleValue:
      return walk(fromYaml<PermissibleValueImpl>(c.yaml, "v"), view(), c.context);
  }
  // Reached only for a value outside the three enumerators; without it, such a value would run off
  // the end of a non-void function.
  return E;
}

// The first flag says that an absent range may fall back to a default, the second that the walk is
// already inside a range field. Here neither holds.
constexpr ValidatorContext kOutside(false, false);

class ReferenceRuleTest : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceRuleTest, FindsWhatTheNameAndTheFieldCallFor) {
  const ValidatorResult r = walkCase(GetParam());
  EXPECT_EQ(findings(r), GetParam().expected);
  // Ties the two views of the result together: it is the same as the empty result exactly when no
  // finding is expected.
  EXPECT_EQ(r.sameAs(E), GetParam().expected.empty());
}

// A range has to name a class, type or enum. One fitting kind is enough, so Both passes although
// it is also a slot, whereas SlotAndSubset fails and is reported as a slot. Other reference fields
// accept a name of any kind tried here, so is_a may name a subset. List positions count from zero:
// in domain_of [s, Ghost] the finding is at domain_of/1/. An absent range is reported even in
// kOutside, because the slot's own range field supplies the range context.
const ReferenceCase kReferenceCases[] = {
    {"rangeClass", Holder::Slot, "range: Person", kOutside, {}},
    {"rangeType", Holder::Slot, "range: string", kOutside, {}},
    {"rangeEnum", Holder::Slot, "range: Color", kOutside, {}},
    {"rangeSlot", Holder::Slot, "range: s", kOutside, {"InvalidRange(range/,s,SlotDefinition)"}},
    {"rangeSubset", Holder::Slot, "range: sub", kOutside, {"InvalidRange(range/,sub,SubsetDefinition)"}},
    {"rangeNothing", Holder::Slot, "range: Ghost", kOutside, {"UnknownReference(range/,Ghost)"}},
    {"rangeClassAndSlot", Holder::Slot, "range: Both", kOutside, {}},
    {"rangeSlotAndSubset", Holder::Slot, "range: SlotAndSubset", kOutside,
     {"InvalidRange(range/,SlotAndSubset,SlotDefinition)"}},
    {"rangeOtherCapitals", Holder::Slot, "range: person", kOutside, {"UnknownReference(range/,person)"}},
    {"rangeEmptyName", Holder::Slot, "range: ''", kOutside, {"UnknownReference(range/,)"}},
    {"rangeAttributeOnly", Holder::Slot, "range: attrOnly", kOutside,
     {"UnknownReference(range/,attrOnly)"}},
    {"rangePermissibleValueOnly", Holder::Slot, "range: pvOnly", kOutside,
     {"UnknownReference(range/,pvOnly)"}},
    {"rangePrefixOnly", Holder::Slot, "range: prefixOnly", kOutside,
     {"UnknownReference(range/,prefixOnly)"}},
    {"rangeImported", Holder::Slot, "range: Imported", kOutside, {}},
    {"isANamingASubset", Holder::Slot, "{range: Person, is_a: sub}", kOutside, {}},
    {"isANamingNothing", Holder::Slot, "{range: Person, is_a: Ghost}", kOutside,
     {"UnknownReference(is_a/,Ghost)"}},
    {"domainOfNamingASlot", Holder::Slot, "{range: Person, domain_of: [s, Ghost]}", kOutside,
     {"UnknownReference(domain_of/1/,Ghost)"}},
    {"bindingRangeClass", Holder::Binding, "range: Person", kOutside, {}},
    {"bindingRangeSlot", Holder::Binding, "range: s", kOutside,
     {"InvalidRange(range/,s,SlotDefinition)"}},
    {"bindingWithoutRange", Holder::Binding, "obligation_level: REQUIRED", kOutside,
     {"InvalidDefaultRange(range/)"}},
    {"permissibleValueNamesAreNotLookedUp", Holder::PermissibleValue,
     "{is_a: Ghost, mixins: [Ghost, Other], in_subset: [sub, Ghost]}", kOutside,
     {"UnknownReference(in_subset/1/,Ghost)"}},
    {"absentRangeNoDefault", Holder::Slot, "{}", ValidatorContext(false, false),
     {"InvalidDefaultRange(range/)"}},
    {"absentRangeDefaultAllowed", Holder::Slot, "{}", ValidatorContext(true, false), {}},
    {"absentRangeAllFlags", Holder::Slot, "{}", ValidatorContext(true, true), {}},
};

// The name field becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceRuleTest, ::testing::ValuesIn(kReferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceRule, AnAbsentRangeInsideARangeFieldIsMissingUnlessADefaultIsAllowed) {
  const auto slot = fromYaml<SlotDefinitionImpl>("{}", "x");
  const ValidatorResult r = walk(slot, view(), ValidatorContext(false, true));
  const auto& missing = r.invalidDefaultRanges();
  // Searches for the one entry that matters here, because in this context other absent fields of
  // the slot may be listed as well.
  EXPECT_NE(std::find(missing.begin(), missing.end(), InvalidDefaultRange{"range/"}), missing.end());
  // Same record and same position; allowing a default is enough to clear the result.
  EXPECT_TRUE(walk(slot, view(), ValidatorContext(true, true)).sameAs(E));
}

TEST(ReferenceRule, OneNameAtATime) {
  // Outside a range field a name only has to exist, so a slot name is accepted.
  EXPECT_TRUE(validateReference("s", view(), ValidatorContext(false, false)).sameAs(E));
  // The default flag excuses an absent value, not a wrong one, so s is still refused with that
  // flag set. The path before the first comma is empty because no field encloses the name.
  EXPECT_EQ(findings(validateReference("s", view(), ValidatorContext(true, true))),
            Texts{"InvalidRange(,s,SlotDefinition)"});
  EXPECT_EQ(findings(validateReference("Ghost", view(), ValidatorContext(true, true))),
            Texts{"UnknownReference(,Ghost)"});
  // The text of a URI or CURIE is not looked up as an element name, even inside a range field.
  EXPECT_TRUE(validateUriOrCurie(runtime::UriOrCurie::apply("not a curie"), view(),
                                 ValidatorContext(false, true)).sameAs(E));
}

// A record with every field absent, walked as if it stood in a range field: every optional
// single value is a missing range, in the order in which the record's fields are checked.
struct OrderCase {
  // Keys are bare field names; the test adds the wrapping, so uri stands for
  // InvalidDefaultRange(uri/).
  const char* name;
  std::function<ValidatorResult(ValidatorContext)> walkDefault;
  Texts keys;
};

template <Record R>
std::function<ValidatorResult(ValidatorContext)> walkDefault() {
  // The record and the view are both created when the function is called, not when the table is
  // filled in during static initialisation.
  return [](ValidatorContext c) { return walk(R(), view(), c); };
}

// Each list has to be complete and in checking order, since whole lists are compared: a missing,
// extra or swapped key fails the case. A new optional single value in one of these records
// therefore needs its key here, at the place where the walk checks it. Fields that hold lists or
// maps do not appear, as an empty collection is not a missing range.
const OrderCase kOrderCases[] = {
    {"type", walkDefault<TypeDefinitionImpl>(),
     {"uri", "title", "description", "typeof", "base", "repr", "pattern", "rank", "conforms_to",
      "created_by", "created_on", "definition_uri", "deprecated",
      "deprecated_element_has_exact_replacement", "deprecated_element_has_possible_replacement",
      "equals_number", "equals_string", "from_schema", "implicit_prefix", "imported_from",
      "in_language", "last_updated_on", "maximum_value", "minimum_value", "modified_by", "source",
      "status", "structured_pattern", "unit"}},
    {"enum", walkDefault<EnumDefinitionImpl>(),
     {"title", "description", "is_a", "rank", "code_set", "code_set_tag", "code_set_version",
      "conforms_to", "created_by", "created_on", "definition_uri", "deprecated",
      "deprecated_element_has_exact_replacement", "deprecated_element_has_possible_replacement",
      "enum_uri", "from_schema", "imported_from", "in_language", "last_updated_on", "matches",
      "modified_by", "pv_formula", "reachable_from", "source", "status", "string_serialization"}},
    {"anonymousTypeExpression", walkDefault<AnonymousTypeExpressionImpl>(),
     {"pattern", "equals_number", "equals_string", "implicit_prefix", "maximum_value",
      "minimum_value", "structured_pattern", "unit"}},
    {"enumExpression", walkDefault<EnumExpressionImpl>(),
     {"code_set", "code_set_tag", "code_set_version", "matches", "pv_formula", "reachable_from"}},
    {"anonymousEnumExpression", walkDefault<AnonymousEnumExpressionImpl>(),
     {"code_set", "code_set_tag", "code_set_version", "matches", "pv_formula", "reachable_from"}},
    {"array", walkDefault<ArrayExpressionImpl>(),
     {"title", "description", "rank", "created_by", "created_on", "deprecated",
      "deprecated_element_has_exact_replacement", "deprecated_element_has_possible_replacement",
      "exact_number_dimensions", "from_schema", "imported_from", "in_language", "last_updated_on",
      "maximum_number_dimensions", "minimum_number_dimensions", "modified_by", "source", "status"}},
    {"dimension", walkDefault<DimensionExpressionImpl>(),
     {"title", "description", "alias", "rank", "created_by", "created_on", "deprecated",
      "deprecated_element_has_exact_replacement", "deprecated_element_has_possible_replacement",
      "exact_cardinality", "from_schema", "imported_from", "in_language", "last_updated_on",
      "maximum_cardinality", "minimum_cardinality", "modified_by", "source", "status"}},
    {"example", walkDefault<ExampleImpl>(), {"value", "description", "object"}},
    {"structuredAlias", walkDefault<StructuredAliasImpl>(),
     {"title", "description", "rank", "predicate", "created_by", "created_on", "deprecated",
      "deprecated_element_has_exact_replacement", "deprecated_element_has_possible_replacement",
      "from_schema", "imported_from", "in_language", "last_updated_on", "modified_by", "source",
      "status"}},
    {"matchQuery", walkDefault<MatchQueryImpl>(), {"identifier_pattern", "source_ontology"}},
    {"unit", walkDefault<UnitOfMeasureImpl>(),
     {"abbreviation", "derivation", "descriptive_name", "has_quantity_kind", "iec61360code",
      "symbol", "ucum_code"}},
    {"reachabilityQuery", walkDefault<ReachabilityQueryImpl>(), {"source_ontology"}},
};

class FieldOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(FieldOrderTest, EveryAbsentValueOfADefaultRecordIsAMissingRangeInFieldOrder) {
  Texts expected;
  for (const std::string& key : GetParam().keys) expected.push_back("InvalidDefaultRange(" + key + "/)");
  // With a range context and no default, the absent values are the only findings, so the flattened
  // list keeps the order in which they were found.
  EXPECT_EQ(findings(GetParam().walkDefault(ValidatorContext(false, true))), expected);
  EXPECT_TRUE(GetParam().walkDefault(ValidatorContext(true, true)).sameAs(E));
  // Unlike a slot, these records have no range field of their own, so outside a range context
  // their absent values are not reported.
  EXPECT_TRUE(GetParam().walkDefault(ValidatorContext(false, false)).sameAs(E));
}

INSTANTIATE_TEST_SUITE_P(Records, FieldOrderTest, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The records whose field keyed `range` is checked inside a range field.
TEST(StructuralRecordsTest, OnlySlotsSlotExpressionsAndBindingsHaveARangeField) {
  Texts holders;
#define ZAREVA_RANGE_HOLDER(Type, FIELDS)                                 \
  for (const FieldMeta& meta : Type::kFields)                             \
    if (meta.key == "range") holders.emplace_back(Type::kTypeName);
  // Expands the loop above once per record type, collecting the type's name when one of its fields
  // has the key range. The expected names follow the order of the type list, so a new record with
  // such a field, or a reordering of these three, shows up here.
  ZAREVA_RECORD_TYPES(ZAREVA_RANGE_HOLDER)
#undef ZAREVA_RANGE_HOLDER
  EXPECT_EQ(holders, (Texts{"AnonymousSlotExpressionImpl", "EnumBindingImpl", "SlotDefinitionImpl"}));
}

// Annotations and extensions are nested in each other four levels deep, and one extension key is
// not a valid CURIE, yet none of it may lead to a finding.
TEST(StructuralRecordsTest, AnnotationsAndExtensionsNeverReportAtAnyDepthOrContext) {
  const auto cls = fromYaml<ClassDefinitionImpl>(R"(
annotations:
  a: {value: {x: [1]}, annotations: {b: {value: 2, extensions: {c: {value: 3, extensions: {d: 4}}}}}}
extensions:
  "not a curie": {value: 5}
)",
                                                 "C");
  EXPECT_TRUE(walk(cls, view(), ValidatorContext(false, false)).sameAs(E));
  // Walks the annotation keyed a directly, in the context that makes absent values of other
  // records missing ranges. An annotation has to stay silent even there.
  EXPECT_TRUE(walk(cls.annotations()[0].second, view(), ValidatorContext(false, true)).sameAs(E));
}

}  // namespace
}  // namespace zareva::schemaview
