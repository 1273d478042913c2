#include "generator/frictionless/package_names.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstddef>

#include "runtime/utf16.h"

namespace zareva::generator::frictionless {
namespace {

bool isWhite(char32_t c) {
  if ((c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F)) return true;
  if (c == 0xA0 || c == 0x2007 || c == 0x202F) return false;
  const auto type = u_charType(static_cast<UChar32>(c));
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isNameChar(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string slug(std::string_view text) {
  icu::UnicodeString lower = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  lower.toLower(icu::Locale::getRoot());
  std::string out;
  out.reserve(static_cast<std::size_t>(lower.length()));
  for (int32_t i = 0; i < lower.length(); ++i) {
    const char16_t c = lower.charAt(i);
    out += isNameChar(c) ? static_cast<char>(c) : '-';
  }
  return out.empty() ? "table" : out;
}

std::string_view trimmed(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!isWhite(runtime::decodeUtf8(text, next))) break;
    begin = next;
  }
  std::size_t end = begin;
  for (std::size_t pos = begin; pos < text.size();) {
    if (!isWhite(runtime::decodeUtf8(text, pos))) end = pos;
  }
  return text.substr(begin, end - begin);
}

std::optional<License> license(std::string_view text) {
  const std::string_view s = trimmed(text);
  if (s.starts_with("http://") || s.starts_with("https://")) return License{std::nullopt, std::string(s)};
  if (s.empty()) return std::nullopt;
  for (const char c : s) {
    const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_';
    if (!fits) return std::nullopt;
  }
  return License{std::string(s), std::nullopt};
}

}  // namespace zareva::generator::frictionless
