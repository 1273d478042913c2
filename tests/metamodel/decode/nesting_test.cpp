// Decoding follows the document's nesting and nothing more: a document as deep as the composer
// admits decodes on a thread with a small stack.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "metamodel/decode/schema_decoder.h"
#include "metamodel/records.h"
#include "small_stack.h"
#include "yaml/compose.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

// Slot expressions nested through any_of until the document is as deep as the composer allows.
std::string deepestSlotDocument(std::size_t& levels) {
  // root, slots, the slot: three levels; each expression adds a sequence and a mapping.
  levels = (yaml::kMaxNestingDepth - 3) / 2;
  std::string text = "{name: s, id: x, slots: {s: ";
  for (std::size_t i = 0; i < levels; ++i) text += "{range: r, any_of: [";
  text += "{}";
  for (std::size_t i = 0; i < levels; ++i) text += "]}";
  return text + "}}";
}

TEST(NestingTest, DeepestDocumentDecodesOnAOneMegabyteStack) {
  std::size_t levels = 0;
  const std::string text = deepestSlotDocument(levels);
  std::size_t depth = 0;
  ASSERT_TRUE(test::runOnStack(1 << 20, [&] {
    const yaml::NodePtr root = yaml::compose(text);
    const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
    const SlotDefinitionImpl& slot = *schema.slotDefinitions().find("s");
    for (const List<AnonymousSlotExpressionImpl>* anyOf = &slot.anyOf(); !anyOf->empty();
         anyOf = &(*anyOf)[0].anyOf())
      ++depth;
  }));
  EXPECT_EQ(depth, levels);
}

}  // namespace
}  // namespace zareva::metamodel
