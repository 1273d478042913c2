/*
 * Checks at compile time which record types satisfy the concepts ElementRecord, CommonMetadata and
 * SlotExpression, and at run time that code written against CommonMetadata alone can read such
 * records. Each concept is wrapped in a trait struct so that one helper can test it over a list of
 * types. Types that satisfy none of the three are listed as well, so a concept that grows too
 * loose breaks the build just as one that grows too strict does.
 */
#include "metamodel/metadata_concepts.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

template <template <class> class Check, class... R>
constexpr bool all() {
  // A fold over &&, so a single type that fails makes the whole assertion fail; an empty list of
  // types would give true.
  return (Check<R>::value && ...);
}
// A concept cannot be passed as a template template argument, but a class template can, which is
// why each concept gets a struct with a value.
template <class R>
struct IsElement : std::bool_constant<ElementRecord<R>> {};
template <class R>
struct HasMetadata : std::bool_constant<CommonMetadata<R>> {};
template <class R>
struct IsSlotExpression : std::bool_constant<SlotExpression<R>> {};
// Asks for all three to be false, so a type that meets just one of the concepts already fails the
// assertion.
template <class R>
struct IsPlain
    : std::bool_constant<!CommonMetadata<R> && !ElementRecord<R> && !SlotExpression<R>> {};

static_assert(all<IsElement, SchemaDefinitionImpl, ClassDefinitionImpl, SlotDefinitionImpl,
                  EnumDefinitionImpl, TypeDefinitionImpl, SubsetDefinitionImpl>());
// Metadata carriers without a name: not elements.
static_assert(all<HasMetadata, AnonymousClassExpressionImpl, AnonymousSlotExpressionImpl,
                  ArrayExpressionImpl, ClassRuleImpl, DimensionExpressionImpl, EnumBindingImpl,
                  PathExpressionImpl, PatternExpressionImpl, PermissibleValueImpl,
                  StructuredAliasImpl, TypeMappingImpl, UniqueKeyImpl>());
// HasMetadata above says nothing about ElementRecord, so the absence of that second concept needs
// its own check.
static_assert(!ElementRecord<PermissibleValueImpl> && !ElementRecord<StructuredAliasImpl> &&
              !ElementRecord<UniqueKeyImpl> && !ElementRecord<TypeMappingImpl>);
static_assert(all<IsSlotExpression, SlotDefinitionImpl, AnonymousSlotExpressionImpl>());
// An implicit prefix without a range, or a range without an implicit prefix, is not enough.
static_assert(!SlotExpression<TypeDefinitionImpl> && !SlotExpression<EnumBindingImpl>);
static_assert(all<IsPlain, AltDescriptionImpl, AnnotationImpl, AnonymousEnumExpressionImpl,
                  AnonymousTypeExpressionImpl, EnumExpressionImpl, ExampleImpl, ExtensionImpl,
                  ExtraSlotsExpressionImpl, LocalNameImpl, MatchQueryImpl, PrefixImpl,
                  ReachabilityQueryImpl, SettingImpl, UnitOfMeasureImpl>());

// Reads the documentation fields the way a generator does, knowing no concrete record type.
template <CommonMetadata R>
std::string docSummary(const R& r) {
  // A missing title or description leaves "-" in its place, so the first two parts keep their
  // positions; see-also entries are appended only when there are some.
  std::string out = r.title() ? r.title()->toString() : "-";
  out += '|';
  out += r.description() ? r.description()->toString() : "-";
  for (const auto& see : r.seeAlso()) out += '|' + see.toString();
  return out;
}

TEST(MetadataConcepts, GenericReadersSeeTheFieldsOfEachRecordType) {
  // Designated initializers have to follow the declaration order of the fields, so new ones must
  // be slotted in accordingly.
  const SubsetDefinitionImpl subset({.name = "core",
                                    .title = LocalizedText(runtime::PlainText("Core")),
                                    .seeAlso = {UriOrCurie::apply("ex:a")}});
  const StructuredAliasImpl alias({.description = LocalizedText(runtime::PlainText("short")),
                                  .literalForm = "c"});
  // Title, then the placeholder for the missing description, then the one see-also entry. The
  // alias below has no title and no entries, so its text ends after the description.
  EXPECT_EQ(docSummary(subset), "PlainText(Core)|-|Curie(ex:a)");
  EXPECT_EQ(docSummary(alias), "-|PlainText(short)");
}

}  // namespace
}  // namespace zareva::metamodel
