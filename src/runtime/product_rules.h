#pragma once
// The hash and text rules of optional values and lists, shared by records and by every
// record-like value (issues, code regions): an optional value hashes and prints like the two cases
// of an option type, a list like a sequence.
//
//   optionHash(v ? std::optional(textHash(*v)) : std::nullopt);    // noneHash() when absent
//   SeqHash h;  for (const auto& t : texts) h.mix(textHash(t));  h.finish();
//   appendOption(out, v.has_value(), [&] { out += *v; });           // "None" or "Some(x)"
//   appendList(out, texts, [&](const std::string& t) { out += t; }); // "List(a, b)"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/hash.h"

namespace zareva::runtime {

inline std::int32_t noneHash() { return textHash("None"); }
inline std::int32_t someHash(std::int32_t inner) { return ProductHash("Some").mix(inner).finish(1); }
// The hash of an optional value, given its inner value's hash when present.
inline std::int32_t optionHash(std::optional<std::int32_t> inner) {
  return inner ? someHash(*inner) : noneHash();
}

// The hash of a list, fed its elements' hashes in order.
class SeqHash {
 public:
  SeqHash() : h_(static_cast<std::uint32_t>(textHash("Seq"))) {}
  SeqHash& mix(std::int32_t elementHash) {
    h_ = murmurMix(h_, static_cast<std::uint32_t>(elementHash));
    ++size_;
    return *this;
  }
  std::int32_t finish() const { return static_cast<std::int32_t>(murmurFinalize(h_, size_)); }

 private:
  std::uint32_t h_;
  std::uint32_t size_ = 0;
};

// "None", or "Some(" with what `inner` appends and ")".
template <class F>
void appendOption(std::string& out, bool present, F&& inner) {
  if (!present) {
    out += "None";
    return;
  }
  out += "Some(";
  inner();
  out += ')';
}

// "List(" with each element as `each` appends it, separated by ", ", and ")".
template <class Range, class F>
void appendList(std::string& out, const Range& items, F&& each) {
  out += "List(";
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += ", ";
    first = false;
    each(item);
  }
  out += ')';
}

}  // namespace zareva::runtime
