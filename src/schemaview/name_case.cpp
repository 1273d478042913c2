/*
 * Turns UTF-8 schema names into camel-case, Pascal-case or underscore-escaped identifiers. A name
 * is decoded to UTF-16 and rewritten unit by unit. For the case forms, one separator anywhere
 * sends the name to separatorForm, which recases every word; otherwise plainForm changes only the
 * first character and a leading run of capitals.
 */
#include "schemaview/name_case.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "runtime/failure.h"

namespace zareva::schemaview {
namespace {

bool isSeparator(char16_t c) { return c == u'_' || c == u'-' || c == u' '; }
// Surrogate code units carry no case: a character outside the BMP is never folded.
bool isUpper(char16_t c) { return u_isUUppercase(c); }
bool isLower(char16_t c) { return u_isULowercase(c); }
char16_t toUpper(char16_t c) { return static_cast<char16_t>(u_toupper(c)); }
char16_t toLower(char16_t c) { return static_cast<char16_t>(u_tolower(c)); }

std::string toUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// Letters after a word's initial are lowered, so person_NAME gives PersonName. Separators in a row
// act as one, and a leading one makes the first letter upper-case even in camel case: _name gives
// Name.
icu::UnicodeString separatorForm(const icu::UnicodeString& s, bool pascal) {
  icu::UnicodeString out;
  bool upper = pascal;
  for (int32_t i = 0; i < s.length(); ++i) {
    char16_t c = s.charAt(i);
    if (isSeparator(c)) {
      upper = true;
      continue;
    }
    out.append(upper ? toUpper(c) : toLower(c));
    upper = false;
  }
  return out;
}

icu::UnicodeString plainForm(const icu::UnicodeString& s, bool pascal) {
  const int32_t n = s.length();
  if (n == 0) return s;
  int32_t run = 0;
  while (run < n && isUpper(s.charAt(run))) ++run;
  int32_t keep = run;
  // The last capital of a run that goes on in lower case starts the next word.
  if (run >= 2 && run < n && isLower(s.charAt(run))) keep = run - 1;
  // For HTMLParser the run is 5 and keep is 4, so P stays with its word and the camel form is
  // htmlParser. Without a leading capital keep is 0, and the minimum of 1 covers the initial,
  // which is recased separately.
  const int32_t end = std::max(keep, 1);
  icu::UnicodeString out;
  out.append(pascal ? toUpper(s.charAt(0)) : toLower(s.charAt(0)));
  for (int32_t i = 1; i < end; ++i) out.append(toLower(s.charAt(i)));
  out.append(s, end, n - end);
  return out;
}

}  // namespace

std::string Case::camelOrPascalCase(std::string_view name, bool pascal) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
  bool hasSeparator = false;
  for (int32_t i = 0; i < s.length() && !hasSeparator; ++i) hasSeparator = isSeparator(s.charAt(i));
  return toUtf8(hasSeparator ? separatorForm(s, pascal) : plainForm(s, pascal));
}

std::string Case::escaped(std::string_view name) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
  std::string out;
  out.reserve(static_cast<std::size_t>(s.length()) + 1);
  for (int32_t i = 0; i < s.length(); ++i) {
    // A character outside the BMP is two surrogate units here and so becomes two underscores.
    char16_t c = s.charAt(i);
    bool keep = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    out += keep ? static_cast<char>(c) : '_';
  }
  if (out.empty()) throw runtime::NoSuchElement("head of empty String");
  if (out.front() >= '0' && out.front() <= '9') out.insert(out.begin(), '_');
  return out;
}

}  // namespace zareva::schemaview
