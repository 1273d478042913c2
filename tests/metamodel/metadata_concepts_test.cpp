#include "metamodel/metadata_concepts.h"

#include <gtest/gtest.h>

#include <string>

#include "metamodel/small_records.h"
#include "metamodel/subset_alias_key_records.h"
#include "metamodel/type_records.h"

namespace zareva::metamodel {
namespace {

static_assert(ElementRecord<TypeDefinitionImpl> && ElementRecord<SubsetDefinitionImpl>);
static_assert(CommonMetadata<StructuredAliasImpl> && CommonMetadata<TypeMappingImpl> &&
              CommonMetadata<UniqueKeyImpl>);
// Metadata carriers without a name are not elements.
static_assert(!ElementRecord<StructuredAliasImpl> && !ElementRecord<TypeMappingImpl> &&
              !ElementRecord<UniqueKeyImpl>);
static_assert(!CommonMetadata<UnitOfMeasureImpl> && !CommonMetadata<ExampleImpl> &&
              !CommonMetadata<ExtensionImpl>);
// An implicit prefix without a range does not make a slot expression.
static_assert(!SlotExpression<TypeDefinitionImpl>);

// Reads the documentation fields the way a generator does, knowing no concrete record type.
template <CommonMetadata R>
std::string docSummary(const R& r) {
  std::string out = r.title ? r.title->toString() : "-";
  out += '|';
  out += r.description ? r.description->toString() : "-";
  for (const auto& see : r.seeAlso) out += '|' + see.toString();
  return out;
}

TEST(MetadataConcepts, GenericReadersSeeTheFieldsOfEachRecordType) {
  const SubsetDefinitionImpl subset{.name = "core",
                                    .title = LocalizedText(runtime::PlainText("Core")),
                                    .seeAlso = {UriOrCurie::apply("ex:a")}};
  const StructuredAliasImpl alias{.description = LocalizedText(runtime::PlainText("short")),
                                  .literalForm = "c"};
  EXPECT_EQ(docSummary(subset), "PlainText(Core)|-|Curie(ex:a)");
  EXPECT_EQ(docSummary(alias), "-|PlainText(short)");
}

}  // namespace
}  // namespace zareva::metamodel
