#pragma once
// What the structural validator finds, and the result that carries it.
//
// Three kinds of finding, each a small immutable value with a path relative to the level that
// holds it: a name that no element carries (UnknownReference), a range naming an element that is
// no class, type or enum (InvalidRange), and a range left out where no default range exists
// (InvalidDefaultRange). A path is "" where the finding is made; every level above puts its
// segment in front: a document key, a list index or a map key, each followed by "/", unescaped.
//
// A ValidatorResult is a handle to three immutable lists. One result is shared by every check
// that finds nothing, `ValidatorResult::empty()`; it is the only result whose `isEmpty()` holds,
// and `sameAs` recognises it (copies of a result are the same result):
//
//   ValidatorResult r = ValidatorResult::empty() + found;   // equal to `found`, not the same
//   r.prependedPath("is_a/").prependedPath("0/");          // paths now begin "0/is_a/"
//   (r + ValidatorResult::empty()).sameAs(r);              // true
//
// Results, findings and contexts are immutable and may be shared between threads freely.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/never_destroyed.h"

namespace zareva::schemaview {

// A referenced name that is not an element of the schema view.
struct UnknownReference {
  static constexpr std::string_view kTypeName = "UnknownReference";
  std::string path;
  std::string name;
  std::array<const std::string*, 2> fields() const { return {&path, &name}; }
  friend bool operator==(const UnknownReference&, const UnknownReference&) = default;
};

// A range naming an element that a range may not name; `kind` is "SlotDefinition",
// "SubsetDefinition" or "???".
struct InvalidRange {
  static constexpr std::string_view kTypeName = "InvalidRange";
  std::string path;
  std::string name;
  std::string kind;
  std::array<const std::string*, 3> fields() const { return {&path, &name, &kind}; }
  friend bool operator==(const InvalidRange&, const InvalidRange&) = default;
};

// A range left out while the schema offers no default range.
struct InvalidDefaultRange {
  static constexpr std::string_view kTypeName = "InvalidDefaultRange";
  std::string path;
  std::array<const std::string*, 1> fields() const { return {&path}; }
  friend bool operator==(const InvalidDefaultRange&, const InvalidDefaultRange&) = default;
};

template <class F>
concept Finding = requires(const F& f) {
  F::kTypeName;
  f.fields();
};

// The fields by position, in declared order; n outside them fails with IndexOutOfRange.
template <Finding F>
constexpr std::size_t productArity() {
  return std::tuple_size_v<decltype(std::declval<const F&>().fields())>;
}
const std::string& productElement(const UnknownReference& f, std::int64_t n);
const std::string& productElement(const InvalidRange& f, std::int64_t n);
const std::string& productElement(const InvalidDefaultRange& f, std::int64_t n);

// The type name and the fields as written, "," between them: "InvalidRange(range/,s,SlotDefinition)".
std::string toString(const UnknownReference& f);
std::string toString(const InvalidRange& f);
std::string toString(const InvalidDefaultRange& f);
std::int32_t hashCode(const UnknownReference& f);
std::int32_t hashCode(const InvalidRange& f);
std::int32_t hashCode(const InvalidDefaultRange& f);

// The flags under which a value is checked. A walk starts outside range fields; only the `range`
// field of a slot definition, an anonymous slot expression or an enum binding is checked inside
// one.
class ValidatorContext {
 public:
  constexpr ValidatorContext(bool defaultRangeAllowed, bool inRangeField)
      : defaultRangeAllowed_(defaultRangeAllowed), inRangeField_(inRangeField) {}
  // An absent range may fall back on a default range.
  constexpr bool defaultRangeAllowed() const { return defaultRangeAllowed_; }
  // The value checked stands in a range field.
  constexpr bool inRangeField() const { return inRangeField_; }

 private:
  bool defaultRangeAllowed_;
  bool inRangeField_;
};

class ValidatorResult {
 public:
  // The shared result without findings.
  static const ValidatorResult& empty();

  // A new result (never the empty one), findings in the order given.
  ValidatorResult(std::vector<UnknownReference> unknownReferences,
                  std::vector<InvalidRange> invalidRanges,
                  std::vector<InvalidDefaultRange> invalidDefaultRanges);

  const std::vector<UnknownReference>& unknownReferences() const;
  const std::vector<InvalidRange>& invalidRanges() const;
  const std::vector<InvalidDefaultRange>& invalidDefaultRanges() const;
  bool isEmpty() const { return lists_ == nullptr; }
  // The same result, not merely an equal one.
  bool sameAs(const ValidatorResult& other) const { return lists_ == other.lists_; }

  // Every finding with `segment` put in front of its path; the empty result itself when empty.
  ValidatorResult prependedPath(std::string_view segment) const;

  // Equal lists and the same emptiness.
  friend bool operator==(const ValidatorResult& a, const ValidatorResult& b);

 private:
  struct Lists;
  ValidatorResult() = default;
  friend class runtime::NeverDestroyed<ValidatorResult>;
  // What the empty result reads as.
  static const Lists& noLists();
  std::shared_ptr<const Lists> lists_;
};

// `a` itself when `b` is empty; otherwise a new result with each of a's lists followed by b's.
ValidatorResult operator+(const ValidatorResult& a, const ValidatorResult& b);
// The summing step of the record walks: a + b.
inline ValidatorResult sumResults(const ValidatorResult& a, const ValidatorResult& b) { return a + b; }

std::string toString(const ValidatorResult& r);
std::int32_t hashCode(const ValidatorResult& r);

}  // namespace zareva::schemaview
