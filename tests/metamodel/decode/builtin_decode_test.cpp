#include <gtest/gtest.h>

#include <string>

#include "metamodel/builtin_documents.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/records.h"
#include "metamodel/resources.h"
#include "yaml/compose.h"

namespace zareva::metamodel {
namespace {

TEST(BuiltinDecodeTest, EveryBuiltinDocumentDecodes) {
  ASSERT_EQ(builtinDocuments().size(), 10u);
  for (const BuiltinDocument& doc : builtinDocuments()) {
    SCOPED_TRACE(std::string(doc.path));
    const yaml::NodePtr root = yaml::compose(Resources::read(doc.path));
    SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
    EXPECT_FALSE(schema.name.empty());
    EXPECT_FALSE(schema.id.original().empty());
  }
}

TEST(BuiltinDecodeTest, MetamodelHoldsItsClassesSlotsAndEnumsInDocumentOrder) {
  const yaml::NodePtr root = yaml::compose(Resources::read("/meta.yaml"));
  const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
  EXPECT_EQ(schema.classes.size(), 40u);
  EXPECT_EQ(schema.slotDefinitions.size(), 216u);
  EXPECT_EQ(schema.enums.size(), 5u);
  EXPECT_EQ(schema.subsets.size(), 6u);
  // The keyed maps follow the document, entry by entry.
  const yaml::Node* classes = nullptr;
  for (const auto& [k, v] : root->entries())
    if (k->text() == "classes") classes = v.get();
  ASSERT_NE(classes, nullptr);
  std::size_t i = 0;
  for (const auto& [name, cls] : schema.classes) {
    EXPECT_EQ(name, classes->entries()[i++].first->text());
    EXPECT_EQ(cls->name, name);
  }
}

}  // namespace
}  // namespace zareva::metamodel
