/*
 * Implements the three kinds of finding and the shared handle that carries lists of them. The
 * templates work on any finding through its fields() and kTypeName, and the public overloads
 * forward to them. A result with a null pointer is the empty one; its accessors read from one
 * static set of empty lists, so callers need no null check. Lists are not changed once built:
 * prefixing a path or adding two results builds new lists, or returns an existing handle when
 * there is nothing to add.
 */
#include "schemaview/validator_result.h"

#include <utility>

#include "runtime/failure.h"
#include "runtime/hash.h"
#include "runtime/never_destroyed.h"
#include "runtime/product_rules.h"

namespace zareva::schemaview {

namespace {

template <Finding F>
const std::string& elementAt(const F& f, std::int64_t n) {
  // The array holds pointers to the members of f, so the string returned below belongs to the
  // finding and not to this local array.
  const auto fields = f.fields();
  if (n < 0 || static_cast<std::size_t>(n) >= fields.size())
    throw runtime::IndexOutOfRange(std::to_string(n));
  return *fields[static_cast<std::size_t>(n)];
}

template <Finding F>
std::string textOf(const F& f) {
  std::string out(F::kTypeName);
  out += '(';
  bool first = true;
  for (const std::string* field : f.fields()) {
    // The comma goes before each field but the first. Field text is not escaped, so a comma inside
    // a name looks like a separator.
    if (!first) out += ',';
    first = false;
    out += *field;
  }
  out += ')';
  return out;
}

template <Finding F>
std::int32_t hashOf(const F& f) {
  runtime::ProductHash h(F::kTypeName);
  // Fields are mixed in the order fields() lists them; reordering that array changes hashes, text
  // and element positions together.
  for (const std::string* field : f.fields()) h.mix(runtime::textHash(*field));
  return h.finish(static_cast<std::uint32_t>(productArity<F>()));
}

template <Finding F>
std::vector<F> concatenated(const std::vector<F>& a, const std::vector<F>& b) {
  std::vector<F> out;
  out.reserve(a.size() + b.size());
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

template <Finding F>
std::vector<F> rerooted(const std::vector<F>& findings, std::string_view segment) {
  std::vector<F> out;
  out.reserve(findings.size());
  for (const F& f : findings) {
    // Works on a copy, since the source list may be shared by other results. Path "0/" with
    // segment "is_a/" becomes "is_a/0/".
    F moved = f;
    moved.path.insert(0, segment);
    out.push_back(std::move(moved));
  }
  return out;
}

template <Finding F>
std::int32_t listHash(const std::vector<F>& findings) {
  runtime::SeqHash h;
  for (const F& f : findings) h.mix(hashOf(f));
  return h.finish();
}

template <Finding F>
void appendList(std::string& out, const std::vector<F>& findings) {
  // The runtime helper lays out the list; only the text of one element is supplied here.
  runtime::appendList(out, findings, [&](const F& f) { out += textOf(f); });
}

}  // namespace

// The templates above are local to this file, so each kind of finding needs its own overload here
// for callers to reach them.
const std::string& productElement(const UnknownReference& f, std::int64_t n) { return elementAt(f, n); }
const std::string& productElement(const InvalidRange& f, std::int64_t n) { return elementAt(f, n); }
const std::string& productElement(const InvalidDefaultRange& f, std::int64_t n) { return elementAt(f, n); }
std::string toString(const UnknownReference& f) { return textOf(f); }
std::string toString(const InvalidRange& f) { return textOf(f); }
std::string toString(const InvalidDefaultRange& f) { return textOf(f); }
std::int32_t hashCode(const UnknownReference& f) { return hashOf(f); }
std::int32_t hashCode(const InvalidRange& f) { return hashOf(f); }
std::int32_t hashCode(const InvalidDefaultRange& f) { return hashOf(f); }

struct ValidatorResult::Lists {
  std::vector<UnknownReference> unknownReferences;
  std::vector<InvalidRange> invalidRanges;
  std::vector<InvalidDefaultRange> invalidDefaultRanges;
};

const ValidatorResult::Lists& ValidatorResult::noLists() {
  // Built on the first call and shared by all empty results, so references handed out by the
  // accessors do not hang on any one handle.
  static const runtime::NeverDestroyed<Lists> none;
  return *none;
}

const ValidatorResult& ValidatorResult::empty() {
  // Default construction leaves lists_ null, which is what marks the empty result. Copies keep the
  // null, so isEmpty and sameAs hold for them too.
  static const runtime::NeverDestroyed<ValidatorResult> none;
  return *none;
}

// Allocates even when all three vectors are empty, so a result made here has a non-null pointer
// and isEmpty is false for it.
ValidatorResult::ValidatorResult(std::vector<UnknownReference> unknownReferences,
                                 std::vector<InvalidRange> invalidRanges,
                                 std::vector<InvalidDefaultRange> invalidDefaultRanges)
    : lists_(std::make_shared<const Lists>(Lists{std::move(unknownReferences),
                                                 std::move(invalidRanges),
                                                 std::move(invalidDefaultRanges)})) {}

const std::vector<UnknownReference>& ValidatorResult::unknownReferences() const {
  // For a non-empty result the reference stays valid only while some handle still holds the same
  // lists.
  return (lists_ ? *lists_ : noLists()).unknownReferences;
}
const std::vector<InvalidRange>& ValidatorResult::invalidRanges() const {
  return (lists_ ? *lists_ : noLists()).invalidRanges;
}
const std::vector<InvalidDefaultRange>& ValidatorResult::invalidDefaultRanges() const {
  return (lists_ ? *lists_ : noLists()).invalidDefaultRanges;
}

ValidatorResult ValidatorResult::prependedPath(std::string_view segment) const {
  // Must come first: lists_ is null for the empty result and is dereferenced below. Returning the
  // handle also keeps it the same result for sameAs.
  if (isEmpty()) return *this;
  return ValidatorResult(rerooted(lists_->unknownReferences, segment),
                         rerooted(lists_->invalidRanges, segment),
                         rerooted(lists_->invalidDefaultRanges, segment));
}

bool operator==(const ValidatorResult& a, const ValidatorResult& b) {
  // Shared lists are settled by the pointer alone. The emptiness test matters for a result built
  // from three empty vectors: its lists equal those of empty(), yet the two are unequal.
  return a.sameAs(b) || (a.isEmpty() == b.isEmpty() && a.unknownReferences() == b.unknownReferences() &&
                         a.invalidRanges() == b.invalidRanges() &&
                         a.invalidDefaultRanges() == b.invalidDefaultRanges());
}

ValidatorResult operator+(const ValidatorResult& a, const ValidatorResult& b) {
  // Only the right side is tested. With an empty left side and a non-empty right side the lists
  // are copied, giving a result equal to b but not the same as b.
  if (b.isEmpty()) return a;
  return ValidatorResult(concatenated(a.unknownReferences(), b.unknownReferences()),
                         concatenated(a.invalidRanges(), b.invalidRanges()),
                         concatenated(a.invalidDefaultRanges(), b.invalidDefaultRanges()));
}

std::string toString(const ValidatorResult& r) {
  std::string out = "ValidatorResult(";
  appendList(out, r.unknownReferences());
  out += ',';
  appendList(out, r.invalidRanges());
  out += ',';
  appendList(out, r.invalidDefaultRanges());
  // Emptiness is written as a fourth component, so empty() ends in "true)" and a result built from
  // three empty vectors in "false)".
  out += r.isEmpty() ? ",true)" : ",false)";
  return out;
}

std::int32_t hashCode(const ValidatorResult& r) {
  // Mixes the same four components that equality compares, in the order toString writes them;
  // equal results therefore hash alike.
  return runtime::ProductHash("ValidatorResult")
      .mix(listHash(r.unknownReferences()))
      .mix(listHash(r.invalidRanges()))
      .mix(listHash(r.invalidDefaultRanges()))
      .mix(runtime::boolHash(r.isEmpty()))
      .finish(4);
}

}  // namespace zareva::schemaview
