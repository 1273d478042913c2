// Decoding follows the document's nesting and nothing more: a document as deep as the composer
// admits decodes on a thread with a small stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstddef>
#include <string>

#include "metamodel/decode/schema_decoder.h"
#include "metamodel/records.h"
#include "yaml/compose.h"

namespace zareva::metamodel {
namespace {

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

struct Job {
  std::string text;
  std::size_t depth = 0;
  bool failed = false;
};

void* decodeOnThread(void* arg) {
  auto* job = static_cast<Job*>(arg);
  try {
    const yaml::NodePtr root = yaml::compose(job->text);
    const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
    const SlotDefinitionImpl& slot = *schema.slotDefinitions().find("s");
    const List<AnonymousSlotExpressionImpl>* anyOf = &slot.anyOf();
    while (!anyOf->empty()) {
      ++job->depth;
      anyOf = &(*anyOf)[0].anyOf();
    }
  } catch (...) {
    job->failed = true;
  }
  return nullptr;
}

TEST(NestingTest, DeepestDocumentDecodesOnAOneMegabyteStack) {
  std::size_t levels = 0;
  Job job{deepestSlotDocument(levels)};
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 1 << 20), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(&thread, &attr, &decodeOnThread, &job), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_FALSE(job.failed);
  EXPECT_EQ(job.depth, levels);
}

}  // namespace
}  // namespace zareva::metamodel
