/*
 * Collects a view's lint problems through a SchemaValidator that lives for one call.
 */
#include "schemaview/lint.h"

#include "schemaview/schema_validator.h"

namespace zareva::schemaview {

std::vector<validation::SchemaIssue> lintProblems(const SchemaView& view) {
  return SchemaValidator(view).lintProblems();
}

}  // namespace zareva::schemaview
