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

inline int utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
std::size_t utf16Length(std::string_view utf8);

// Orders texts by their UTF-16 code units (a proper prefix first).
int compareUtf16(std::string_view a, std::string_view b);
struct Utf16Less {
  bool operator()(std::string_view a, std::string_view b) const { return compareUtf16(a, b) < 0; }
};

}  // namespace zareva::runtime
