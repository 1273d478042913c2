#pragma once
// Schema issues: problems that loading or linting finds, as immutable values of seventeen kinds
// (issue_kinds.h), and the validation report that carries them out of the library.
//
// A creator builds the kind's record with `message` and `details` absent and converts it to the
// kind-independent `SchemaIssue`; whoever reports it calls `infer` for the completed copy.
// Issues, locations, regions and reports are immutable values, safe to share between threads.
//
//   SchemaIssue issue = SchemaImportErrorImpl{.importUri = "a.yaml", .reason = "no such file"};
//   SchemaIssue done = infer(issue);   // message "Cannot import schema 'a.yaml'"
//   auto parse = issue.as<SchemaParseErrorImpl>();   // std::nullopt: another kind
//
//   SchemaValidationReport report{.issues = {done}, .validationRunId = std::nullopt};
//   StringOutput out;  writeValidationReport(report, out);
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/uri.h"
#include "text/byte_output.h"
#include "validation/issue_kinds.h"
#include "yaml/node.h"

namespace zareva::validation {

using Text = std::string;
// A required text that may hold no text at all: the reason or parser message of a failure that
// supplied none. Messages insert it as "null"; the report writes it as JSON null.
using NullableText = std::optional<std::string>;
using TextList = std::vector<std::string>;

// Compared by value; text forms "Fatal", "Error", "Warning".
enum class IssueSeverity : std::uint8_t { Fatal, Error, Warning };
std::string_view toString(IssueSeverity severity);
std::int32_t hashCode(IssueSeverity severity);

// A line-and-column region of a schema text, counted from 1. Nothing is checked: the creator
// decides what the numbers mean. Fields in declared order:
//   CodeRegionImpl{.endColumn = 9, .endLine = 3, .startColumn = 5, .startLine = 3}
struct CodeRegionImpl {
  std::optional<std::int32_t> endColumn{};
  std::optional<std::int32_t> endLine{};
  std::int32_t startColumn = 0;
  std::int32_t startLine = 0;

  std::int32_t hashCode() const;
  std::string toString() const;
  friend bool operator==(const CodeRegionImpl&, const CodeRegionImpl&) = default;
};

// Where an issue lies; any of the three may be absent, all three absent included.
struct IssueLocationImpl {
  std::optional<CodeRegionImpl> codeRegion{};
  std::optional<std::string> jsonPointer{};
  std::optional<runtime::Uri> schemaId{};

  std::int32_t hashCode() const;
  std::string toString() const;
  friend bool operator==(const IssueLocationImpl&, const IssueLocationImpl&) = default;
};

#define ZAREVA_ISSUE_KIND_ENUM(Name, Severity, Own, messageTemplate, detailsTemplate) Name,
#define ZAREVA_ISSUE_FIELD_NONE(Type, member, key)
// The kinds, in alphabetical order of their names.
enum class IssueKind : std::uint8_t {
  ZAREVA_ISSUE_KINDS(ZAREVA_ISSUE_KIND_ENUM, ZAREVA_ISSUE_FIELD_NONE)
};
#undef ZAREVA_ISSUE_KIND_ENUM
#undef ZAREVA_ISSUE_FIELD_NONE

inline constexpr std::size_t kIssueKindCount =
    static_cast<std::size_t>(IssueKind::UnknownStringReference) + 1;

// The value of one own field; the alternatives are the field types of the kind table.
using IssueFieldValue = std::variant<Text, NullableText, TextList, runtime::UriOrCurie>;

// What the kind table says of one own field and of one kind.
struct IssueFieldInfo {
  std::size_t type = 0;  // index of the alternative in IssueFieldValue
  std::string_view member;
  std::string_view key;
};
struct IssueKindInfo {
  IssueKind kind;
  std::string_view name;      // the issue_type text
  std::string_view typeName;  // the record type's name, name + "Impl"
  IssueSeverity severity;
  std::vector<IssueFieldInfo> ownFields;  // declared order
  std::string_view messageTemplate;
  std::string_view detailsTemplate;  // empty: details are not computed
};
const IssueKindInfo& kindInfo(IssueKind kind);

// Any issue of any kind. Equality: same kind and all fields equal (message and details
// included); hash and text form over the kind's fields in declared (alphabetical) order.
class SchemaIssue {
 public:
  // `own` must match the kind's own fields in number and type (InvalidArgument otherwise).
  // The kind's records convert to SchemaIssue; this is for code that works over all kinds.
  static SchemaIssue make(IssueKind kind, std::vector<IssueFieldValue> own,
                          IssueLocationImpl location, std::optional<std::string> details,
                          std::optional<std::string> message);

  IssueKind kind() const;
  const IssueKindInfo& info() const { return kindInfo(kind()); }
  std::string_view issueType() const { return info().name; }
  IssueSeverity severity() const { return info().severity; }
  bool isFatal() const { return severity() == IssueSeverity::Fatal; }
  const IssueLocationImpl& location() const;
  const std::optional<std::string>& details() const;
  const std::optional<std::string>& message() const;
  // Own fields in the kind's declared order (see `info().ownFields`).
  const std::vector<IssueFieldValue>& ownFields() const;

  // The record of kind R, or nothing for an issue of another kind.
  template <class R>
  std::optional<R> as() const {
    if (kind() != R::kKind) return std::nullopt;
    return R::from(*this);
  }

  // The completed copy; see `infer` below.
  SchemaIssue infer() const;

  std::int32_t hashCode() const;
  std::string toString() const;
  friend bool operator==(const SchemaIssue& a, const SchemaIssue& b);

