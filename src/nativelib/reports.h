#pragma once
// The validation report of a load.
//
//   std::string json = reportJson(issues, path, options.inferMessages);
#include <optional>
#include <string>
#include <vector>

#include "validation/issues.h"

namespace zareva::nativelib {

// "validation_run_id": absent leaves the key out, present without text writes JSON null.
using RunId = std::optional<std::optional<std::string>>;

// The issues, each completed by `infer` when `inferMessages` is set (the first failing
// inference ends the request), with the run id, as JSON text with indentation 2.
std::string reportJson(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages);

}  // namespace zareva::nativelib
