#pragma once
// The lint rule set of one schema view: every rule is a member computed once, on first demand,
// by the first thread that asks (a failed computation is retried by the next one), and the rules
// combine by severity into the fatal problems, the errors and the warnings, each in the order of
// the rule table (schema_validator.cpp). A new rule set computes nothing.
//
//   SchemaValidator rules(*view);
//   if (!rules.fatalProblems().empty()) ...        // the schema must be refused
//   for (const auto& issue : rules.lintProblems()) ...   // fatal alone, else errors then warnings
//
// Issues are made with `message` and `details` absent; whoever reports them infers the texts.
// The view must outlive the rule set. Rules visit the view's indexes in the indexes' own order.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/lazy.h"
#include "schemaview/lint_combination.h"
#include "schemaview/validator_result.h"
#include "validation/issues.h"

namespace zareva::schemaview {

class SchemaView;

class SchemaValidator {
 public:
  explicit SchemaValidator(const SchemaView& view) : view_(&view) {}
  SchemaValidator(const SchemaValidator&) = delete;
  SchemaValidator& operator=(const SchemaValidator&) = delete;

  // The root schema gives a default_range, or some loaded schema a type named "string".
  bool isDefaultRangeAllowed() const;
  ValidatorContext rootContext() const { return ValidatorContext(isDefaultRangeAllowed(), false); }
  // The structural validator's findings over every loaded schema, paths into each document.
  const ValidatorResult& macroResult() const;

  // The rules, one list each; a rule that finds at most one issue gives at most one.
  const Issues& unknownReferences() const;
  const Issues& invalidRangeTypes() const;
  const Issues& usedUndefinedDefaultRange() const;
  const Issues& schemaIdClash() const;
  const Issues& identifierAndKey() const;
  const Issues& multipleTreeRoots() const;
  const Issues& nonUniqueNames() const;
  const Issues& unknownPrefixes() const;
  const Issues& invalidUris() const;
  const Issues& invalidSlotUsage() const;
  const Issues& undefinedDefaultRange() const;
  const Issues& noTreeRoot() const;

  const Issues& fatalProblems() const;
  const Issues& errors() const;
  const Issues& warnings() const;
  const Issues& lintProblems() const;
  // Whether a combined list has been computed (for checking what a request computed).
  bool errorsComputed() const { return errors_.ready(); }
  bool warningsComputed() const { return warnings_.ready(); }

  // Locations: each carries the root schema's id; `at` keeps the pointer as given, and
  // `classLocation` joins "/classes/" and the name unescaped.
  validation::IssueLocationImpl at(std::string path) const;
  validation::IssueLocationImpl classLocation(std::string_view name) const;
  validation::IssueLocationImpl rootLocation() const;
  validation::SchemaIssue nonUniqueName(std::string name, std::string usedFor) const;
  validation::SchemaIssue undefinedPrefix(std::string prefix, std::string path) const;

  // One row of the rule table: which list a rule feeds, and the rule.
  struct Rule {
    std::string_view name;
    validation::IssueSeverity severity;
    const Issues& (SchemaValidator::*get)() const;
  };
  static std::span<const Rule> rules();

 private:
  const Issues& combined(const runtime::Lazy<Issues>& cell, validation::IssueSeverity severity) const;

  const SchemaView* view_;
  runtime::Lazy<bool> defaultRangeAllowed_;
  runtime::Lazy<ValidatorResult> macroResult_;
  runtime::Lazy<Issues> unknownReferences_, invalidRangeTypes_, usedUndefinedDefaultRange_,
      schemaIdClash_, identifierAndKey_, multipleTreeRoots_, nonUniqueNames_, unknownPrefixes_,
      invalidUris_, invalidSlotUsage_, undefinedDefaultRange_, noTreeRoot_;
  runtime::Lazy<Issues> fatal_, errors_, warnings_;
  runtime::Lazy<Issues> lint_;
};

}  // namespace zareva::schemaview
