/*
 * Checks how issues raised while loading a schema get their message and details from infer, and
 * how one such issue is written in a report. An issue starts with only its own fields, and infer
 * returns a completed copy. A text set beforehand must agree with the one infer derives, or it
 * throws.
 */
#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "text/byte_output.h"
#include "validation/issues.h"

namespace zareva::validation {
namespace ZAREVA_TEST_UNIT {

TEST(LoadIssues, ImportErrorInfersMessageAndDetails) {
  const SchemaIssue issue = schemaImportError("schema.yaml", "no such file");
  EXPECT_FALSE(issue.message());
  const SchemaIssue done = infer(issue);
  EXPECT_EQ(done.message(), "Cannot import schema 'schema.yaml'");
  EXPECT_EQ(done.details(), "Cannot import schema 'schema.yaml': no such file");
  // Inferring again changes nothing, because the filled slots already agree with their
  // expressions.
  EXPECT_EQ(infer(done), done);
  EXPECT_NE(done, issue);
  EXPECT_EQ(done.as<SchemaImportErrorImpl>()->reason, "no such file");
  EXPECT_FALSE(done.as<SchemaParseErrorImpl>());
}

TEST(LoadIssues, ParseErrorWithRegionReport) {
  // This issue is not inferred, so the report has no message or details key; the absent run id
  // leaves out its key too.
  const SchemaIssue issue =
      schemaParseError("bad", "a.yaml", CodeRegionImpl{.startColumn = 5, .startLine = 3});
  text::StringOutput out;
  writeValidationReport({.issues = {issue}, .validationRunId = std::nullopt}, out);
  EXPECT_EQ(out.text(),
            "{\n  \"issues\": [\n    {\n      \"issue_type\": \"SchemaParseError\",\n"
            "      \"location\": {\n        \"code_region\": {\n          \"start_column\": 5,\n"
            "          \"start_line\": 3\n        }\n      },\n"
            "      \"parser_message\": \"bad\",\n      \"severity\": \"FATAL\",\n"
            "      \"source_uri\": \"a.yaml\"\n    }\n  ]\n}");
}

TEST(LoadIssues, UnexpectedErrorMismatchFails) {
  const SchemaIssue issue = UnexpectedErrorImpl{.reason = "boom", .message = "x"};
  try {
    infer(issue);
    // Reached only if infer accepts the conflicting message.
    FAIL();
  } catch (const runtime::InferenceException& e) {
    EXPECT_EQ(*e.message(),
              "Slot 'message' is set to 'x', but its expression infers 'Unexpected error while "
              "loading the schema: boom'");
  }
}

}  // namespace
}  // namespace zareva::validation
