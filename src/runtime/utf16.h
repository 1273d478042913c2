#pragma once
// Text is UTF-8; where behaviour counts UTF-16 code units (positions, sort orders, escaping),
// these helpers do the counting. A malformed byte counts as one replacement character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zareva::runtime {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t cp);

// `bytes` as well-formed UTF-8: each maximal ill-formed subpart (a byte that cannot start a
// sequence, or the valid start of a sequence cut short) becomes one U+FFFD.
std::string decodeUtf8Lossy(std::string_view bytes);

// The UTF-16 unit of a surrogate written on its own as three UTF-8 bytes at `pos` (the form
// that lone surrogates take in our texts), or 0 when none starts there.
inline char16_t encodedSurrogate(std::string_view s, std::size_t pos) {
  if (pos + 2 >= s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[pos]), b1 = static_cast<unsigned char>(s[pos + 1]),
             b2 = static_cast<unsigned char>(s[pos + 2]);
  if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80) return 0;
  return static_cast<char16_t>(0xD000 | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu));
}

inline int utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
std::size_t utf16Length(std::string_view utf8);

// Orders texts by their UTF-16 code units (a proper prefix first).
int compareUtf16(std::string_view a, std::string_view b);
struct Utf16Less {
  bool operator()(std::string_view a, std::string_view b) const { return compareUtf16(a, b) < 0; }
};

}  // namespace zareva::runtime
