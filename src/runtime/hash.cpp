/*
 * Hashes UTF-8 text as its UTF-16 code units without building a UTF-16 string, and supplies the
 * mixing and finishing steps that ProductHash chains over a type name and its fields. The
 * arithmetic is unsigned, so overflow wraps instead of being undefined.
 */
#include "runtime/hash.h"

#include <bit>

#include "runtime/utf16.h"

namespace zareva::runtime {

std::int32_t textHash(std::string_view s) {
  std::uint32_t h = 0;
  for (std::size_t i = 0; i < s.size();) {
    // ASCII, the common case, is its own code unit.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      h = h * 31 + static_cast<unsigned char>(s[i++]);
      continue;
    }
    // Moves i past the whole sequence; the loop has no other step for non-ASCII text.
    const char32_t cp = decodeUtf8(s, i);
    // Above the BMP, both surrogates are hashed: U+1F600 gives 0xD83D, then 0xDE00.
    if (cp > 0xFFFF) {
      h = h * 31 + (0xD800 + ((cp - 0x10000) >> 10));
      h = h * 31 + (0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      h = h * 31 + cp;
    }
  }
  return static_cast<std::int32_t>(h);
}

std::uint32_t murmurMix(std::uint32_t h, std::uint32_t k) {
  k *= 0xcc9e2d51u;
  k = std::rotl(k, 15);
  k *= 0x1b873593u;
  h ^= k;
  h = std::rotl(h, 13);
  return h * 5 + 0xe6546b64u;
}

std::uint32_t murmurFinalize(std::uint32_t h, std::uint32_t length) {
  h ^= length;
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

ProductHash::ProductHash(std::string_view typeName)
    : h_(murmurMix(0xcafebabeu, static_cast<std::uint32_t>(textHash(typeName)))) {}

}  // namespace zareva::runtime
