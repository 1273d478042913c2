#pragma once
// How the lint rules' lists combine, apart from the rules themselves: a table of rules, each with
// its severity, is read in table order; a severity's list is the concatenation of its rules'
// lists, never merged or sorted.
//
//   Issues errors = concatenate(kRules, IssueSeverity::Error, [&](auto rule) -> const Issues& { ... });
//   Issues all = lintProblemsOf(fatal, [&]() -> const Issues& { return errors(); }, ...);
#include <span>
#include <vector>

#include "validation/issues.h"

namespace zareva::schemaview {

using Issues = std::vector<validation::SchemaIssue>;

// The lists of the rows of `severity`, in table order; `ask(row)` gives one row's list.
template <class Row, class Ask>
Issues concatenate(std::span<const Row> table, validation::IssueSeverity severity, Ask&& ask) {
  Issues out;
  for (const Row& row : table) {
    if (row.severity != severity) continue;
    const Issues& part = ask(row);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// The fatal problems alone when there are any, without asking for the errors or warnings;
// otherwise the errors followed by the warnings (the errors asked for first).
template <class Errors, class Warnings>
Issues lintProblemsOf(const Issues& fatal, Errors&& errors, Warnings&& warnings) {
  if (!fatal.empty()) return fatal;
  Issues out = errors();
  const Issues& later = warnings();
  out.insert(out.end(), later.begin(), later.end());
  return out;
}

}  // namespace zareva::schemaview
