/*
 * Chooses the core-schema tag of a plain scalar without allocating or converting anything. The
 * first character selects which matchers can apply, and each matcher must accept the whole text;
 * whatever none accepts is a string.
 */
#include "yaml/resolve.h"

#include "yaml/node.h"

// Hand-written matchers: this runs for every plain scalar of every document.
namespace zareva::yaml {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOctal(char c) { return c >= '0' && c <= '7'; }
bool isHex(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

template <typename Pred>
bool allOf(std::string_view s, Pred pred) {
  // An empty rest must fail, or a lone sign would pass as an integer once isInt has removed it.
  if (s.empty()) return false;
  for (char c : s)
    if (!pred(c)) return false;
  return true;
}

bool isNull(std::string_view s) {
  return s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL";
}

bool isBool(std::string_view s) {
  return s == "true" || s == "True" || s == "TRUE" || s == "false" || s == "False" ||
         s == "FALSE";
}

// [-+]?[0-9]+ | 0o[0-7]+ | 0x[0-9a-fA-F]+
bool isInt(std::string_view s) {
  // The prefixes are tested before a sign is removed, so "0x1F" is an integer but "+0x1F" ends up
  // a string. A bare "0x" falls through to the decimal test and fails at the x.
  if (s.size() > 2 && s[0] == '0' && s[1] == 'o') return allOf(s.substr(2), isOctal);
  if (s.size() > 2 && s[0] == '0' && s[1] == 'x') return allOf(s.substr(2), isHex);
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  return allOf(s, isDigit);
}

// Skips [0-9]* and returns how many digits there were.
std::size_t skipDigits(std::string_view s, std::size_t& i) {
  const std::size_t from = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - from;
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)? | [-+]?\.(inf|Inf|INF) | \.nan|\.NaN|\.NAN
bool isFloat(std::string_view s) {
  if (s == ".nan" || s == ".NaN" || s == ".NAN") return true;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  const std::string_view rest = s.substr(i);
  if (rest == ".inf" || rest == ".Inf" || rest == ".INF") return true;
  // A leading dot needs a digit after it, while a dot after digits does not: ".5" and "5." match,
  // "." does not.
  if (i < s.size() && s[i] == '.') {
    ++i;
    if (skipDigits(s, i) == 0) return false;
  } else {
    if (skipDigits(s, i) == 0) return false;
    if (i < s.size() && s[i] == '.') {
      ++i;
      skipDigits(s, i);
    }
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    // An exponent without digits rejects the whole text, so "1e" is a string and "1e3" a float.
    if (skipDigits(s, i) == 0) return false;
  }
  // Leftover characters mean no match: "1.2.3" stops at its second dot, index 3 of 5.
  return i == s.size();
}

}  // namespace

std::string_view resolvePlainScalar(std::string_view text) {
  if (text.empty()) return tags::kNull;
  // Every non-string form starts with one of these characters.
  switch (text[0]) {
    case '~': case 'n': case 'N':
      return isNull(text) ? tags::kNull : tags::kStr;
    case 't': case 'T': case 'f': case 'F':
      return isBool(text) ? tags::kBool : tags::kStr;
    case '-': case '+': case '.':
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
      // Integers go first because isFloat also accepts plain digits such as "12".
      if (isInt(text)) return tags::kInt;
      return isFloat(text) ? tags::kFloat : tags::kStr;
    default:
      return tags::kStr;
  }
}

}  // namespace zareva::yaml