 private:
  struct Data;
  explicit SchemaIssue(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// The copy with `message` (and `details` where the kind has a details template, computed first)
// filled from the kind's templates. A present text must equal the computed one; a template's
// {json_pointer} or {schema_id} needs that location field. Failures are
// runtime::InferenceException with the texts of runtime/inference.h; the first one ends it.
// Inferring a completed issue gives an equal issue.
SchemaIssue infer(const SchemaIssue& issue);

// Expands a field sequence "(T, m, k)(T, m, k)..." through the A/B pair named first; the pair
// leaves its own name behind, which the paste turns into the empty *_END.
#define ZAREVA_ISSUE_SEQ(...) ZAREVA_ISSUE_SEQ_I(__VA_ARGS__)
#define ZAREVA_ISSUE_SEQ_I(...) __VA_ARGS__##_END
#define ZAREVA_ISSUE_FIELD_TUPLE(Type, member, key) (Type, member, key)
#define ZAREVA_ISSUE_MEMBERS_A(Type, member, key) \
  Type member;                                    \
  ZAREVA_ISSUE_MEMBERS_B
#define ZAREVA_ISSUE_MEMBERS_B(Type, member, key) \
  Type member;                                    \
  ZAREVA_ISSUE_MEMBERS_A
#define ZAREVA_ISSUE_MEMBERS_A_END
#define ZAREVA_ISSUE_MEMBERS_B_END
#define ZAREVA_ISSUE_VALUES_A(Type, member, key) \
  IssueFieldValue(std::in_place_type<Type>, member), ZAREVA_ISSUE_VALUES_B
#define ZAREVA_ISSUE_VALUES_B(Type, member, key) \
  IssueFieldValue(std::in_place_type<Type>, member), ZAREVA_ISSUE_VALUES_A
#define ZAREVA_ISSUE_VALUES_A_END
#define ZAREVA_ISSUE_VALUES_B_END
#define ZAREVA_ISSUE_READS_A(Type, member, key) std::get<Type>(own[i++]), ZAREVA_ISSUE_READS_B
#define ZAREVA_ISSUE_READS_B(Type, member, key) std::get<Type>(own[i++]), ZAREVA_ISSUE_READS_A
#define ZAREVA_ISSUE_READS_A_END
#define ZAREVA_ISSUE_READS_B_END

// The kind records. Own fields first, in declared order, then location, details and message; a
// record converts to SchemaIssue and back (`SchemaIssue::as`).
#define ZAREVA_ISSUE_RECORD(Name, Severity, Own, messageTemplate, detailsTemplate)             \
  struct Name##Impl {                                                                          \
    static constexpr IssueKind kKind = IssueKind::Name;                                        \
    ZAREVA_ISSUE_SEQ(ZAREVA_ISSUE_MEMBERS_A Own)                                               \
    IssueLocationImpl location{};                                                              \
    std::optional<std::string> details{};                                                      \
    std::optional<std::string> message{};                                                      \
                                                                                               \
    operator SchemaIssue() const { /* NOLINT(google-explicit-constructor) */                   \
      return SchemaIssue::make(kKind, {ZAREVA_ISSUE_SEQ(ZAREVA_ISSUE_VALUES_A Own)}, location, \
                               details, message);                                              \
    }                                                                                          \
    /* `issue` must be of this kind (see SchemaIssue::as). */                                  \
    static Name##Impl from(const SchemaIssue& issue) {                                         \
      [[maybe_unused]] const auto& own = issue.ownFields();                                    \
      [[maybe_unused]] std::size_t i = 0;                                                      \
      return Name##Impl{ZAREVA_ISSUE_SEQ(ZAREVA_ISSUE_READS_A Own) issue.location(),           \
                        issue.details(), issue.message()};                                     \
    }                                                                                          \
    Name##Impl infer() const { return from(SchemaIssue(*this).infer()); }                      \
    friend bool operator==(const Name##Impl&, const Name##Impl&) = default;                    \
  };

ZAREVA_ISSUE_KINDS(ZAREVA_ISSUE_RECORD, ZAREVA_ISSUE_FIELD_TUPLE)

#undef ZAREVA_ISSUE_RECORD

// The load issues, as the loader makes them (message and details absent).
inline SchemaIssue schemaImportError(std::string importUri, NullableText reason) {
  return SchemaImportErrorImpl{.importUri = std::move(importUri), .reason = std::move(reason)};
}
inline SchemaIssue schemaParseError(NullableText parserMessage, std::string sourceUri,
                                    std::optional<CodeRegionImpl> codeRegion) {
  return SchemaParseErrorImpl{.parserMessage = std::move(parserMessage),
                              .sourceUri = std::move(sourceUri),
                              .location = {.codeRegion = std::move(codeRegion)}};
}
inline SchemaIssue unexpectedError(std::string reason) {
  return UnexpectedErrorImpl{.reason = std::move(reason)};
}

// The issues of one load or lint in their order, and the run id: absent (outer) leaves the key
// "validation_run_id" out; present without text (inner absent) writes it as JSON null.
struct SchemaValidationReport {
  std::vector<SchemaIssue> issues{};
  std::optional<std::optional<std::string>> validationRunId{};

  friend bool operator==(const SchemaValidationReport&, const SchemaValidationReport&) = default;
};

// The report's node tree: "issues" (one mapping per issue, keys in alphabetical order, absent
// message and details left out), then "validation_run_id" when present.
yaml::NodePtr encodeValidationReport(const SchemaValidationReport& report);
// The report as JSON with indentation 2 into `out` (no flush); failures of `out` pass through.
void writeValidationReport(const SchemaValidationReport& report, text::ByteOutput& out);
// The text that writeValidationReport writes.
std::string validationReportJson(const SchemaValidationReport& report);

}  // namespace zareva::validation

template <>
struct std::hash<zareva::validation::SchemaIssue> {
  std::size_t operator()(const zareva::validation::SchemaIssue& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
