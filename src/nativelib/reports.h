#pragma once
// The validation report of a load, and the lint report of an open schema.
//
//   std::string json = reportJson(issues, path, options.inferMessages);
//   writeReport(issues, std::nullopt, options.inferMessages, out);   // {"issues": [...]}
#include <optional>
#include <string>
#include <vector>

#include "text/byte_output.h"
#include "validation/issues.h"

namespace zareva::nativelib {

// "validation_run_id": absent leaves the key out, present without text writes JSON null.
using RunId = std::optional<std::optional<std::string>>;

// The issues, each completed by `infer` when `inferMessages` is set (the first failing
// inference ends the request), with the run id, as JSON text with indentation 2.
std::string reportJson(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages);
// The same text, written into `out`.
void writeReport(std::vector<validation::SchemaIssue> issues, const RunId& runId, bool inferMessages,
                 text::ByteOutput& out);

}  // namespace zareva::nativelib
