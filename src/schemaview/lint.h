#pragma once
// What a loaded schema is reported with: its lint problems.
//
//   auto problems = lintProblems(*view);   // into the load report
#include <vector>

#include "validation/issues.h"

namespace zareva::schemaview {

class SchemaView;

// The fatal problems when there are any, otherwise the errors followed by the warnings, from a
// new rule set (schema_validator.h).
std::vector<validation::SchemaIssue> lintProblems(const SchemaView& view);

}  // namespace zareva::schemaview
