#include <gtest/gtest.h>

#include <string>

#include "yaml/compose.h"
#include "yaml/emit.h"

namespace zareva::yaml {
namespace {

TEST(Emit, ScalarDocumentsAreTextAndOneLineFeed) {
  EXPECT_EQ(emit(*Node::scalar("5", tags::kInt)), "5\n");
  EXPECT_EQ(emit(*Node::scalar("5")), "\"5\"\n");
  EXPECT_EQ(emit(*Node::scalar("", tags::kNull)), "!!null\n");
  EXPECT_EQ(emit(*Node::scalar("abc")), "abc\n");
}

}  // namespace
}  // namespace zareva::yaml
