/*
 * Completes the issues of a report and renders it, either as a string or into a byte output,
 * through one shared step.
 */
#include "nativelib/reports.h"

#include <utility>

namespace zareva::nativelib {

namespace {
validation::SchemaValidationReport completed(std::vector<validation::SchemaIssue> issues, const RunId& runId,
                                             bool inferMessages) {
  if (inferMessages) {
    // Works on this function's own copy of the list. Inference finishes before the writer is
    // called, so a failure here leaves the output of `writeReport` untouched.
    for (auto& issue : issues) issue = validation::infer(issue);
  }
  return validation::SchemaValidationReport{.issues = std::move(issues), .validationRunId = runId};
}
}  // namespace

std::string reportJson(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages) {
  return validation::validationReportJson(completed(std::move(issues), runId, inferMessages));
}

void writeReport(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages,
                 text::ByteOutput& out) {
  validation::writeValidationReport(completed(std::move(issues), runId, inferMessages), out);
}

}  // namespace zareva::nativelib
