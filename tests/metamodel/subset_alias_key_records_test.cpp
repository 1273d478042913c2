#include "metamodel/subset_alias_key_records.h"

#include <gtest/gtest.h>

#include <string_view>

#include "declared_order.h"

namespace zareva::metamodel {
namespace {

using testing::fieldsInDeclaredOrder;

static_assert(productArity<SubsetDefinitionImpl>() == 43);
static_assert(productArity<StructuredAliasImpl>() == 38);
static_assert(productArity<UniqueKeyImpl>() == 38);
static_assert(fieldsInDeclaredOrder<SubsetDefinitionImpl>());
static_assert(fieldsInDeclaredOrder<StructuredAliasImpl>());
static_assert(fieldsInDeclaredOrder<UniqueKeyImpl>());

template <Record R>
int fieldIndex(std::string_view field) {
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].field == field) return static_cast<int>(i);
  return -1;
}

TEST(StructuredAliasRecord, RequiredLiteralFormKeepsItsPlaceByName) {
  const int literal = fieldIndex<StructuredAliasImpl>("literalForm");
  EXPECT_EQ(StructuredAliasImpl::kFields[literal].flag, FieldFlag::Required);
  EXPECT_EQ(StructuredAliasImpl::kFields[literal - 1].field, "lastUpdatedOn");
  EXPECT_EQ(StructuredAliasImpl::kFields[literal + 1].field, "mappings");
}

TEST(StructuredAliasRecord, AliasedSlotsSortBySlotNameBeforeAliases) {
  const std::string_view leading[] = {"title", "description", "rank", "aliasContexts",
                                      "aliasPredicate", "aliases"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(StructuredAliasImpl::kFields[i].field, leading[i]) << i;
  EXPECT_EQ(StructuredAliasImpl::kFields[3].key, "contexts");
  EXPECT_EQ(StructuredAliasImpl::kFields[4].key, "predicate");
}

TEST(UniqueKeyRecord, KeyThenSlotsThenRankedMetadataAndTheFlagByName) {
  const std::string_view leading[] = {"uniqueKeyName", "uniqueKeySlots", "title", "description",
                                      "rank"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(UniqueKeyImpl::kFields[i].field, leading[i]) << i;
  EXPECT_EQ(UniqueKeyImpl::kFields[0].flag, FieldFlag::Key);
  EXPECT_EQ(UniqueKeyImpl::kFields[1].flag, FieldFlag::Required);
  EXPECT_EQ(fieldIndex<UniqueKeyImpl>("considerNullsInequal"), 12);
  EXPECT_EQ(UniqueKeyImpl::kFields[11].field, "comments");
  EXPECT_EQ(UniqueKeyImpl::kFields[13].field, "contributors");
}

TEST(SubsetDefinitionRecord, NameThenRankedMetadataThenNameOrder) {
  const std::string_view leading[] = {"name", "title", "description", "rank", "aliases"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(SubsetDefinitionImpl::kFields[i].field, leading[i]) << i;
  EXPECT_EQ(fieldIndex<SubsetDefinitionImpl>("exactMappings") + 1,
            fieldIndex<SubsetDefinitionImpl>("examples"));
}

}  // namespace
}  // namespace zareva::metamodel
