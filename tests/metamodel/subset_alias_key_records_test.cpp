/*
 * Pins the field tables and the value semantics of three metamodel records. Static assertions fix
 * the field count and declared order at compile time, and the first tests look into kFields for
 * positions, keys and flags. The later tests build records from designated initializers and
 * compare them by equality, hash and text form. Order counts in lists but not in keyed maps, and
 * nested records take part with their content.
 */
#include "metamodel/subset_alias_key_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "declared_order.h"
#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testing::fieldsInDeclaredOrder;

static_assert(productArity<SubsetDefinitionImpl>() == 43);
static_assert(productArity<StructuredAliasImpl>() == 38);
static_assert(productArity<UniqueKeyImpl>() == 38);
static_assert(fieldsInDeclaredOrder<SubsetDefinitionImpl>());
static_assert(fieldsInDeclaredOrder<StructuredAliasImpl>());
static_assert(fieldsInDeclaredOrder<UniqueKeyImpl>());

template <Record R>
int fieldIndex(std::string_view field) {
  // The search goes by field name, not by slot or key, and gives the zero-based position in the
  // table.
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].field == field) return static_cast<int>(i);
  // -1 stands for a name the table does not hold, so a caller that indexes kFields with the result
  // has to pass an existing field.
  return -1;
}

TEST(StructuredAliasRecord, RequiredLiteralFormKeepsItsPlaceByName) {
  const int literal = fieldIndex<StructuredAliasImpl>("literalForm");
  EXPECT_EQ(StructuredAliasImpl::kFields[literal].flag, FieldFlag::Required);
  // Checking the two neighbours instead of a fixed index keeps this test valid when fields are
  // added elsewhere in the record.
  EXPECT_EQ(StructuredAliasImpl::kFields[literal - 1].field, "lastUpdatedOn");
  EXPECT_EQ(StructuredAliasImpl::kFields[literal + 1].field, "mappings");
}

TEST(StructuredAliasRecord, AliasedSlotsSortBySlotNameBeforeAliases) {
  // By their keys, contexts and predicate would sort after aliases. By field name they come before
  // it, because the capitals C and P precede the lowercase e in ASCII.
  const std::string_view leading[] = {"title",         "description",    "rank",
                                      "aliasContexts", "aliasPredicate", "aliases"};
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
  // The flag falls into plain name order between its neighbours: comments, considerNullsInequal,
  // contributors, at 11, 12 and 13.
  EXPECT_EQ(fieldIndex<UniqueKeyImpl>("considerNullsInequal"), 12);
  EXPECT_EQ(UniqueKeyImpl::kFields[11].field, "comments");
  EXPECT_EQ(UniqueKeyImpl::kFields[13].field, "contributors");
}

TEST(SubsetDefinitionRecord, NameThenRankedMetadataThenNameOrder) {
  const std::string_view leading[] = {"name", "title", "description", "rank", "aliases"};
  for (std::size_t i = 0; i < std::size(leading); ++i)
    EXPECT_EQ(SubsetDefinitionImpl::kFields[i].field, leading[i]) << i;
  // The two must be adjacent. If neither name were found, the sides would be 0 and -1, so the
  // check would still fail.
  EXPECT_EQ(fieldIndex<SubsetDefinitionImpl>("exactMappings") + 1,
            fieldIndex<SubsetDefinitionImpl>("examples"));
}

AnnotationImpl annotation(const char* tag, const char* yaml) {
  return AnnotationImpl({.extensionTag = UriOrCurie::apply(tag), .extensionValue = ZarevaAny(yaml)});
}

TEST(StructuredAliasRecord, LiteralOnlyAliasesAndWhatTellsThemApart) {
  const StructuredAliasImpl plain({.literalForm = "DNA"});
  EXPECT_EQ(plain, StructuredAliasImpl({.literalForm = "DNA"}));
  EXPECT_EQ(hashCode(plain), hashCode(StructuredAliasImpl({.literalForm = "DNA"})));
  // Differs from plain in the predicate alone, so the inequality and the differing hash below can
  // come from no other field.
  const StructuredAliasImpl exact({.aliasPredicate = AliasPredicateEnum::ExactSynonym,
                                  .literalForm = "DNA"});
  EXPECT_NE(plain, exact);
  EXPECT_NE(hashCode(plain), hashCode(exact));
  // The aliased predicate stands fifth, after the contexts.
  const std::string text = toString(exact);
  // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
  // The three None are title, description and rank, and List() is the empty contexts.
  EXPECT_EQ(text.rfind("StructuredAliasImpl(None,None,None,List(),Some(ExactSynonym),", 0), 0u)
      << text;
}

