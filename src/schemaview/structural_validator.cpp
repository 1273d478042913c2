#include "schemaview/structural_validator.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zareva::schemaview {

namespace {

using namespace metamodel;

// One walk: the path down to the value being checked, as a stack of segments, and the findings
// so far, each made with its full path once.
class Walk {
 public:
  Walk(const SchemaView& view, bool defaultRangeAllowed)
      : view_(view), defaultRangeAllowed_(defaultRangeAllowed) {}

  // A document key or a map key; the text must outlive the segment.
  void enter(std::string_view key) { segments_.push_back({key, kKey}); }
  void enterIndex(std::size_t index) { segments_.push_back({{}, index}); }
  void leave() { segments_.pop_back(); }

  // An optional value that is absent.
  void absent(bool inRangeField) {
    if (inRangeField && !defaultRangeAllowed_) missingRanges_.push_back({path()});
  }
  void reference(std::string_view name, bool inRangeField);

  ValidatorResult result() && {
    if (unknown_.empty() && invalid_.empty() && missingRanges_.empty()) return ValidatorResult::empty();
    return ValidatorResult(std::move(unknown_), std::move(invalid_), std::move(missingRanges_));
  }

 private:
  static constexpr std::size_t kKey = std::numeric_limits<std::size_t>::max();
  struct Segment {
    std::string_view key;
    std::size_t index;  // kKey for a key
  };

  std::string path() const;

  const SchemaView& view_;
  const NameIndex<ElementView>* elements_ = nullptr;  // looked up on the first reference
  const bool defaultRangeAllowed_;
  std::vector<Segment> segments_;
  std::vector<UnknownReference> unknown_;
  std::vector<InvalidRange> invalid_;
  std::vector<InvalidDefaultRange> missingRanges_;
};

std::string Walk::path() const {
  std::string out;
  for (const Segment& s : segments_) {
    if (s.index == kKey) {
      out += s.key;
    } else {
      char digits[std::numeric_limits<std::size_t>::digits10 + 1];
      out.append(digits, std::to_chars(digits, std::end(digits), s.index).ptr);
    }
    out += '/';
  }
  return out;
}

// What a range may not name, by the kind of the element found; null for a class, type or enum.
const char* forbiddenRangeKind(const ElementView& element) {
  const std::string_view kind = element.elementType();
  if (kind == "class" || kind == "type" || kind == "enum") return nullptr;
  if (kind == "slot") return "SlotDefinition";
  if (kind == "subset") return "SubsetDefinition";
  return "???";
}

void Walk::reference(std::string_view name, bool inRangeField) {
  if (elements_ == nullptr) elements_ = &view_.elements();
  const ElementView* element = elements_->find(name);
  if (element == nullptr) {
    unknown_.push_back({path(), std::string(name)});
  } else if (inRangeField) {
    if (const char* kind = forbiddenRangeKind(*element))
      invalid_.push_back({path(), std::string(name), kind});
  }
}

// --- which values are never visited: nothing in them can ever be a finding ---

template <class T, class... Ts>
inline constexpr bool kOneOf = (std::is_same_v<T, Ts> || ...);

// Keyed records that hold only plain values, nested to any depth.
template <class R>
inline constexpr bool kPlainRecord =
    kOneOf<R, AltDescriptionImpl, AnnotationImpl, ExtensionImpl, LocalNameImpl, PrefixImpl, SettingImpl>;

// A value that gives nothing under any context: a flag, a required leaf value, a list of plain
// elements (references to permissible values are never looked up), a map of plain records.
// An optional value can give something: absent, inside a range field.
template <class T>
inline constexpr bool kPlainValue = kOneOf<T, bool, Text, Uri, UriOrCurie, ZarevaAny>;
template <class T>
inline constexpr bool kPlainValue<List<T>> = kOneOf<T, Text, Uri, UriOrCurie, Ref<ref::PermissibleValue>>;
template <class R>
inline constexpr bool kPlainValue<KeyedMap<R>> = kPlainRecord<R>;

template <Record R>
constexpr bool holdsPlainValuesOnly() {
  bool plain = true;
  R::forEachFieldType([&]<class T, std::size_t I>() { plain = plain && kPlainValue<T>; });
  return plain;
}
static_assert(holdsPlainValuesOnly<AltDescriptionImpl>() && holdsPlainValuesOnly<AnnotationImpl>() &&
              holdsPlainValuesOnly<ExtensionImpl>() && holdsPlainValuesOnly<LocalNameImpl>() &&
              holdsPlainValuesOnly<PrefixImpl>() && holdsPlainValuesOnly<SettingImpl>());

// --- the rule of each kind of field value; every other kind is plain ---

template <Record R>
void walkRecord(const R& record, Walk& w, bool inRangeField);

template <class T>
void check(const Opt<T>& value, Walk& w, bool inRangeField) {
  if (!value) w.absent(inRangeField);
}

template <class Kind>
void check(const Opt<Ref<Kind>>& value, Walk& w, bool inRangeField) {
  if (!value)
    w.absent(inRangeField);
  else if constexpr (!std::is_same_v<Kind, ref::PermissibleValue>)
    w.reference(value->name(), inRangeField);
}

template <Record R>
void check(const Nested<R>& value, Walk& w, bool inRangeField) {
  if (!value)
    w.absent(inRangeField);
  else
    walkRecord(*value, w, inRangeField);
}

template <Record R>
void check(const List<R>& list, Walk& w, bool inRangeField) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    w.enterIndex(i);
    walkRecord(list[i], w, inRangeField);
    w.leave();
  }
}

