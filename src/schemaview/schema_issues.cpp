/*
 * Turns a list of schema problems into a short text, and builds that text into the message of the
 * exception that carries the full list.
 */
#include "schemaview/schema_issues.h"

#include <algorithm>
#include <utility>

namespace zareva::schemaview {

std::string SchemaIssues::format(const std::vector<validation::SchemaIssue>& issues,
                                 std::int32_t limit) {
  // A negative limit becomes 0 before the cast; -1 would otherwise turn into a huge size and show
  // every problem.
  const std::size_t shown = std::min(issues.size(), static_cast<std::size_t>(std::max(limit, 0)));
  std::string out;
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) out += '\n';
    const auto& issue = issues[i];
    if (issue.details())
      out += *issue.details();
    else if (issue.message())
      out += *issue.message();
  }
  if (issues.size() > shown)
    out += "\nand " + std::to_string(issues.size() - shown) + " more problems...";
  return out;
}

// The base is initialised first, so format reads the list before it is moved into issues_.
FatalSchemaException::FatalSchemaException(std::vector<validation::SchemaIssue> issues,
                                           std::int32_t maxShown)
    : RuntimeFailure("Fatal validation problems:\n" + SchemaIssues::format(issues, maxShown)),
      issues_(std::move(issues)),
      maxShown_(maxShown) {}

}  // namespace zareva::schemaview
