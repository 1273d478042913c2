/*
 * Rewrites free text into entity names, attribute tokens and labels that Mermaid's lexer takes as
 * one piece. An entity name stays bare if it passes the lexical tests and is quoted otherwise; an
 * attribute token is repaired in place and gets no quotes; a label is quoted in every case. Entity
 * names and labels first pass through defuseDirection, so a direction statement is broken up even
 * where quotes will surround it. The functions keep no state: equal input gives equal output,
 * which lets the generator match relationship ends to entities by name.
 */
#include "generator/erdiagram/er_names.h"

#include <unicode/uchar.h>

#include <array>
#include <cstddef>

#include "runtime/utf16.h"

namespace zareva::generator::erdiagram {
namespace {

using runtime::decodeUtf8;

constexpr std::array<std::string_view, 10> kReservedWords = {
    "style", "classdef", "many", "one", "end", "class", "to", "subgraph", "u", "erdiagram"};
constexpr std::array<std::string_view, 3> kKeyLabels = {"PK", "FK", "UK"};
constexpr std::array<std::string_view, 4> kLayouts = {"TB", "BT", "RL", "LR"};

// Folds ASCII only and ignores the locale, so the bytes of multi-byte UTF-8 characters pass
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool startsIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool isAsciiWord(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// JavaScript's white space: what Mermaid's lexer skips between "direction" and its keyword.
bool isScriptSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isControl(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Past a direction statement starting at `pos`, or `pos` itself when none starts there.
std::size_t directionEnd(std::string_view text, std::size_t pos, std::size_t& spaceEnd) {
  constexpr std::string_view kWord = "direction";
  if (!startsIgnoringCase(text.substr(pos), kWord)) return pos;
  std::size_t at = pos + kWord.size();
  // Set only once the word has matched; the caller may use it only when the result differs from
  // `pos`.
  spaceEnd = at;
  while (spaceEnd < text.size()) {
    std::size_t next = spaceEnd;
    if (!isScriptSpace(decodeUtf8(text, next))) break;
    spaceEnd = next;
  }
  // At least one space is required, so "directionLR" is no statement. Nothing is asked of the text
  // after the layout: "direction LRx" matches up to the R.
  if (spaceEnd == at) return pos;
  for (std::string_view layout : kLayouts)
    if (startsIgnoringCase(text.substr(spaceEnd), layout)) return spaceEnd + layout.size();
  return pos;
}

// Maps each character of `text` through `map` (nullopt keeps its bytes as they stand).
template <class Map>
std::string mapCharacters(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = decodeUtf8(text, pos);
    // '\0' is the signal to keep a character. A replacement is one char, so a multi-byte character
    // shrinks to a single byte.
    if (const char replacement = map(c)) {
      out += replacement;
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

bool isBareName(std::string_view d) {
  if (d.empty()) return false;
  for (const char c : d) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so letters outside ASCII need no quotes.
    if (u < 0x80 && !isAsciiWord(c) && c != '-' && c != '*' && c != '.') return false;
  }
  return true;
}

// Names the lexer splits: a reserved word run into punctuation, or two connector characters.
bool lexerSplits(std::string_view d) {
  // "end-date" is caught, while "ending" is not because a word character follows. A name equal to
  // the word is left to isReserved.
  for (std::string_view word : kReservedWords)
    if (d.size() > word.size() && startsIgnoringCase(d, word) && !isAsciiWord(d[word.size()]))
      return true;
  for (std::string_view pair : {"--", "..", "-.", ".-"})
    if (d.find(pair) != std::string_view::npos) return true;
  return false;
}

bool startsWithDigit(std::string_view d) {
  std::size_t pos = 0;
  const char32_t first = decodeUtf8(d, pos);
  // u_isdigit also accepts decimal digits of other scripts; characters above 0xFFFF do not count
  // as digits here.
  return first <= 0xFFFF && u_isdigit(static_cast<UChar32>(first));
}

bool isReserved(std::string_view d) {
  for (std::string_view word : kReservedWords)
    if (equalsIgnoringCase(d, word)) return true;
  return false;
}

bool inTokenClass(char32_t c) {
  if (c >= 0xC0) return !isScriptSpace(c);
  if (c >= 0x80) return false;
  const char a = static_cast<char>(c);
  return isAsciiWord(a) || a == '-' || a == '[' || a == ']' || a == '(' || a == ')' || a == '.' ||
         a == ',' || a == '*';
}

bool startsToken(unsigned char first) {
  // Takes the first byte, not a code point: 0xC0 and up is the lead byte of a multi-byte
  // character. Digits, hyphens and brackets may occur inside a token but not open it.
  return first >= 0xC0 || first == '*' || first == '_' || (first >= 'a' && first <= 'z') ||
         (first >= 'A' && first <= 'Z');
}

}  // namespace

std::string ErName::defuseDirection(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t spaceEnd = 0;
    const std::size_t end = directionEnd(text, pos, spaceEnd);
    if (end == pos) {
      // Stepping by single bytes is fine, as a match can begin only at an ASCII letter, never
      // inside a multi-byte character.
      ++pos;
      continue;
    }
    // The 9 is the length of "direction". In "my direction  LR" the match starts at 3: "my
    // direction" is copied, '_' replaces both spaces, and "LR" follows, giving "my direction_LR".
    out.append(text.substr(copied, pos + 9 - copied));
    out += '_';
    out.append(text.substr(spaceEnd, end - spaceEnd));
    pos = copied = end;
  }
  out.append(text.substr(copied));
  return out;
}

std::string ErName::quote(std::string_view text) {
  if (text.empty()) return "\"_\"";
  return '"' + mapCharacters(text, [](char32_t c) -> char {
           if (c == '"') return '\'';
           if (c == '%') return '_';
           if (c == '\\') return '/';
           return isControl(c) ? ' ' : '\0';
         }) + '"';
}

std::string ErName::entity(std::string_view name) {
  std::string d = defuseDirection(name);
  // isBareName must stay first: it rejects the empty string, so startsWithDigit has a character to
  // decode.
  if (isBareName(d) && !isReserved(d) && !startsWithDigit(d) && !lexerSplits(d)) return d;
  return quote(d);
}

// Distinct texts can end up as the same token: "a b" and "a_b" both give "a_b".
std::string ErName::attributeToken(std::string_view text) {
  std::string token = mapCharacters(text, [](char32_t c) { return inTokenClass(c) ? '\0' : '_'; });
  if (token.empty()) return "_";
  bool prefixed = !startsToken(static_cast<unsigned char>(token[0]));
  // A key label followed by punctuation gets a prefix, "pk-id" becoming "_pk-id"; a token that is
  // just the label gets a suffix below, "pk" becoming "pk_".
  for (std::string_view key : kKeyLabels)
    if (token.size() > key.size() && startsIgnoringCase(token, key) && !isAsciiWord(token[key.size()]))
      prefixed = true;
  if (prefixed) return '_' + token;
  for (std::string_view key : kKeyLabels)
    if (equalsIgnoringCase(token, key)) return token + '_';
  return token;
}

// Unlike quote, this keeps percent signs and backslashes, and empty text gives an empty pair of
// quotes.
std::string ErName::label(std::string_view text) {
  return '"' + mapCharacters(defuseDirection(text), [](char32_t c) -> char {
           if (c == '"') return '\'';
           return isControl(c) ? ' ' : '\0';
         }) + '"';
}

}  // namespace zareva::generator::erdiagram
