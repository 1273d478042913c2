/*
 * Turns schema names and texts into pieces of Scala source. Type and slot names are put into their
 * case first and then go through `scalaIdentifier`, which writes them bare, puts them between
 * backquotes or throws; dotted paths take that route segment by segment. File names undo the
 * quoting, while the package check refuses what would need it. Literal and comment texts are
 * escaped instead and do not fail on their content.
 */
#include "generator/util/scala_names.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

#include "runtime/failure.h"
#include "runtime/utf16.h"
#include "schemaview/name_case.h"

namespace zareva::generator::util {
namespace {

using schemaview::Case;

// The first 41 are the generator's own list, in its order; the rest are the other words that
// Scala's parser refuses as identifiers (macro stays a keyword of its scanner in Scala 3 as well).
constexpr std::array<std::string_view, 50> kReservedWords = {
    "abstract", "case",      "catch",  "class",    "def",    "do",     "else",    "extends", "final",     "finally",
    "for",      "forSome",   "if",     "implicit", "import", "lazy",   "match",   "new",     "object",    "override",
    "package",  "protected", "return", "sealed",   "super",  "this",   "throw",   "trait",   "try",       "type",
    "val",      "var",       "while",  "with",     "yield",  "inline", "derives", "end",     "extension", "using",
    "as",       "enum",      "export", "false",    "given",  "null",   "private", "then",    "true",    "macro"};

// For ASCII, `| 0x20` folds upper case onto lower, so 'A' (0x41) becomes 'a' (0x61). "$" is no
// letter here, so a name holding it ends up between backquotes.
bool isLetter(char32_t c) {
  return c == U'_' ||
         (c < 0x80 ? ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') : u_isalpha(static_cast<UChar32>(c)) != 0);
}
bool isDigit(char32_t c) { return c < 0x80 ? (c >= U'0' && c <= U'9') : u_isdigit(static_cast<UChar32>(c)) != 0; }

// Scala's scanner ends its input at U+001A (SUB), also inside comments, literals and backquotes.
constexpr char kEndOfInput = '\x1a';

[[noreturn]] void cannotName(std::string_view kind, std::string_view name) {
  throw runtime::RuntimeFailure("cannot name " + std::string(kind) + " '" + std::string(name) + "' in Scala");
}

}  // namespace

bool isReservedWord(std::string_view word) {
  return std::find(kReservedWords.begin(), kReservedWords.end(), word) != kReservedWords.end();
}

bool isPlainIdentifier(std::string_view text) {
  // `isLetter` accepts "_", so the lone underscore has to be refused up front; "__" still passes.
  if (text.empty() || text == "_" || isReservedWord(text)) return false;
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    const char32_t c = runtime::decodeUtf8(text, pos);
    // Digits count only after the first character: "a1" is plain, "1a" is not.
    if (!isLetter(c) && (first || !isDigit(c))) return false;
    first = false;
  }
  return true;
}

std::string scalaIdentifier(std::string_view text, std::string_view kind, std::string_view name) {
  // A final "_" takes the ":" after a field name into an operator name ("a_:").
  if (isPlainIdentifier(text) && text.back() != '_') return std::string(text);
  const bool quotable = !text.empty() && text.find_first_of("`\n\r\x1a") == std::string_view::npos;
  if (!quotable) cannotName(kind, name);
  return "`" + std::string(text) + "`";
}

std::string typePath(std::string_view text, std::string_view kind, std::string_view name) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    if (start > 0) out += '.';
    // "java.type.X" becomes "java.`type`.X". After a final dot, `start` equals the size, the
    // segment is empty and `scalaIdentifier` throws.
    out += scalaIdentifier(text.substr(start, dot == std::string_view::npos ? dot : dot - start), kind, name);
    if (dot == std::string_view::npos) return out;
    start = dot + 1;
  }
}

std::string typeIdentifier(std::string_view name, std::string_view kind, std::string_view suffix) {
  // The suffix joins after the case change, so it keeps its own spelling.
  return scalaIdentifier(Case::camelOrPascalCase(name, true) + std::string(suffix), kind, name);
}

std::string slotName(std::string_view name) {
  return scalaIdentifier(Case::camelOrPascalCase(name, false), "field", name);
}

std::string fileName(std::string_view identifier, std::string_view kind, std::string_view name) {
  std::string_view bare = identifier;
  // An opening backquote implies a closing one, as `scalaIdentifier` writes them in pairs: "`a b`"
  // gives "a b". The size test keeps `size() - 2` from wrapping around.
  if (bare.size() >= 2 && bare.front() == '`') bare = bare.substr(1, bare.size() - 2);
  // The host makes a path of it.
  const bool pathSafe = std::none_of(bare.begin(), bare.end(), [](char c) {
    // Where `char` is signed, the bytes of non-ASCII letters are negative and would pass for
    // control characters without the cast.
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
  });
  if (!pathSafe) cannotName(kind, name);
  return std::string(bare) + ".scala";
}

std::string scalaStringLiteral(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  // Going byte by byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or above and
  // so matches none of the cases.
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case kEndOfInput: out += "\\u001a"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

std::string commentText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == kEndOfInput) {
      out += "&#26;";
    } else if ((c == '*' && next == '/') || (c == '/' && next == '*')) {
      out += c;
      out += next == '/' ? "&#47;" : "&#42;";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

// Returns the caller's own string by reference, so the result must not outlive the argument; a
// temporary is gone at the end of the full expression.
const std::string& checkedPackage(const std::string& text) {
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        std::string_view(text).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Stricter than `typePath`: "com.type" throws here instead of being quoted, and so do an empty
    // text and an empty segment as in "a..b".
    if (!isPlainIdentifier(part)) {
      throw runtime::RuntimeFailure("package '" + text + "' is not a Scala package name");
    }
    if (dot == std::string::npos) return text;
    start = dot + 1;
  }
}

}  // namespace zareva::generator::util
