#include "nativelib/reports.h"

#include <utility>

namespace zareva::nativelib {

std::string reportJson(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages) {
  if (inferMessages) {
    for (auto& issue : issues) issue = validation::infer(issue);
  }
  return validation::validationReportJson(
      validation::SchemaValidationReport{.issues = std::move(issues), .validationRunId = runId});
}

}  // namespace zareva::nativelib
