#pragma once
// The check that every new schema view must pass: the fatal lint problems of the view, without
// their messages. The schema view's construction calls it on the view it is building.
#include <vector>

#include "validation/issues.h"

namespace zareva::schemaview {

class SchemaView;

std::vector<validation::SchemaIssue> fatalProblems(const SchemaView& view);

}  // namespace zareva::schemaview