TEST(StructuredAliasRecord, NestedAliasesAndAnnotationsTakePart) {
  const auto a = annotation("a", "1\n");
  const auto b = annotation("b", "2\n");
  // Both maps hold the same keys and values, entered in opposite order. Since the records are
  // equal, their hashes have to agree too, so the hash may not depend on entry order either.
  const StructuredAliasImpl ab({.annotations = KeyedMap<AnnotationImpl>::of({{"a", a}, {"b", b}}),
                               .literalForm = "x"});
  const StructuredAliasImpl ba({.annotations = KeyedMap<AnnotationImpl>::of({{"b", b}, {"a", a}}),
                               .literalForm = "x"});
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));

  // The outer records share their literal form and differ only one level down, y against z, so
  // equality and hash both have to descend into the nested list.
  const StructuredAliasImpl outer({.literalForm = "x",
                                  .structuredAliases = {StructuredAliasImpl({.literalForm = "y"})}});
  const StructuredAliasImpl outerOther({
      .literalForm = "x", .structuredAliases = {StructuredAliasImpl({.literalForm = "z"})}});
  EXPECT_NE(outer, outerOther);
  EXPECT_NE(hashCode(outer), hashCode(outerOther));
  EXPECT_EQ(outer,
            (StructuredAliasImpl({.literalForm = "x",
                                 .structuredAliases = {StructuredAliasImpl({.literalForm = "y"})}})));
}

// The key name is fixed, so two results can differ only through the slots, their order or the
// flag.
UniqueKeyImpl uniqueKey(std::initializer_list<const char*> slots, bool nullsInequal = false) {
  List<Ref<ref::SlotDefinition>>::Items refs;
  for (const char* s : slots) refs.emplace_back(s);
  return UniqueKeyImpl({.uniqueKeyName = "k",
                       .uniqueKeySlots = std::move(refs),
                       .considerNullsInequal = nullsInequal});
}

TEST(UniqueKeyRecord, FlagAndSlotOrderCount) {
  const auto key = uniqueKey({"a", "b"});
  EXPECT_EQ(key, uniqueKey({"a", "b"}));
  EXPECT_NE(key, uniqueKey({"a", "b"}, true));
  EXPECT_NE(hashCode(key), hashCode(uniqueKey({"a", "b"}, true)));
  EXPECT_NE(key, uniqueKey({"b", "a"}));
  // Counting from zero, true stands at position 12, the same index that the field table test
  // expects for considerNullsInequal.
  EXPECT_EQ(
      toString(uniqueKey({"a"}, true))
          .rfind("UniqueKeyImpl(k,List(Reference(a)),None,None,None,List(),Map(),Map(),List(),"
                 "List(),List(),List(),true,List(),",
                 0),
      0u);
}

TEST(SubsetDefinitionRecord, ListsKeepOrderKeyedMapsDoNot) {
  const auto ext = [](const char* tag) {
    return ExtensionImpl({.extensionTag = UriOrCurie::apply(tag), .extensionValue = ZarevaAny("v\n")});
  };
  const SubsetDefinitionImpl ab({
      .name = "s",
      .extensions = KeyedMap<ExtensionImpl>::of({{"a", ext("a")}, {"b", ext("b")}}),
      .inSubset = {Ref<ref::SubsetDefinition>("p"), Ref<ref::SubsetDefinition>("q")}});
  // The change starts from ab and replaces only the extensions, with the same two entries in
  // reverse order. ab is const and keeps its own order for the comparison.
  const auto ba = ab.with(
      [&](auto& v) { v.extensions = KeyedMap<ExtensionImpl>::of({{"b", ext("b")}, {"a", ext("a")}}); });
  EXPECT_EQ(ab, ba);
  EXPECT_EQ(hashCode(ab), hashCode(ba));
  // Starts from ab again rather than from ba, so the order of inSubset is the single difference.
  const auto qp = ab.with([](auto& v) {
    v.inSubset = {Ref<ref::SubsetDefinition>("q"), Ref<ref::SubsetDefinition>("p")};
  });
  EXPECT_NE(ab, qp);
  const SubsetDefinitionImpl emptyTitle({.name = "s",
                                        .title = LocalizedText(runtime::PlainText(""))});
  EXPECT_NE(SubsetDefinitionImpl({.name = "s"}), emptyTitle);
}

}  // namespace
}  // namespace zareva::metamodel
