#include <gtest/gtest.h>

#include <string>

#include "yaml/compose.h"

namespace zareva::yaml {
namespace {

TEST(Compose, MappingKeepsEntriesInOrderWithRepeatedKeys) {
  const NodePtr root = compose("b: 1\na: x\nb: 'two'\n");
  ASSERT_TRUE(root->isMapping());
  const auto& entries = root->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first->text(), "b");
  EXPECT_EQ(entries[0].second->tag(), tags::kInt);
  EXPECT_EQ(entries[1].first->text(), "a");
  EXPECT_EQ(entries[1].second->tag(), tags::kStr);
  EXPECT_EQ(entries[2].first->text(), "b");
  EXPECT_EQ(entries[2].second->text(), "two");
  EXPECT_TRUE(entries[2].second->isStringScalar());
}

}  // namespace
}  // namespace zareva::yaml
