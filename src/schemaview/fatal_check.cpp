#include "schemaview/fatal_check.h"

#include "schemaview/schema_validator.h"

namespace zareva::schemaview {

// A rule set of its own: nothing reads it after the view is accepted.
std::vector<validation::SchemaIssue> fatalProblems(const SchemaView& view) {
  return SchemaValidator(view).fatalProblems();
}

}  // namespace zareva::schemaview
