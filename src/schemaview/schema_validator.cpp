/*
 * Computes the lint findings of one schema view, each list on first demand and then kept in its
 * own lazy cell. A request for a severity goes through the rule table, calls the rules by member
 * pointer and joins their lists. The rules on unknown references, invalid ranges and used default
 * ranges only translate the findings of one shared structural pass. The cells depend on each other
 * in one direction: whether a default range is allowed, then the structural pass, the rules, the
 * severity lists and the lint list.
 */
#include "schemaview/schema_validator.h"

#include <array>
#include <string>
#include <unordered_map>
#include <utility>

#include "schemaview/schema_view.h"
#include "schemaview/structural_validator.h"

namespace zareva::schemaview {

using validation::IssueLocationImpl;
using validation::IssueSeverity;
using validation::SchemaIssue;

namespace {

// Which list each rule feeds, and its place there: the order of the rows.
constexpr std::array<SchemaValidator::Rule, 12> kRules{{
    {"unknownReferences", IssueSeverity::Fatal, &SchemaValidator::unknownReferences},
    {"invalidRangeTypes", IssueSeverity::Fatal, &SchemaValidator::invalidRangeTypes},
    {"usedUndefinedDefaultRange", IssueSeverity::Fatal, &SchemaValidator::usedUndefinedDefaultRange},
    {"schemaIdClash", IssueSeverity::Fatal, &SchemaValidator::schemaIdClash},
    {"identifierAndKey", IssueSeverity::Error, &SchemaValidator::identifierAndKey},
    {"multipleTreeRoots", IssueSeverity::Error, &SchemaValidator::multipleTreeRoots},
    {"nonUniqueNames", IssueSeverity::Error, &SchemaValidator::nonUniqueNames},
    {"unknownPrefixes", IssueSeverity::Error, &SchemaValidator::unknownPrefixes},
    {"invalidUris", IssueSeverity::Error, &SchemaValidator::invalidUris},
    {"invalidSlotUsage", IssueSeverity::Warning, &SchemaValidator::invalidSlotUsage},
    {"undefinedDefaultRange", IssueSeverity::Warning, &SchemaValidator::undefinedDefaultRange},
    {"noTreeRoot", IssueSeverity::Warning, &SchemaValidator::noTreeRoot},
}};

}  // namespace

std::span<const SchemaValidator::Rule> SchemaValidator::rules() { return kRules; }

// The cell and the severity must belong together: the cell keeps what the first successful call
// computed, and later calls get that list whatever severity they pass.
const Issues& SchemaValidator::combined(const runtime::Lazy<Issues>& cell, IssueSeverity severity) const {
  return cell.get([&] {
    return concatenate(rules(), severity, [&](const Rule& rule) -> const Issues& { return (this->*rule.get)(); });
  });
}

const Issues& SchemaValidator::fatalProblems() const { return combined(fatal_, IssueSeverity::Fatal); }
const Issues& SchemaValidator::errors() const { return combined(errors_, IssueSeverity::Error); }
const Issues& SchemaValidator::warnings() const { return combined(warnings_, IssueSeverity::Warning); }

const Issues& SchemaValidator::lintProblems() const {
  return lint_.get([&] {
    // Errors and warnings go in as callables, not as lists, so that they need not be computed when
    // fatal problems already decide the result.
    return lintProblemsOf(
        fatalProblems(), [&]() -> const Issues& { return errors(); },
        [&]() -> const Issues& { return warnings(); });
  });
}

// The id is the root schema's even when the path comes from a finding in an imported schema.
IssueLocationImpl SchemaValidator::at(std::string path) const {
  return IssueLocationImpl{.jsonPointer = std::move(path), .schemaId = view_->root().id()};
}

IssueLocationImpl SchemaValidator::classLocation(std::string_view name) const {
  return at("/classes/" + std::string(name));
}

IssueLocationImpl SchemaValidator::rootLocation() const {
  return IssueLocationImpl{.schemaId = view_->root().id()};
}

// The structural pass and the fatal rules.

bool SchemaValidator::isDefaultRangeAllowed() const {
  return defaultRangeAllowed_.get([&] {
    // The type index is consulted only when the root gives no default_range; it covers the
    // imported schemas too.
    return view_->root().defaultRange().has_value() || view_->types().find("string") != nullptr;
  });
}

const ValidatorResult& SchemaValidator::macroResult() const {
  // rootContext asks isDefaultRangeAllowed first, so that answer must never come to depend on this
  // pass.
  return macroResult_.get([&] { return validateSchemas(*view_, rootContext()); });
}

const Issues& SchemaValidator::unknownReferences() const {
  return unknownReferences_.get([&] {
    Issues out;
    for (const UnknownReference& f : macroResult().unknownReferences()) {
      // A missing type named "string" gets its own kind of issue, which carries no reference
      // value.
      if (f.name == "string") {
        out.push_back(validation::UnknownStringReferenceImpl{.location = at(f.path)});
      } else {
        out.push_back(validation::UnknownReferenceImpl{.referenceValue = f.name, .location = at(f.path)});
      }
    }
    return out;
  });
}

const Issues& SchemaValidator::invalidRangeTypes() const {
  return invalidRangeTypes_.get([&] {
    Issues out;
    for (const InvalidRange& f : macroResult().invalidRanges()) {
      out.push_back(validation::InvalidRangeImpl{
          .actualType = f.kind, .rangeValue = f.name, .location = at(f.path)});
    }
    return out;
  });
}

const Issues& SchemaValidator::usedUndefinedDefaultRange() const {
  return usedUndefinedDefaultRange_.get([&] {
    Issues out;
    for (const InvalidDefaultRange& f : macroResult().invalidDefaultRanges())
      out.push_back(validation::InvalidDefaultRangeImpl{.location = at(f.path)});
    return out;
  });
}

// Only records that differ clash: the same document reached twice has one id and one content.
const Issues& SchemaValidator::schemaIdClash() const {
  return schemaIdClash_.get([&] {
    Issues out;
    // Pointers into the view's schema list avoid copying whole records; the list does not change
    // while they are in use.
    std::unordered_map<runtime::Uri, const metamodel::SchemaDefinitionImpl*> first;
    for (const auto& schema : view_->schemas()) {
      // try_emplace keeps the first schema of an id, and each later one is compared with that
      // first one, not with its neighbour. Contents A, B, A under one id give one issue; A, B, B
      // give two.
      auto [it, fresh] = first.try_emplace(schema.id(), &schema);
      // The issue carries the clashing id instead of the root's, since the clash may lie wholly
      // among imported schemas.
      if (!fresh && !(*it->second == schema))
        out.push_back(validation::SchemaIdClashImpl{.location = IssueLocationImpl{.schemaId = schema.id()}});
    }
    return out;
  });
}

// Looks only at whether a default could be resolved, not at whether a slot relies on one; the
// fatal usedUndefinedDefaultRange takes its cases from the structural findings.
const Issues& SchemaValidator::undefinedDefaultRange() const {
  return undefinedDefaultRange_.get([&] {
    Issues out;
    if (!isDefaultRangeAllowed()) out.push_back(validation::UndefinedDefaultRangeImpl{.location = rootLocation()});
    return out;
  });
}

}  // namespace zareva::schemaview
