/*
 * Pins the layout and the value semantics of the enum-related records: permissible values, enum
 * expressions and definitions, and the two query types. Compile-time checks fix the field counts
 * and rule out comparison across types. The tests then cover field positions, equality, hash codes
 * and text forms. Positions in the field table are also the indexes productElement takes and the
 * order toString prints in, so a field added or moved changes several expectations together.
 */
#include <gtest/gtest.h>

#include <any>
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// These counts include every field of the record, so adding or removing one has to be matched here
// and in the positions below.
static_assert(productArity<MatchQueryImpl>() == 2);
static_assert(productArity<ReachabilityQueryImpl>() == 6);
static_assert(productArity<PermissibleValueImpl>() == 42);
static_assert(productArity<EnumExpressionImpl>() == 11);
static_assert(productArity<EnumDefinitionImpl>() == 62);
// The same eleven fields under three record types: never comparable with one another.
static_assert(!std::equality_comparable_with<EnumExpressionImpl, AnonymousEnumExpressionImpl>);
static_assert(!std::equality_comparable_with<EnumExpressionImpl, EnumDefinitionImpl>);
static_assert(!std::equality_comparable_with<MatchQueryImpl, ReachabilityQueryImpl>);

PermissibleValueImpl value(const char* text) { return PermissibleValueImpl({.text = text}); }

