/*
 * Gives schema issues their runtime behaviour from the one kind table, which is expanded here into
 * `IssueKindInfo` rows indexed by the kind's number. An issue enters through `SchemaIssue::make`,
 * which checks its own fields against the kind's row and then freezes everything in one shared
 * constant `Data`. Hash and text form walk a per-kind field order that is worked out once from the
 * same table. `infer` fills the row's templates from the issue's own fields and location, then
 * goes back through `make` for the completed copy. Both tables are function-local statics, so the
 * field order can be built from the kind table whatever is called first.
 */
#include "validation/issues.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/failure.h"
#include "runtime/hash.h"
#include "runtime/inference.h"
#include "runtime/never_destroyed.h"
#include "runtime/product_rules.h"
#include "runtime/stringify.h"

namespace zareva::validation {

namespace {

template <class T, std::size_t I = 0>
constexpr std::size_t alternativeIndex() {
  // Has to be `if constexpr`: the branch not taken is not instantiated, which ends the recursion
  // at the match.
  if constexpr (std::is_same_v<T, std::variant_alternative_t<I, IssueFieldValue>>)
    return I;
  else
    return alternativeIndex<T, I + 1>();
}

// The comma at the end of each expansion separates the entries, because the table puts its FIELD
// and KIND uses side by side with nothing between them. A kind without own fields expands to an
// empty list.
#define ZAREVA_ISSUE_FIELD_INFO(Type, member, key) \
  IssueFieldInfo{alternativeIndex<Type>(), #member, key},
#define ZAREVA_ISSUE_KIND_INFO(Name, Severity, Own, messageTemplate, detailsTemplate)      \
  IssueKindInfo{IssueKind::Name, #Name,           #Name "Impl",   IssueSeverity::Severity, \
                {Own},           messageTemplate, detailsTemplate},

// Row n describes the kind with enum value n, because the enum and these rows expand the same
// macro in the same order. `kindInfo` relies on that when it indexes by kind.
const std::vector<IssueKindInfo>& kindTable() {
  static const runtime::NeverDestroyed<std::vector<IssueKindInfo>> kTable(std::vector<IssueKindInfo>{
      ZAREVA_ISSUE_KINDS(ZAREVA_ISSUE_KIND_INFO, ZAREVA_ISSUE_FIELD_INFO)});
  return *kTable;
}

#undef ZAREVA_ISSUE_KIND_INFO
#undef ZAREVA_ISSUE_FIELD_INFO

std::int32_t optionalTextHash(const std::optional<std::string>& v) {
  return runtime::optionHash(v ? std::optional(runtime::textHash(*v)) : std::nullopt);
}

void appendOptional(std::string& out, const std::optional<std::string>& v) {
  runtime::appendOption(out, v.has_value(), [&] { out += *v; });
}

// The overload is chosen by the alternative held, so a NullableText goes through the option hash
// even when it has text. An alternative that no overload accepts would not compile.
std::int32_t fieldValueHash(const IssueFieldValue& value) {
  struct Visitor {
    std::int32_t operator()(const Text& t) const { return runtime::textHash(t); }
    std::int32_t operator()(const NullableText& t) const { return optionalTextHash(t); }
    std::int32_t operator()(const TextList& list) const {
      runtime::SeqHash h;
      for (const auto& t : list) h.mix(runtime::textHash(t));
      return h.finish();
    }
    std::int32_t operator()(const runtime::UriOrCurie& v) const { return v.hashCode(); }
  };
  return std::visit(Visitor{}, value);
}

// An absent NullableText is written as the bare word null, unlike absent details or message, which
// go through `appendOption`.
void appendFieldValue(std::string& out, const IssueFieldValue& value) {
  struct Visitor {
    std::string& out;
    void operator()(const Text& t) const { out += t; }
    void operator()(const NullableText& t) const { out += t ? *t : std::string("null"); }
    void operator()(const TextList& list) const {
      runtime::appendList(out, list, [&](const std::string& t) { out += t; });
    }
    void operator()(const runtime::UriOrCurie& v) const { out += v.toString(); }
  };
  std::visit(Visitor{out}, value);
}

// The fields of a kind in declared order: the five common ones and the own ones, by key.
enum class Common { Details, IssueType, Location, Message, Severity, Own };
struct FieldSlot {
  Common which;
  std::size_t own;  // index into the own fields when which == Own
  std::string_view key;
};

// Merges the five common keys with the kind's own keys and sorts by key, once for all kinds.
// InvalidRange gets actual_type, details, issue_type, location, message, range_value, severity.
// Hash and text form both follow this order, so a renamed key can change both.
const std::vector<FieldSlot>& declaredOrder(IssueKind kind) {
  static const runtime::NeverDestroyed<std::array<std::vector<FieldSlot>, kIssueKindCount>> kOrders([] {
    std::array<std::vector<FieldSlot>, kIssueKindCount> orders;
    for (const IssueKindInfo& info : kindTable()) {
      auto& order = orders[static_cast<std::size_t>(info.kind)];
      order = {{Common::Details, 0, "details"},
               {Common::IssueType, 0, "issue_type"},
               {Common::Location, 0, "location"},
               {Common::Message, 0, "message"},
               {Common::Severity, 0, "severity"}};
      // Keeps the field's index from before the sort, since `ownFields()` stays in table order:
      // range_value ends up sixth in the order above but still reads own value 1.
      for (std::size_t i = 0; i < info.ownFields.size(); ++i)
        order.push_back({Common::Own, i, info.ownFields[i].key});
      std::stable_sort(order.begin(), order.end(),
                       [](const FieldSlot& a, const FieldSlot& b) { return a.key < b.key; });
    }
    return orders;
  }());
  return (*kOrders)[static_cast<std::size_t>(kind)];
}

}  // namespace

std::string_view toString(IssueSeverity severity) {
  switch (severity) {
    case IssueSeverity::Fatal:
      return "Fatal";
    case IssueSeverity::Error:
      return "Error";
    case IssueSeverity::Warning:
      return "Warning";
  }
  // Reached only by a value cast from outside the three enumerators; without it such a call would
  // run off the end of the function.
  return "Fatal";
}

// Hashes the name rather than the number, so reordering the enumerators leaves the hash unchanged.
std::int32_t hashCode(IssueSeverity severity) { return runtime::textHash(toString(severity)); }

// The number given to `finish` is the count of mixed fields. A new member needs its own `mix`
// here, a higher count and a place in `toString`.
std::int32_t CodeRegionImpl::hashCode() const {
  return runtime::ProductHash("CodeRegionImpl")
      .mix(runtime::optionHash(endColumn))
      .mix(runtime::optionHash(endLine))
      .mix(startColumn)
      .mix(startLine)
      .finish(4);
}

std::string CodeRegionImpl::toString() const {
  std::string out = "CodeRegionImpl(";
  for (const auto& v : {endColumn, endLine}) {
    runtime::appendOption(out, v.has_value(), [&] { out += std::to_string(*v); });
    out += ',';
  }
  return out + std::to_string(startColumn) + "," + std::to_string(startLine) + ")";
}

std::int32_t IssueLocationImpl::hashCode() const {
  return runtime::ProductHash("IssueLocationImpl")
      .mix(runtime::optionHash(codeRegion ? std::optional(codeRegion->hashCode()) : std::nullopt))
      .mix(optionalTextHash(jsonPointer))
      .mix(runtime::optionHash(schemaId ? std::optional(schemaId->hashCode()) : std::nullopt))
      .finish(3);
}

std::string IssueLocationImpl::toString() const {
  std::string out = "IssueLocationImpl(";
  runtime::appendOption(out, codeRegion.has_value(), [&] { out += codeRegion->toString(); });
  out += ',';
  appendOptional(out, jsonPointer);
  out += ',';
  runtime::appendOption(out, schemaId.has_value(), [&] { out += schemaId->toString(); });
  out += ')';
  return out;
}

// `kind` must be a real enumerator, as the index is not checked here.
const IssueKindInfo& kindInfo(IssueKind kind) {
  return kindTable()[static_cast<std::size_t>(kind)];
}

// Constant once built, so copies of an issue share it by pointer. `own[i]` belongs to
// `info().ownFields[i]`.
struct SchemaIssue::Data {
  IssueKind kind;
  std::vector<IssueFieldValue> own;
  IssueLocationImpl location;
  std::optional<std::string> details;
  std::optional<std::string> message;
};

SchemaIssue SchemaIssue::make(IssueKind kind, std::vector<IssueFieldValue> own,
                              IssueLocationImpl location, std::optional<std::string> details,
                              std::optional<std::string> message) {
  // Must come before `kindInfo`, which would index past the table for such a value.
  if (static_cast<std::size_t>(kind) >= kIssueKindCount)
    throw runtime::InvalidArgument("requirement failed: unknown issue kind");
  const IssueKindInfo& info = kindInfo(kind);
  // A wrong count leaves `fits` false and skips the loop, so neither list is read past its end.
  // Types are compared by variant index, not by content: the `reason` of UnexpectedError must be a
  // NullableText (index 1), and a plain Text (index 0) is refused even though it holds a string.
  bool fits = own.size() == info.ownFields.size();
  for (std::size_t i = 0; fits && i < own.size(); ++i)
    fits = own[i].index() == info.ownFields[i].type;
  if (!fits)
    throw runtime::InvalidArgument("requirement failed: fields do not match the issue kind " +
                                   std::string(info.name));
  return SchemaIssue(std::make_shared<const Data>(
      Data{kind, std::move(own), std::move(location), std::move(details), std::move(message)}));
}

IssueKind SchemaIssue::kind() const { return data_->kind; }
const IssueLocationImpl& SchemaIssue::location() const { return data_->location; }
const std::optional<std::string>& SchemaIssue::details() const { return data_->details; }
const std::optional<std::string>& SchemaIssue::message() const { return data_->message; }
const std::vector<IssueFieldValue>& SchemaIssue::ownFields() const { return data_->own; }

bool operator==(const SchemaIssue& a, const SchemaIssue& b) {
  // Copies of one issue share their data, so they compare equal without looking at the fields.
  if (a.data_ == b.data_) return true;
  const auto& x = *a.data_;
  const auto& y = *b.data_;
  return x.kind == y.kind && x.own == y.own && x.location == y.location && x.details == y.details &&
         x.message == y.message;
}

// Seeded with the record's type name and mixed in declared order. Issue type and severity take
// part although the kind already fixes them. The final count is five plus the own fields, so 7 for
// InvalidRange.
std::int32_t SchemaIssue::hashCode() const {
  const IssueKindInfo& kind = info();
  runtime::ProductHash h(kind.typeName);
  const auto& order = declaredOrder(kind.kind);
  for (const FieldSlot& slot : order) {
    switch (slot.which) {
      case Common::Details:
        h.mix(optionalTextHash(details()));
        break;
      case Common::IssueType:
        h.mix(runtime::textHash(kind.name));
        break;
      case Common::Location:
        h.mix(location().hashCode());
        break;
      case Common::Message:
        h.mix(optionalTextHash(message()));
        break;
      case Common::Severity:
        // The qualifier is needed because the member `hashCode` hides the free function inside the
        // class; `toString` and `infer` below need it for the same reason.
        h.mix(validation::hashCode(kind.severity));
        break;
      case Common::Own:
        h.mix(fieldValueHash(ownFields()[slot.own]));
        break;
    }
  }
  return h.finish(static_cast<std::uint32_t>(order.size()));
}

// Writes values only, without keys, so a reader has to know the kind's declared order to tell them
// apart.
std::string SchemaIssue::toString() const {
  const IssueKindInfo& kind = info();
  std::string out(kind.typeName);
  out += '(';
  bool first = true;
  for (const FieldSlot& slot : declaredOrder(kind.kind)) {
    if (!first) out += ',';
    first = false;
    switch (slot.which) {
      case Common::Details:
        appendOptional(out, details());
        break;
      case Common::IssueType:
        out += kind.name;
        break;
      case Common::Location:
        out += location().toString();
        break;
      case Common::Message:
        appendOptional(out, message());
        break;
      case Common::Severity:
        out += validation::toString(kind.severity);
        break;
      case Common::Own:
        appendFieldValue(out, ownFields()[slot.own]);
        break;
    }
  }
  out += ')';
  return out;
}

namespace {

// One placeholder's text: an own field by its key, or a location field read as an inference
// input (absent: InferenceException).
std::string placeholderText(const SchemaIssue& issue, std::string_view key) {
  const IssueKindInfo& info = issue.info();
  // Own fields are tried before the location, so an own field keyed json_pointer or schema_id
  // would take precedence over the location's.
  for (std::size_t i = 0; i < info.ownFields.size(); ++i) {
    if (info.ownFields[i].key != key) continue;
    struct Visitor {
      std::string operator()(const Text& t) const { return t; }
      std::string operator()(const NullableText& t) const { return t ? *t : "null"; }
      std::string operator()(const TextList& list) const {
        return runtime::seqStringify(runtime::Stringify<>::forText()).stringify(list);
      }
      std::string operator()(const runtime::UriOrCurie& v) const {
        return runtime::Stringify<>::forUriOrCurie().stringify(v);
      }
    };
    return std::visit(Visitor{}, issue.ownFields()[i]);
  }
  if (key == "json_pointer")
    return runtime::inferenceInput("location.json_pointer", issue.location().jsonPointer);
  if (key == "schema_id")
    return runtime::inferenceInput("location.schema_id", issue.location().schemaId).original();
  // A template naming an unknown key is noticed only here, when an issue of that kind is inferred,
  // not when the table is built.
  throw runtime::InvalidArgument("requirement failed: no field '" + std::string(key) + "' in " +
                                 std::string(info.name));
}

// Copies literal text and replaces each {key} in one pass. In "Invalid range '{range_value}' at
// {json_pointer}" the first brace is at 15 and its partner at 27, so 15 characters are copied, the
// 11-character key is looked up and scanning resumes at 28. Inserted values are not scanned again,
// so braces inside them stay as they are.
std::string fillTemplate(const SchemaIssue& issue, std::string_view tmpl) {
  std::string out;
  std::size_t pos = 0;
  while (pos < tmpl.size()) {
    const std::size_t open = tmpl.find('{', pos);
    if (open == std::string_view::npos) break;
    // Each '{' in a template needs a '}' after it, as the result is used untested; there is no
    // escape for a literal brace.
    const std::size_t close = tmpl.find('}', open);
    out.append(tmpl.substr(pos, open - pos));
    out += placeholderText(issue, tmpl.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
  if (pos < tmpl.size()) out.append(tmpl.substr(pos));
  return out;
}

}  // namespace

SchemaIssue infer(const SchemaIssue& issue) {
  const IssueKindInfo& info = issue.info();
  // Starts from the present details, so a kind without a details template keeps whatever its
  // creator supplied.
  std::optional<std::string> details = issue.details();
  // The template is filled even when details are already present, so a location field it names is
  // required in that case too. With an absent reason, a SchemaImportError for a.yaml gets "Cannot
  // import schema 'a.yaml': null".
  if (!info.detailsTemplate.empty())
    details = runtime::inferOptional("details", issue.details(),
                                     fillTemplate(issue, info.detailsTemplate));
  std::optional<std::string> message =
      runtime::inferOptional("message", issue.message(), fillTemplate(issue, info.messageTemplate));
  // Nothing was added, so the same shared data is handed back instead of a new copy; an already
  // completed issue takes this path.
  if (details == issue.details() && message == issue.message()) return issue;
  return SchemaIssue::make(issue.kind(), issue.ownFields(), issue.location(), std::move(details),
                           std::move(message));
}

SchemaIssue SchemaIssue::infer() const { return validation::infer(*this); }

}  // namespace zareva::validation
