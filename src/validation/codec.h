#pragma once
// The validation report as a YAML node tree: one codec per issue kind, the union codec over
// them, and the field encoders they share. Nothing here decodes; reports are only written.
// Optional encoders give a null scalar for an absent value, but every caller tests a member
// first and leaves its key out, so a report never holds null for an absent member.
//
//   yaml::NodePtr node = issueCodec().encode(issue);   // one issue's mapping
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/uri.h"
#include "validation/issues.h"
#include "yaml/codec.h"
#include "yaml/node.h"

namespace zareva::validation {

// Field encoders. Texts get the str tag set, never resolved: "42" or "null" stay strings.
yaml::NodePtr encodeOptionalText(const std::optional<std::string>& value);
yaml::NodePtr encodeTextItem(const std::string& item);
yaml::NodePtr encodeTextList(const TextList& items);
// "FATAL", "ERROR" or "WARNING".
yaml::NodePtr encodeSeverity(IssueSeverity severity);
// Decimal text, tag resolved from it (always int).
yaml::NodePtr encodeInt(std::int32_t value);
yaml::NodePtr encodeOptionalInt(std::optional<std::int32_t> value);
yaml::NodePtr encodeOptionalUri(const std::optional<runtime::Uri>& value);
// Keys only for present members, in alphabetical order.
yaml::NodePtr encodeCodeRegion(const CodeRegionImpl& region);
yaml::NodePtr encodeOptionalCodeRegion(const std::optional<CodeRegionImpl>& region);
yaml::NodePtr encodeIssueLocation(const IssueLocationImpl& location);

// The codec of one issue kind: writes an issue of exactly that kind as a mapping whose keys are
// its fields in declared (alphabetical) order; absent details and message are left out. An issue
// of another kind is refused with InvalidArgument.
class IssueKindCodec final : public yaml::ZarevaYamlCodec<SchemaIssue> {
 public:
  explicit IssueKindCodec(IssueKind kind) : kind_(kind) {}
  IssueKind kind() const { return kind_; }
  yaml::NodePtr encode(const SchemaIssue& issue) const override;

 private:
  IssueKind kind_;
};

// The union codec: picks the kind's codec and returns its node unchanged.
class IssueCodec final : public yaml::ZarevaYamlCodec<SchemaIssue> {
 public:
  IssueCodec();
  yaml::NodePtr encode(const SchemaIssue& issue) const override;
  const IssueKindCodec& codecOf(IssueKind kind) const;

 private:
  std::array<IssueKindCodec, kIssueKindCount> codecs_;
};

// Built on first use, shared by all threads.
const IssueCodec& issueCodec();

yaml::NodePtr encodeIssueItem(const SchemaIssue& issue);
// One mapping per issue, in list order.
yaml::NodePtr encodeIssueList(const std::vector<SchemaIssue>& issues);

}  // namespace zareva::validation