TEST(EnumRecords, FieldsStandByKeyThenRankThenName) {
  struct Case {
    std::span<const FieldMeta> fields;
    std::size_t position;
    const char* field;
  };
  // Each row gives a zero-based position. The key comes first, so text is at 0, then ranked fields
  // by rising rank, then the rest by name, as enumUri at 27, idPrefixesAreClosed at 33 and mixin
  // at 47 show. A new unranked field moves those that follow it in the alphabet.
  const Case cases[] = {
      {PermissibleValueImpl::kFields, 0, "text"},
      {PermissibleValueImpl::kFields, 5, "meaning"},  // rank 23, before rank 51
      {PermissibleValueImpl::kFields, 6, "rank"},
      {PermissibleValueImpl::kFields, 8, "altDescriptions"},
      {PermissibleValueImpl::kFields, 41, "unit"},
      {EnumDefinitionImpl::kFields, 3, "isA"},
      {EnumDefinitionImpl::kFields, 6, "abstract"},
      {EnumDefinitionImpl::kFields, 27, "enumUri"},
      {EnumDefinitionImpl::kFields, 33, "idPrefixesAreClosed"},
      {EnumDefinitionImpl::kFields, 47, "mixin"},
      {EnumDefinitionImpl::kFields, 51, "permissibleValues"},
      {EnumDefinitionImpl::kFields, 61, "valuesFrom"},
      {EnumExpressionImpl::kFields, 8, "permissibleValues"},
      {EnumExpressionImpl::kFields, 10, "reachableFrom"},
      {ReachabilityQueryImpl::kFields, 0, "includeSelf"},
      {ReachabilityQueryImpl::kFields, 5, "traverseUp"},
      {MatchQueryImpl::kFields, 0, "identifierPattern"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.fields[c.position].field, c.field) << c.position;
  // The slot name has a space where the document key has an underscore.
  EXPECT_EQ(PermissibleValueImpl::kFields[12].slot, "close mappings");
  EXPECT_EQ(PermissibleValueImpl::kFields[12].key, "close_mappings");
}

TEST(EnumRecords, TypeNamesStartTheKnownHashStates) {
  // The state is read before any field is mixed in, so it depends on the type name alone. Renaming
  // a type therefore changes the hash of its records.
  EXPECT_EQ(runtime::ProductHash(EnumDefinitionImpl::kTypeName).state(), 0xbe29fbdau);
  EXPECT_EQ(runtime::ProductHash(EnumExpressionImpl::kTypeName).state(), 0x128a6927u);
}

TEST(EnumRecords, EachFlagOfAnEnumDefinitionCounts) {
  // with leaves its source as it was and returns a changed record, so plain can serve as the base
  // for all three variants and is compared with a fresh record at the end.
  const EnumDefinitionImpl plain({.name = "E"});
  const auto abstractOne = plain.with([](auto& v) { v.abstract = true; });
  const auto mixinOne = plain.with([](auto& v) { v.mixin = true; });
  const auto closedOne = plain.with([](auto& v) { v.idPrefixesAreClosed = true; });
  for (const auto* other : {&abstractOne, &mixinOne, &closedOne}) {
    EXPECT_NE(plain, *other);
    EXPECT_NE(hashCode(plain), hashCode(*other));
  }
  // Both records have exactly one flag set, so only the flag's position tells them apart.
  EXPECT_NE(abstractOne, mixinOne);
  // Indexes 6 and 47 are the positions of abstract and mixin in the field table checked above.
  EXPECT_EQ(std::any_cast<bool>(productElement(abstractOne, 6)), true);
  EXPECT_EQ(std::any_cast<bool>(productElement(mixinOne, 47)), true);
  EXPECT_EQ(plain, EnumDefinitionImpl({.name = "E"}));
  EXPECT_NE(plain, EnumDefinitionImpl({.name = "F"}));
}

TEST(EnumRecords, PermissibleValuesIgnoreOrderButListsDoNot) {
  const auto a = value("a"), b = value("b");
  // Two entries in each collection are the least that can show whether order matters. Each variant
  // below reorders one collection and keeps the others, so a failed check points to that
  // collection.
  const EnumDefinitionImpl ab({.name = "E",
                              .concepts = {UriOrCurie::apply("ex:1"), UriOrCurie::apply("ex:2")},
                              .inherits = {Ref<ref::EnumDefinition>("P"),
                                           Ref<ref::EnumDefinition>("Q")},
                              .permissibleValues = KeyedMap<PermissibleValueImpl>::of(
                                  {{"a", a}, {"b", b}})});
  const auto ba = ab.with([&](auto& v) {
    v.permissibleValues = KeyedMap<PermissibleValueImpl>::of({{"b", b}, {"a", a}});
  });
  EXPECT_EQ(ab, ba);
  // Equal records must have equal hashes, so the map's share of the hash can't depend on entry
  // order either.
  EXPECT_EQ(hashCode(ab), hashCode(ba));

  const auto inherits = ab.with([](auto& v) {
    v.inherits = {Ref<ref::EnumDefinition>("Q"), Ref<ref::EnumDefinition>("P")};
  });
  const auto concepts = ab.with([](auto& v) {
    v.concepts = {UriOrCurie::apply("ex:2"), UriOrCurie::apply("ex:1")};
  });
  EXPECT_NE(ab, inherits);
  EXPECT_NE(ab, concepts);

  const PermissibleValueImpl aliasesAB({.text = "v", .aliases = {"x", "y"}});
  const PermissibleValueImpl aliasesBA({.text = "v", .aliases = {"y", "x"}});
  EXPECT_NE(aliasesAB, aliasesBA);
}

TEST(EnumRecords, QueriesCompareEveryFieldInOrder) {
  const ReachabilityQueryImpl fresh{};
  // The six values stand in field order, from includeSelf to traverseUp. Unset flags print as
  // false, unset lists as List() and an unset optional as None.
  EXPECT_EQ(toString(fresh), "ReachabilityQueryImpl(false,false,List(),List(),None,false)");
  EXPECT_EQ(fresh, ReachabilityQueryImpl{});
  EXPECT_EQ(hashCode(fresh), hashCode(ReachabilityQueryImpl{}));
  EXPECT_NE(fresh, ReachabilityQueryImpl({.traverseUp = true}));

  const auto n1 = UriOrCurie::apply("ex:n1"), n2 = UriOrCurie::apply("ex:n2");
  const ReachabilityQueryImpl forward({.sourceNodes = {n1, n2}});
  const ReachabilityQueryImpl backward({.sourceNodes = {n2, n1}});
  // Index 0 is includeSelf, the first field in the table.
  EXPECT_NE(forward, backward);
  EXPECT_EQ(std::any_cast<bool>(productElement(ReachabilityQueryImpl({.includeSelf = true}), 0)),
            true);

  // A pattern that is no valid regular expression is plain text here.
  const MatchQueryImpl match({.identifierPattern = "([unclosed",
                             .sourceOntology = UriOrCurie::apply("obo:go")});
  EXPECT_EQ(toString(match), "MatchQueryImpl(Some(([unclosed),Some(Curie(obo:go)))");
}

TEST(EnumRecords, EnumExpressionAndPermissibleValueTextForms) {
  const EnumExpressionImpl expression({.codeSet = UriOrCurie::apply("ex:codes"),
                                      .pvFormula = PvFormulaOptions::FhirCoding});
  // Eleven values in field order: the code set is first, the empty permissible values print as
  // Map() in ninth place, and the formula is tenth. The formula appears by its case name,
  // FhirCoding, and not by its document text, FHIR_CODING.
  EXPECT_EQ(toString(expression),
            "EnumExpressionImpl(Some(Curie(ex:codes)),None,None,List(),List(),List(),None,"
            "List(),Map(),Some(FhirCoding),None)");
  // Any text is a valid key, the empty one included.
  const auto text = toString(PermissibleValueImpl({.text = ""}));
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  // With an empty key, nothing stands between the bracket and the first comma.
  EXPECT_EQ(text.rfind("PermissibleValueImpl(,None,None,None,List(),", 0), 0u) << text;
}

}  // namespace
}  // namespace zareva::metamodel
