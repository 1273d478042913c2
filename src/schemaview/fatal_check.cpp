#include "schemaview/fatal_check.h"

namespace zareva::schemaview {

// No fatal lint rule exists yet, so every schema set passes; the rules will be called from here.
std::vector<validation::SchemaIssue> fatalProblems(const SchemaView& /*view*/) { return {}; }

}  // namespace zareva::schemaview
