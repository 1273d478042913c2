#include "schemaview/lint.h"

namespace zareva::schemaview {

std::vector<validation::SchemaIssue> lintProblems(const SchemaView&) { return {}; }

}  // namespace zareva::schemaview
