#pragma once
// Hash codes of values and records: the text hash over UTF-16 code units and the MurmurHash3
// product hash that records and record-like values use.
//
//   ProductHash h("Uri");  h.mix(textHash(original));  int32_t code = h.finish(1);
#include <cstdint>
#include <string_view>

namespace zareva::runtime {

// s[0]*31^(n-1) + ... + s[n-1] over the UTF-16 code units of the text, wrapping at 32 bits.
std::int32_t textHash(std::string_view utf8);

inline constexpr std::int32_t kTrueHash = 1231;
inline constexpr std::int32_t kFalseHash = 1237;
inline std::int32_t boolHash(bool b) { return b ? kTrueHash : kFalseHash; }

std::uint32_t murmurMix(std::uint32_t h, std::uint32_t k);
std::uint32_t murmurFinalize(std::uint32_t h, std::uint32_t length);

// The product hash of a record: seeded, mixed with the type name's text hash, then each field's
// hash in declared order, finished with the field count.
class ProductHash {
 public:
  explicit ProductHash(std::string_view typeName);
  ProductHash& mix(std::int32_t fieldHash) {
    h_ = murmurMix(h_, static_cast<std::uint32_t>(fieldHash));
    return *this;
  }
  std::int32_t finish(std::uint32_t fieldCount) const {
    return static_cast<std::int32_t>(murmurFinalize(h_, fieldCount));
  }
  std::uint32_t state() const { return h_; }

 private:
  std::uint32_t h_;
};

}  // namespace zareva::runtime
