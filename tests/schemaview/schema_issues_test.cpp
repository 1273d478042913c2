/*
 * Checks how a list of schema issues becomes text, and how the exception carrying such a list
 * compares and describes itself. The issues are built by hand with numbered messages, so a line in
 * the output shows which issue it came from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "schemaview/schema_issues.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using validation::SchemaIdClashImpl;
using validation::SchemaIssue;

SchemaIssue issue(std::optional<std::string> message, std::optional<std::string> details = {}) {
  return SchemaIdClashImpl{.details = std::move(details), .message = std::move(message)};
}

std::vector<SchemaIssue> numbered(int n) {
  std::vector<SchemaIssue> out;
  for (int i = 1; i <= n; ++i) out.push_back(issue("m" + std::to_string(i)));
  return out;
}

TEST(SchemaIssues, FormatShowsAtMostTheLimit) {
  struct Row {
    int count;
    const char* text;
  };
  const Row rows[] = {
      {0, ""},
      {1, "m1"},
      {5, "m1\nm2\nm3\nm4\nm5"},
      {6, "m1\nm2\nm3\nm4\nm5\nand 1 more problems..."},
      {7, "m1\nm2\nm3\nm4\nm5\nand 2 more problems..."},
  };
  for (const auto& row : rows) {
    // With 7 issues and a limit of 5, m1 to m5 are shown and 7 - 5 = 2 are counted. The exception
    // is given no limit, so its default must be 5 as well.
    EXPECT_EQ(SchemaIssues::format(numbered(row.count), 5), row.text) << row.count;
    EXPECT_EQ(FatalSchemaException(numbered(row.count)).message(),
              std::string("Fatal validation problems:\n") + row.text);
  }
}

TEST(SchemaIssues, DetailsBeforeMessageAndAnEmptyLineForNeither) {
  std::vector<SchemaIssue> issues{issue("a"), issue("m", "d"), issue(std::nullopt), issue("b")};
  // The second issue has both texts and shows its details; the third has neither but still takes
  // up a line.
  EXPECT_EQ(SchemaIssues::format(issues, 5), "a\nd\n\nb");
}

TEST(SchemaIssues, FailureIsAValue) {
  FatalSchemaException a(numbered(2));
  EXPECT_EQ(a, FatalSchemaException(numbered(2)));
  EXPECT_EQ(a.maxShown(), 5);
  // The limit is part of equality, not just the issues.
  EXPECT_FALSE(a == FatalSchemaException(numbered(2), 1));
  EXPECT_FALSE(a == FatalSchemaException(numbered(3)));
  EXPECT_STREQ(a.typeName(), "FatalSchemaException");
  EXPECT_EQ(a.issues().size(), 2u);
}

}  // namespace
}  // namespace zareva::schemaview
