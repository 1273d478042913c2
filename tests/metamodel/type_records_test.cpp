#include "metamodel/type_records.h"

#include <gtest/gtest.h>

#include <any>
#include <string_view>

#include "declared_order.h"

namespace zareva::metamodel {
namespace {

using testing::fieldsInDeclaredOrder;

static_assert(productArity<TypeDefinitionImpl>() == 61);
static_assert(productArity<TypeMappingImpl>() == 38);
static_assert(productArity<UnitOfMeasureImpl>() == 8);
static_assert(fieldsInDeclaredOrder<TypeDefinitionImpl>());
static_assert(fieldsInDeclaredOrder<TypeMappingImpl>());
static_assert(fieldsInDeclaredOrder<UnitOfMeasureImpl>());

template <Record R>
int fieldIndex(std::string_view field) {
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].field == field) return static_cast<int>(i);
  return -1;
}

TEST(TypeDefinitionRecord, NameFirstThenRankedSlotsByRank) {
  const std::string_view leading[] = {"name",    "typeUri", "title",  "description", "typeof",
                                      "base",    "repr",    "pattern", "rank",       "anyOf",
                                      "exactlyOneOf", "noneOf", "allOf", "aliases"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(TypeDefinitionImpl::kFields[i].field, leading[i]) << i;
  // Only the type's URI is written under an alias.
  const auto& typeUri = TypeDefinitionImpl::kFields[1];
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
  const int mapped = fieldIndex<TypeMappingImpl>("mappedType");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped].key, "type");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped - 1].field, "lastUpdatedOn");
  EXPECT_EQ(TypeMappingImpl::kFields[mapped + 1].field, "mappings");
}

TEST(UnitOfMeasureRecord, FieldsInNameOrderWithTheCodeKeyAsWritten) {
  const std::string_view fields[] = {"abbreviation",    "derivation",   "descriptiveName",
                                     "exactMappings",   "hasQuantityKind", "iec61360code",
                                     "symbol",          "ucumCode"};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    EXPECT_EQ(UnitOfMeasureImpl::kFields[i].field, fields[i]) << i;
  EXPECT_EQ(UnitOfMeasureImpl::kFields[5].key, "iec61360code");
  EXPECT_EQ(UnitOfMeasureImpl::kFields[3].slot, "exact mappings");
  EXPECT_EQ(UnitOfMeasureImpl::kFields[3].key, "exact_mappings");
}

TEST(UnitOfMeasureRecord, EmptyUnitsAreEqualAndOneCodeTellsThemApart) {
  const UnitOfMeasureImpl empty{};
  EXPECT_EQ(toString(empty), "UnitOfMeasureImpl(None,None,None,List(),None,None,None,None)");
  EXPECT_EQ(empty, UnitOfMeasureImpl{});
  EXPECT_EQ(hashCode(empty), hashCode(UnitOfMeasureImpl{}));

  const UnitOfMeasureImpl metre{.exactMappings = {UriOrCurie::apply("qudt:M")}, .ucumCode = "m"};
  const UnitOfMeasureImpl metreOtherCode{.exactMappings = {UriOrCurie::apply("qudt:M")},
                                         .ucumCode = "M"};
  EXPECT_NE(metre, metreOtherCode);
  EXPECT_NE(hashCode(metre), hashCode(metreOtherCode));
  EXPECT_EQ(toString(metre),
            "UnitOfMeasureImpl(None,None,None,List(Curie(qudt:M)),None,None,None,Some(m))");
}

TEST(UnitOfMeasureRecord, AbsentCodeDiffersFromEmptyCode) {
  EXPECT_NE(UnitOfMeasureImpl{}, UnitOfMeasureImpl{.symbol = ""});
  EXPECT_EQ(std::any_cast<Opt<Text>>(productElement(UnitOfMeasureImpl{.symbol = ""}, 6)), "");
}

}  // namespace
}  // namespace zareva::metamodel
