/*
 * Fixes the layout and the value semantics of the schema record. A table ties field positions to
 * names, and other tests rely on that order when they read elements 4, 40 and 56 or match the
 * start of the text form. Variants come from schema() through with(), whose function edits the
 * field values of a new record, so the compared records differ in at most one field.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

static_assert(productArity<SchemaDefinitionImpl>() == 65);

SchemaDefinitionImpl schema() {
  return SchemaDefinitionImpl({.name = "s", .id = Uri("https://example.org/s")});
}

ClassDefinitionImpl cls(const char* name) { return ClassDefinitionImpl({.name = name}); }

TEST(SchemaDefinition, FieldsStandByKeyRequiredRankThenName) {
  const struct {
    std::size_t position;
    const char* field;
  } cases[] = {
      {0, "name"},
      {1, "id"},
      {2, "classes"},  // classes and title share rank 3
      {3, "title"},
      {4, "slotDefinitions"},
      {6, "enums"},
      {13, "imports"},
      {15, "rank"},
      {16, "aliases"},
      {40, "idPrefixesAreClosed"},
      {56, "slotNamesUnique"},
      {64, "version"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SchemaDefinitionImpl::kFields[c.position].field, c.field) << c.position;
  EXPECT_EQ(SchemaDefinitionImpl::kFields[4].slot, "slot_definitions");
  EXPECT_EQ(SchemaDefinitionImpl::kFields[4].key, "slots");
  EXPECT_EQ(SchemaDefinitionImpl::kFields[1].flag, FieldFlag::Required);
}

TEST(SchemaDefinition, ClassesInAnotherOrderAreTheSameSchema) {
  const auto a = cls("A"), b = cls("B");
  const auto ab =
      schema().with([&](auto& v) { v.classes = KeyedMap<ClassDefinitionImpl>::of({{"A", a}, {"B", b}}); });
  const auto ba =
      schema().with([&](auto& v) { v.classes = KeyedMap<ClassDefinitionImpl>::of({{"B", b}, {"A", a}}); });
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));
  // The maps keep insertion order when iterated, so the equality above comes from a comparison
  // that ignores order, not from sorted storage.
  EXPECT_EQ(ab.classes().begin()->first, "A");
  EXPECT_EQ(ba.classes().begin()->first, "B");

  const auto imports = schema().with([](auto& v) {
    v.imports = {UriOrCurie::apply("zareva:types"), UriOrCurie::apply("ex:other")};
  });
  const auto reversed = schema().with([](auto& v) {
    v.imports = {UriOrCurie::apply("ex:other"), UriOrCurie::apply("zareva:types")};
  });
  EXPECT_NE(imports, reversed);
}

TEST(SchemaDefinition, FlagsCountAndReadByPosition) {
  const auto unique = schema().with([](auto& v) { v.slotNamesUnique = true; });
  EXPECT_NE(schema(), unique);
  EXPECT_EQ(schema(), schema());
  EXPECT_EQ(hashCode(schema()), hashCode(schema()));
  // any_cast must name the exact stored type; another type throws instead of converting.
  EXPECT_EQ(std::any_cast<bool>(productElement(unique, 56)), true);
  // Position 40 is another boolean, still false, so setting 56 did not spill into it.
  EXPECT_EQ(std::any_cast<bool>(productElement(unique, 40)), false);
  EXPECT_TRUE(std::any_cast<KeyedMap<SlotDefinitionImpl>>(productElement(unique, 4)).empty());
  // No fallback is filled in for an absent default prefix.
  EXPECT_FALSE(unique.defaultPrefix().has_value());
  const auto text = toString(schema());
  // rfind starting at 0 can match only at the beginning, so this is a prefix test: name, id, empty
  // classes, absent title.
  EXPECT_EQ(text.rfind("SchemaDefinitionImpl(s,Uri(https://example.org/s),Map(),None,", 0), 0u);
}

}  // namespace
}  // namespace zareva::metamodel
