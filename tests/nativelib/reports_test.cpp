/*
 * Checks the JSON text of a validation report: when messages are filled in, how the run id is
 * written, and what happens when an issue carries a message that contradicts the computed one.
 */
#include "nativelib/reports.h"

#include <gtest/gtest.h>

#include "runtime/failure.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

TEST(ReportJson, CompletesMessagesOnlyWhenAskedAndWritesTheRunId) {
  const std::vector<validation::SchemaIssue> issues{validation::schemaImportError("a.yaml", "no such file")};
  // An id that is present but empty is written as null; std::nullopt leaves the key out.
  const std::string inferred = reportJson(issues, RunId(std::in_place, std::nullopt), true);
  EXPECT_NE(inferred.find("\"message\""), std::string::npos) << inferred;
  EXPECT_NE(inferred.find("\"validation_run_id\": null"), std::string::npos);
  const std::string plain = reportJson(issues, std::nullopt, false);
  EXPECT_EQ(plain.find("\"message\""), std::string::npos) << plain;
  EXPECT_EQ(plain.find("validation_run_id"), std::string::npos);
  // The two bytes C3 A9 are one UTF-8 character and stay unescaped.
  EXPECT_EQ(reportJson({}, RunId("p\xC3\xA9"), true),
            "{\n  \"issues\": [\n    \n  ],\n  \"validation_run_id\": \"p\xC3\xA9\"\n}");
}

TEST(ReportJson, AFailingInferenceEndsTheRequest) {
  // A present message that differs from the computed one.
  validation::SchemaImportErrorImpl wrong{.importUri = "a.yaml", .reason = "r"};
  wrong.message = "something else";
  try {
    reportJson({wrong}, std::nullopt, true);
    ADD_FAILURE();
  } catch (const runtime::InferenceException&) {
  }
  // Without inference the contradicting message is not compared, so the same issue is written.
  EXPECT_NO_THROW(reportJson({wrong}, std::nullopt, false));
}

}  // namespace
}  // namespace zareva::nativelib
