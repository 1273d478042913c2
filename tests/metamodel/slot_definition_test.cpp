/*
 * Fixes the field order of the slot definition record and checks reading by position, replacing
 * fields and comparing whole records. A table ties positions to field names, and the reading test
 * uses such positions with productElement(). with() edits named fields inside a function, while
 * withFields() takes field ids and values; both must lead to the same record. The equality test
 * changes one field at a time from a common base.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// Valid positions run from 0 to 116; adding or removing a field stops compilation here and may
// shift the positions used below.
static_assert(productArity<SlotDefinitionImpl>() == 117);

TEST(SlotDefinition, FieldsStandByKeyThenRankThenName) {
  const struct {
    std::size_t position;
    const char* field;
  } cases[] = {
      {0, "name"},
      {1, "slotUri"},
      {3, "description"},
      {4, "identifier"},  // equal rank 5: description before identifier
      {13, "pattern"},
      {18, "allOf"},
      {19, "abstract"},
      {50, "exactCardinality"},
      {51, "exactMappings"},  // exact_cardinality before exact_mappings
      {63, "inSubset"},
      {64, "inherited"},
      {89, "range"},
      {109, "transitive"},
      {116, "valuesFrom"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlotDefinitionImpl::kFields[c.position].field, c.field) << c.position;
  // This slot name is written with a space, unlike slot_definitions in the schema record, so code
  // that looks slots up by name has to use the stored spelling.
  EXPECT_EQ(SlotDefinitionImpl::kFields[51].slot, "exact mappings");
}

TEST(SlotDefinition, RecordFromNameAloneReadsByPosition) {
  const SlotDefinitionImpl s({.name = "age"});
  EXPECT_EQ(std::any_cast<Text>(productElement(s, 0)), "age");
  EXPECT_EQ(std::any_cast<bool>(productElement(s, 4)), false);
  // The cast names the optional type itself, since an absent range is stored as an empty optional,
  // not as an empty any.
  EXPECT_FALSE(std::any_cast<Opt<Ref<ref::Element>>>(productElement(s, 89)).has_value());
  EXPECT_TRUE(std::any_cast<KeyedMap<AltDescriptionImpl>>(productElement(s, 22)).empty());
  EXPECT_TRUE(std::any_cast<KeyedMap<AnnotationImpl>>(productElement(s, 23)).empty());
  EXPECT_TRUE(std::any_cast<KeyedMap<ExtensionImpl>>(productElement(s, 53)).empty());
  EXPECT_TRUE(std::any_cast<KeyedMap<LocalNameImpl>>(productElement(s, 76)).empty());
  EXPECT_TRUE(std::any_cast<KeyedMap<TypeMappingImpl>>(productElement(s, 111)).empty());
  EXPECT_EQ(toString(s).rfind("SlotDefinitionImpl(age,None,None,None,false,", 0), 0u);
  // Pins the hash state reached from the type name alone, before a field goes in, so a change to
  // the name or to how it is hashed shows up here.
  EXPECT_EQ(runtime::ProductHash(SlotDefinitionImpl::kTypeName).state(), 0x1b1ad118u);
}

TEST(SlotDefinition, WithFieldsEqualsWithAndKeepsEveryOtherField) {
  using Id = SlotDefinitionImpl::Id;
  const SlotDefinitionImpl s({.name = "s",
                              .identifier = true,
                              .required = true,
                              .key = true,     // a flag past the first 64 fields
                              .notes = {"n"},  // a value past them
                              .range = Ref<ref::Element>("string")});
  // Each case builds the same change twice, once with withFields(), whose values pair up with its
  // template ids in order, and once by a route taken as the reference.
  const struct {
    const char* name;
    SlotDefinitionImpl got, expected;
  } cases[] = {
      {"set a value and a flag",
       withFields<Id::name, Id::slotUri, Id::inlined>(
           s, Text("t"), Opt<UriOrCurie>(UriOrCurie::apply("ex:t")), true),
       s.with([](auto& v) {
         v.name = "t";
         v.slotUri = UriOrCurie::apply("ex:t");
         v.inlined = true;
       })},
      {"clear a flag and a value on both sides of the word boundary",
       withFields<Id::identifier, Id::key, Id::notes>(s, false, false, List<Text>{}),
       s.with([](auto& v) {
         v.identifier = false;
         v.key = false;
         v.notes = {};
       })},
      {"from the record with every field absent",
       withFields<Id::name, Id::required>(SlotDefinitionImpl({.name = ""}), Text("u"), true),
       SlotDefinitionImpl({.name = "u", .required = true})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(toString(c.got), toString(c.expected));
    EXPECT_EQ(hashCode(c.got), hashCode(c.expected));
  }
}

// Each call builds its own lists, map and annotation, so two results hold equal values in separate
// storage.
SlotDefinitionImpl withAnnotation() {
  const AnnotationImpl note({.extensionTag = UriOrCurie::apply("t"),
                            .extensionValue = ZarevaAny("1\n")});
  return SlotDefinitionImpl({
      .name = "s",
      .aliases = {"a", "b"},
      .annotations = KeyedMap<AnnotationImpl>::of({{"t", note}}),
      .range = Ref<ref::Element>("string")});
}

TEST(SlotDefinition, EqualityWalksEveryField) {
  // Built twice: equal, with distinct lists and maps.
  const SlotDefinitionImpl base = withAnnotation();
  const SlotDefinitionImpl rebuilt = withAnnotation();
  // Guards the premise: if both records shared one list, the equality below could hold by identity
  // and would not show that elements are compared.
  ASSERT_FALSE(base.aliases().sameAs(rebuilt.aliases()));
  EXPECT_EQ(base, rebuilt);
  EXPECT_EQ(hashCode(base), hashCode(rebuilt));

  const auto transitive = base.with([](auto& v) { v.transitive = true; });  // the last boolean
  EXPECT_NE(base, transitive);

  const auto subject = base.with([](auto& v) { v.relationalRole = RelationalRoleEnum::Subject; });
  const auto object = base.with([](auto& v) { v.relationalRole = RelationalRoleEnum::Object; });
  EXPECT_NE(subject, object);
  EXPECT_NE(base, subject);
  // Equality does not demand different hashes for unequal records, but here the enum value has to
  // reach the hash.
  EXPECT_NE(hashCode(subject), hashCode(object));

  // A range naming nothing that exists is still a plain value.
  const auto dangling = base.with([](auto& v) { v.range = Ref<ref::Element>("NoSuchClass"); });
  EXPECT_NE(base, dangling);
}

}  // namespace
}  // namespace zareva::metamodel
