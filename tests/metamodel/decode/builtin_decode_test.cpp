/*
 * Reads built-in schema documents through Resources, composes each into a node tree and decodes
 * the tree into a schema record. The checks go from coarse to fine: each document must decode with
 * a name and an id, its record must give the recorded hash and text form, and the maps of
 * /meta.yaml must have the expected sizes, with classes in document order. Each test starts again
 * from the document text, so none depends on another.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "metamodel/builtin_documents.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/records.h"
#include "metamodel/resources.h"
#include "runtime/hash.h"
#include "yaml/compose.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

TEST(BuiltinDecodeTest, EveryBuiltinDocumentDecodes) {
  // The count comes first because the loop would pass without checking anything if the list were
  // empty.
  ASSERT_EQ(builtinDocuments().size(), 10u);
  for (const BuiltinDocument& doc : builtinDocuments()) {
    SCOPED_TRACE(std::string(doc.path));
    const yaml::NodePtr root = yaml::compose(Resources::read(doc.path));
    SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
    EXPECT_FALSE(schema.name().empty());
    EXPECT_FALSE(schema.id().original().empty());
  }
}

// The record hash and the text form of every built-in document, as they were first computed:
// they cover every field kind, absent and present, and must not drift with the representation.
TEST(BuiltinDecodeTest, RecordsKeepTheirHashAndTextForm) {
  struct Row {
    const char* path;
    std::int32_t hash;
    std::size_t textSize;
    std::int32_t textHash;
  };
  const Row rows[] = {
      {"/meta.yaml", 1513050553, 258318, -1124628095},
      {"/types.yaml", -1480658522, 11544, -1922594403},
      {"/mappings.yaml", -135681817, 8500, -673524318},
      {"/extensions.yaml", 1615269948, 5152, 958522526},
      {"/annotations.yaml", -404306405, 2875, 945013323},
      {"/units.yaml", 970848449, 12713, -118713795},
      {"/extended_types.yaml", -1734425486, 10499, 1172231858},
      {"/datasets.yaml", 262415682, 38459, 1527344894},
      {"/array.yaml", -535240471, 18248, 399177702},
      {"/validation.yaml", 1661677291, 14150, 1548046771},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const yaml::NodePtr root = yaml::compose(Resources::read(row.path));
    const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
    // The size helps to read a failure: a different size means text was gained or lost, while an
    // equal size with a different hash means a change in place.
    const std::string text = toString(schema);
    EXPECT_EQ(hashCode(schema), row.hash);
    EXPECT_EQ(text.size(), row.textSize);
    EXPECT_EQ(runtime::textHash(text), row.textHash);
  }
}

TEST(BuiltinDecodeTest, MetamodelHoldsItsClassesSlotsAndEnumsInDocumentOrder) {
  const yaml::NodePtr root = yaml::compose(Resources::read("/meta.yaml"));
  const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
  EXPECT_EQ(schema.classes().size(), 40u);
  EXPECT_EQ(schema.slotDefinitions().size(), 216u);
  EXPECT_EQ(schema.enums().size(), 5u);
  EXPECT_EQ(schema.subsets().size(), 6u);
  // The keyed maps follow the document, entry by entry.
  const yaml::Node* classes = nullptr;
  // There is no break, so a repeated key would leave the last match, in line with the decoder's
  // rule that the later value counts.
  for (const auto& [k, v] : root->entries())
    if (k->text() == "classes") classes = v;
  ASSERT_NE(classes, nullptr);
  std::size_t i = 0;
  for (const auto& [name, cls] : schema.classes()) {
    // The index moves once per decoded class, so a dropped or misplaced entry shows as a mismatch
    // from that point on.
    EXPECT_EQ(name, classes->entries()[i++].first->text());
    EXPECT_EQ(cls.name(), name);
  }
}

}  // namespace
}  // namespace zareva::metamodel
