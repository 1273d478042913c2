/*
 * Derives table and package names from free text and sorts a licence text into link, identifier or
 * nothing.
 */
#include "generator/frictionless/package_names.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstddef>

#include "generator/util/templates.h"

namespace zareva::generator::frictionless {
namespace {

bool isNameChar(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string slug(std::string_view text) {
  icu::UnicodeString lower = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  lower.toLower(icu::Locale::getRoot());
  std::string out;
  out.reserve(static_cast<std::size_t>(lower.length()));
  // Works per UTF-16 unit, so "Été 1" gives "-t--1" and a character outside the basic plane gives
  // two dashes.
  for (int32_t i = 0; i < lower.length(); ++i) {
    const char16_t c = lower.charAt(i);
    out += isNameChar(c) ? static_cast<char>(c) : '-';
  }
  return out.empty() ? "table" : out;
}

std::optional<License> license(std::string_view text) {
  const std::string_view s = util::trimmed(text);
  // Links go first, since ":" and "/" would fail the character test below.
  if (s.starts_with("http://") || s.starts_with("https://")) return License{std::nullopt, std::string(s)};
  // The loop would accept an empty text and yield a licence with an empty name.
  if (s.empty()) return std::nullopt;
  for (const char c : s) {
    const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_';
    if (!fits) return std::nullopt;
  }
  return License{std::string(s), std::nullopt};
}

}  // namespace zareva::generator::frictionless
