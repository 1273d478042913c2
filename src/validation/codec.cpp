/*
 * Turns a validation report into a tree of YAML nodes and hands that tree to the JSON utility,
 * which either writes it to a byte output or returns it as a string. Encoding runs from the report
 * down through its issue list, each issue and its location to scalars, and each step returns a
 * finished node that its caller places in a sequence or mapping. An issue goes through a shared
 * table of codecs indexed by its kind. Optional parts that are absent are left out of their
 * mapping by the callers, not written as null.
 */
#include "validation/codec.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "runtime/never_destroyed.h"
#include "yaml/json.h"
#include "yaml/resolve.h"

namespace zareva::validation {

namespace tags = yaml::tags;
using yaml::Node;
using yaml::NodePtr;

namespace {

NodePtr nullScalar() { return Node::scalar("", tags::kNull); }
// The str tag is set without resolving the text, so a message such as "123" or "true" stays a
// string.
NodePtr textScalar(std::string text) { return Node::scalar(std::move(text), tags::kStr); }
// Keys resolve like any plain text; every key written here resolves to str.
NodePtr key(std::string_view text) {
  return Node::scalar(std::string(text), yaml::resolvePlainScalar(text));
}

// An alternative of the variant that no overload here accepts stops the build, so a new field type
// needs its own encoding.
NodePtr encodeOwnField(const IssueFieldValue& value) {
  struct Visitor {
    NodePtr operator()(const Text& t) const { return textScalar(t); }
    NodePtr operator()(const NullableText& t) const { return encodeOptionalText(t); }
    NodePtr operator()(const TextList& list) const { return encodeTextList(list); }
    NodePtr operator()(const runtime::UriOrCurie& v) const { return textScalar(v.original()); }
  };
  return std::visit(Visitor{}, value);
}

template <std::size_t... I>
std::array<IssueKindCodec, kIssueKindCount> makeCodecs(std::index_sequence<I...>) {
  return {IssueKindCodec(static_cast<IssueKind>(I))...};
}

}  // namespace

NodePtr encodeOptionalText(const std::optional<std::string>& value) {
  return value ? textScalar(*value) : nullScalar();
}

NodePtr encodeTextItem(const std::string& item) { return textScalar(item); }

NodePtr encodeTextList(const TextList& items) {
  std::vector<NodePtr> nodes;
  nodes.reserve(items.size());
  for (const auto& item : items) nodes.push_back(encodeTextItem(item));
  return Node::sequence(std::move(nodes), tags::kSeq);
}

NodePtr encodeSeverity(IssueSeverity severity) {
  switch (severity) {
    case IssueSeverity::Fatal:
      return textScalar("FATAL");
    case IssueSeverity::Error:
      return textScalar("ERROR");
    case IssueSeverity::Warning:
      return textScalar("WARNING");
  }
  // Reached only by a value outside the three enumerators, which becomes null instead of failing.
  return nullScalar();
}

NodePtr encodeInt(std::int32_t value) {
  std::string text = std::to_string(value);
  // Resolved in its own statement because the next one moves the text away, and the order in which
  // call arguments are evaluated is not fixed.
  const std::string_view tag = yaml::resolvePlainScalar(text);
  return Node::scalar(std::move(text), tag);
}

NodePtr encodeOptionalInt(std::optional<std::int32_t> value) {
  return value ? encodeInt(*value) : nullScalar();
}

NodePtr encodeOptionalUri(const std::optional<runtime::Uri>& value) {
  return value ? textScalar(value->original()) : nullScalar();
}

NodePtr encodeCodeRegion(const CodeRegionImpl& region) {
  std::vector<yaml::Entry> entries;
  if (region.endColumn)
    entries.emplace_back(key("end_column"), encodeOptionalInt(region.endColumn));
  if (region.endLine) entries.emplace_back(key("end_line"), encodeOptionalInt(region.endLine));
  entries.emplace_back(key("start_column"), encodeInt(region.startColumn));
  entries.emplace_back(key("start_line"), encodeInt(region.startLine));
  return Node::mapping(std::move(entries), tags::kMap);
}

NodePtr encodeOptionalCodeRegion(const std::optional<CodeRegionImpl>& region) {
  return region ? encodeCodeRegion(*region) : nullScalar();
}

// With none of the three parts set the result is a mapping without entries, not null.
NodePtr encodeIssueLocation(const IssueLocationImpl& location) {
  std::vector<yaml::Entry> entries;
  if (location.codeRegion)
    entries.emplace_back(key("code_region"), encodeOptionalCodeRegion(location.codeRegion));
  if (location.jsonPointer)
    entries.emplace_back(key("json_pointer"), encodeOptionalText(location.jsonPointer));
  if (location.schemaId)
    entries.emplace_back(key("schema_id"), encodeOptionalUri(location.schemaId));
  return Node::mapping(std::move(entries), tags::kMap);
}

NodePtr IssueKindCodec::encode(const SchemaIssue& issue) const {
  // Dispatch by the issue's own kind picks the matching codec; this stops a direct call on the
  // wrong one before any field is read.
  if (issue.kind() != kind_)
    throw runtime::InvalidArgument("requirement failed: " + std::string(issue.info().typeName) +
                                   " is not a " + std::string(kindInfo(kind_).typeName));
  const IssueKindInfo& info = issue.info();
  std::vector<yaml::Entry> entries;
  // Keys in alphabetical order, which is every kind's declared field order.
  std::vector<std::pair<std::string_view, NodePtr>> fields;
  if (issue.details()) fields.emplace_back("details", encodeOptionalText(issue.details()));
  fields.emplace_back("issue_type", textScalar(std::string(info.name)));
  fields.emplace_back("location", encodeIssueLocation(issue.location()));
  if (issue.message()) fields.emplace_back("message", encodeOptionalText(issue.message()));
  fields.emplace_back("severity", encodeSeverity(info.severity));
  // Keys and values are paired by position, so the issue must hold its own fields in the order the
  // kind's info lists them, and no fewer.
  for (std::size_t i = 0; i < info.ownFields.size(); ++i)
    fields.emplace_back(info.ownFields[i].key, encodeOwnField(issue.ownFields()[i]));
  // Own fields were appended last and have to move in among the common ones: a key "expected"
  // would land between "details" and "issue_type".
  std::stable_sort(fields.begin(), fields.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  entries.reserve(fields.size());
  for (auto& [name, value] : fields) entries.emplace_back(key(name), std::move(value));
  return Node::mapping(std::move(entries), tags::kMap);
}

IssueCodec::IssueCodec() : codecs_(makeCodecs(std::make_index_sequence<kIssueKindCount>{})) {}

const IssueKindCodec& IssueCodec::codecOf(IssueKind kind) const {
  // The index is unchecked, so the kind must be below kIssueKindCount.
  return codecs_[static_cast<std::size_t>(kind)];
}

NodePtr IssueCodec::encode(const SchemaIssue& issue) const {
  return codecOf(issue.kind()).encode(issue);
}

const IssueCodec& issueCodec() {
  // Built on the first call, and only once even when several threads make that call together.
  static const runtime::NeverDestroyed<IssueCodec> kCodec;
  return *kCodec;
}

NodePtr encodeIssueItem(const SchemaIssue& issue) { return issueCodec().encode(issue); }

NodePtr encodeIssueList(const std::vector<SchemaIssue>& issues) {
  std::vector<NodePtr> nodes;
  nodes.reserve(issues.size());
  for (const auto& issue : issues) nodes.push_back(encodeIssueItem(issue));
  return Node::sequence(std::move(nodes), tags::kSeq);
}

NodePtr encodeValidationReport(const SchemaValidationReport& report) {
  std::vector<yaml::Entry> entries;
  // Added even when there are no issues, as an empty sequence, while the run id appears only when
  // set.
  entries.emplace_back(key("issues"), encodeIssueList(report.issues));
  if (report.validationRunId)
    entries.emplace_back(key("validation_run_id"), encodeOptionalText(*report.validationRunId));
  return Node::mapping(std::move(entries), tags::kMap);
}

void writeValidationReport(const SchemaValidationReport& report, text::ByteOutput& out) {
  // The whole tree is built before writing starts, and the temporary that owns it lives until the
  // call returns.
  yaml::JsonUtil::writeJson(*encodeValidationReport(report), out);
}

std::string validationReportJson(const SchemaValidationReport& report) {
  return yaml::JsonUtil::yamlToJson(*encodeValidationReport(report));
}

}  // namespace zareva::validation
