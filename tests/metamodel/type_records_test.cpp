/*
 * Pins the field tables and the value semantics of the type, type mapping and unit records. Counts
 * and declared order are checked at compile time, while the tests compare positions, slots, keys
 * and flags in kFields. The type tests rebuild one sample for their comparisons, so equality
 * cannot come from shared lists, maps or nested objects. Variants of that sample change a single
 * field, which ties a failure to that field.
 */
#include "metamodel/type_records.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string_view>

#include "declared_order.h"
#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testing::fieldsInDeclaredOrder;

static_assert(productArity<TypeDefinitionImpl>() == 61);
static_assert(productArity<TypeMappingImpl>() == 38);
static_assert(productArity<UnitOfMeasureImpl>() == 8);
static_assert(fieldsInDeclaredOrder<TypeDefinitionImpl>());
static_assert(fieldsInDeclaredOrder<TypeMappingImpl>());
static_assert(fieldsInDeclaredOrder<UnitOfMeasureImpl>());

template <Record R>
int fieldIndex(std::string_view field) {
  // Lookup uses the field name, so an aliased slot such as mappedType is found under that name and
  // not under its key, type.
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].field == field) return static_cast<int>(i);
  return -1;
}

TEST(TypeDefinitionRecord, NameFirstThenRankedSlotsByRank) {
  const std::string_view leading[] = {"name",         "typeUri", "title",   "description", "typeof",
                                      "base",         "repr",    "pattern", "rank",        "anyOf",
                                      "exactlyOneOf", "noneOf",  "allOf",   "aliases"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(TypeDefinitionImpl::kFields[i].field, leading[i]) << i;
  // Only the type's URI is written under an alias.
  const auto& typeUri = TypeDefinitionImpl::kFields[1];
  // One field carries three names: typeUri in the record, type_uri as the slot and uri as the key.
  EXPECT_EQ(typeUri.slot, "type_uri");
  EXPECT_EQ(typeUri.key, "uri");
  EXPECT_LT(fieldIndex<TypeDefinitionImpl>("exactMappings"),
            fieldIndex<TypeDefinitionImpl>("examples"));
}

TEST(TypeMappingRecord, KeyFirstAndAliasedSlotsSortByFieldName) {
  const auto& key = TypeMappingImpl::kFields[0];
  EXPECT_EQ(key.field, "frameworkKey");
  EXPECT_EQ(key.key, "framework");
  EXPECT_EQ(key.flag, FieldFlag::Key);
  // No second leading field: the ranked metadata follows the key directly.
  EXPECT_EQ(TypeMappingImpl::kFields[1].field, "title");
  // Sorted by its key, type, this field would come after mappings. By field name it comes before,
  // since mappe precedes mappi.
  const int mapped = fieldIndex<TypeMappingImpl>("mappedType");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped].key, "type");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped - 1].field, "lastUpdatedOn");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped + 1].field, "mappings");
}

TEST(UnitOfMeasureRecord, FieldsInNameOrderWithTheCodeKeyAsWritten) {
  // Eight names match the arity asserted above, so this list covers the whole table and not just
  // its head.
  const std::string_view fields[] = {"abbreviation",  "derivation",      "descriptiveName",
                                     "exactMappings", "hasQuantityKind", "iec61360code",
                                     "symbol",        "ucumCode"};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    EXPECT_EQ(UnitOfMeasureImpl::kFields[i].field, fields[i]) << i;
  EXPECT_EQ(UnitOfMeasureImpl::kFields[5].key, "iec61360code");
  // The slot name is written with a space, and the key has an underscore in its place.
  EXPECT_EQ(UnitOfMeasureImpl::kFields[3].slot, "exact mappings");
  EXPECT_EQ(UnitOfMeasureImpl::kFields[3].key, "exact_mappings");
}

TEST(UnitOfMeasureRecord, EmptyUnitsAreEqualAndOneCodeTellsThemApart) {
  const UnitOfMeasureImpl empty{};
  // An unset list prints as List(), not None. It is the fourth value because exactMappings has
  // index 3.
  EXPECT_EQ(toString(empty), "UnitOfMeasureImpl(None,None,None,List(),None,None,None,None)");
  EXPECT_EQ(empty, UnitOfMeasureImpl{});
  EXPECT_EQ(hashCode(empty), hashCode(UnitOfMeasureImpl{}));

  // The two units share their mapping and differ only in the case of the code, m against M, so
  // codes must be compared case-sensitively.
  const UnitOfMeasureImpl metre({.exactMappings = {UriOrCurie::apply("qudt:M")}, .ucumCode = "m"});
  const UnitOfMeasureImpl metreOtherCode({.exactMappings = {UriOrCurie::apply("qudt:M")},
                                         .ucumCode = "M"});
  EXPECT_NE(metre, metreOtherCode);
  EXPECT_NE(hashCode(metre), hashCode(metreOtherCode));
  EXPECT_EQ(toString(metre),
            "UnitOfMeasureImpl(None,None,None,List(Curie(qudt:M)),None,None,None,Some(m))");
}

