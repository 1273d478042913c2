#pragma once

// ASCII classes only: the grammars that use them (IRIs, prefixes, numbers) leave the rest of
// Unicode to their own rules, and the C library's classes follow the host's locale.
namespace zareva::runtime {

constexpr bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace zareva::runtime