template <class Kind>
void check(const List<Ref<Kind>>& list, Walk& w, bool inRangeField) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    w.enterIndex(i);
    w.reference(list[i].name(), inRangeField);
    w.leave();
  }
}

template <Record R>
void check(const KeyedMap<R>& map, Walk& w, bool inRangeField) {
  for (const auto& [key, record] : map) {
    w.enter(key);
    walkRecord(record, w, inRangeField);
    w.leave();
  }
}

// --- one record: its checked fields in declared order, through a table built at compile time,
// so that a level of nesting costs a small frame whatever the record ---

template <Record R>
using FieldCheck = void (*)(const R&, std::size_t field, Walk&, bool inRangeField);

template <Record R, class T>
void checkField(const R& record, std::size_t field, Walk& w, bool inRangeField) {
  w.enter(R::kFields[field].key);
  check(record.template get<T>(field), w, inRangeField);
  w.leave();
}

template <Record R>
struct Plan {
  std::array<FieldCheck<R>, metamodel::productArity<R>()> checks{};
  std::array<std::uint64_t, R::kWords> checked{};
  std::array<std::uint64_t, R::kWords> rangeField{};  // checked inside a range field, also when absent

  constexpr Plan() {
    R::forEachFieldType([&]<class T, std::size_t I>() {
      if constexpr (!kPlainValue<T>) {
        checks[I] = &checkField<R, T>;
        checked[I / 64] |= std::uint64_t{1} << (I % 64);
        if (R::kFields[I].key == "range") rangeField[I / 64] |= std::uint64_t{1} << (I % 64);
      }
    });
  }
};

template <Record R>
inline constexpr Plan<R> kPlan{};

// Outside range fields an absent value gives nothing, so only the fields set are visited.
template <Record R>
[[gnu::noinline]] void walkRecord(const R& record, Walk& w, bool inRangeField) {
  const Plan<R>& plan = kPlan<R>;
  const detail::Body* body = record.body();
  for (std::size_t word = 0; word < R::kWords; ++word) {
    std::uint64_t fields = plan.checked[word];
    if (!inRangeField) fields &= (body ? detail::bitsOf(body)[word] : 0) | plan.rangeField[word];
    for (; fields != 0; fields &= fields - 1) {
      const std::size_t bit = static_cast<std::size_t>(std::countr_zero(fields));
      const bool range = ((plan.rangeField[word] >> bit) & 1U) != 0;
      plan.checks[word * 64 + bit](record, word * 64 + bit, w, inRangeField || range);
    }
  }
}

}  // namespace

ValidatorResult validateReference(std::string_view name, const SchemaView& view, ValidatorContext context) {
  Walk w(view, context.defaultRangeAllowed());
  w.reference(name, context.inRangeField());
  return std::move(w).result();
}

template <Record R>
ValidatorResult walk(const R& record, const SchemaView& view, ValidatorContext context) {
  Walk w(view, context.defaultRangeAllowed());
  walkRecord(record, w, context.inRangeField());
  return std::move(w).result();
}

#define ZAREVA_DEFINE_WALK(Type, FIELDS) \
  template ValidatorResult walk<Type>(const Type&, const SchemaView&, ValidatorContext);
ZAREVA_RECORD_TYPES(ZAREVA_DEFINE_WALK)
#undef ZAREVA_DEFINE_WALK

ValidatorResult validateSchemas(const SchemaView& view, ValidatorContext context) {
  Walk w(view, context.defaultRangeAllowed());
  w.enter("");  // the whole document: "/"
  for (const SchemaDefinitionImpl& schema : view.schemas()) walkRecord(schema, w, context.inRangeField());
  w.leave();
  return std::move(w).result();
}

}  // namespace zareva::schemaview