TEST(UnitOfMeasureRecord, AbsentCodeDiffersFromEmptyCode) {
  EXPECT_NE(UnitOfMeasureImpl{}, UnitOfMeasureImpl({.symbol = ""}));
  // Index 6 is symbol in the field table. any_cast needs the exact stored type, so the optional
  // has to be named here; asking for plain Text would throw std::bad_any_cast.
  EXPECT_EQ(std::any_cast<Opt<Text>>(productElement(UnitOfMeasureImpl({.symbol = ""}), 6)), "");
}

AnnotationImpl annotation(const char* tag, const char* yaml) {
  return AnnotationImpl({.extensionTag = UriOrCurie::apply(tag), .extensionValue = ZarevaAny(yaml)});
}

// Fields of several kinds set; every call builds its own lists, maps and nested records.
TypeDefinitionImpl sampleType() {
  return TypeDefinitionImpl({
      .name = "temperature",
      .typeUri = UriOrCurie::apply("xsd:decimal"),
      .typeof = Ref<ref::TypeDefinition>("decimal"),
      .aliases = {"temp", "t"},
      .annotations = KeyedMap<AnnotationImpl>::of(
          {{"a", annotation("a", "1\n")}, {"b", annotation("b", "2\n")}}),
      .unit = std::make_shared<const UnitOfMeasureImpl>(UnitOfMeasureImpl({.ucumCode = "Cel"})),
  });
}

TEST(TypeDefinitionRecord, EqualOnlyWhenEveryFieldIsEqual) {
  const TypeDefinitionImpl type = sampleType();
  EXPECT_EQ(type, type);
  // The second sample has its own unit object behind the shared pointer, so this holds only if the
  // unit is compared by content.
  EXPECT_EQ(type, sampleType());
  EXPECT_EQ(hashCode(type), hashCode(sampleType()));

  // Each variant starts from a fresh sample and changes one field of a different kind: a flag, a
  // nested record, the order of a list and an optional text.
  const auto closed = sampleType().with([](auto& v) { v.idPrefixesAreClosed = true; });
  const auto otherUnit = sampleType().with([](auto& v) {
    v.unit = std::make_shared<const UnitOfMeasureImpl>(UnitOfMeasureImpl({.ucumCode = "K"}));
  });
  const auto reordered = sampleType().with([](auto& v) { v.aliases = {"t", "temp"}; });
  const auto emptyTitle =
      sampleType().with([](auto& v) { v.title = LocalizedText(runtime::PlainText("")); });
  // The loop goes over pointers, so the records are not copied into the list. The streamed text
  // shows which variant failed.
  for (const auto* other : {&closed, &otherUnit, &reordered, &emptyTitle}) {
    EXPECT_NE(type, *other) << toString(*other);
    EXPECT_NE(hashCode(type), hashCode(*other)) << toString(*other);
  }
}

TEST(TypeDefinitionRecord, KeyedMapsIgnoreEntryOrder) {
  // Only the entry order changes here; tags and values are the same as in the sample.
  const auto swapped = sampleType().with([](auto& v) {
    v.annotations =
        KeyedMap<AnnotationImpl>::of({{"b", annotation("b", "2\n")}, {"a", annotation("a", "1\n")}});
  });
  EXPECT_EQ(sampleType(), swapped);
  EXPECT_EQ(hashCode(sampleType()), hashCode(swapped));
}

TEST(TypeMappingRecord, TextFormShowsKeyAndMappedTypeInPlace) {
  const TypeMappingImpl mapping({.frameworkKey = "sql",
                                .mappedType = Ref<ref::TypeDefinition>("integer")});
  const std::string text = toString(mapping);
  // The prefix covers the first seven fields: the key, three unset texts or ranks, then one empty
  // list and two empty maps.
  EXPECT_EQ(text.rfind("TypeMappingImpl(sql,None,None,None,List(),Map(),Map(),", 0), 0u) << text;
  // The mapped type is located by its neighbours instead of by counting: None is the unset
  // lastUpdatedOn before it, and List() is the empty mappings after it.
  EXPECT_NE(text.find(",None,Some(Reference(integer)),List(),"), std::string::npos) << text;
  // Only the case of the key differs, so sql and SQL are separate frameworks.
  EXPECT_NE(mapping, (TypeMappingImpl({.frameworkKey = "SQL",
                                      .mappedType = Ref<ref::TypeDefinition>("integer")})));
}

}  // namespace
}  // namespace zareva::metamodel
