#include "schemaview/enum_constructor.h"

#include <cstddef>
#include <optional>
#include <string>

#include "schemaview/element_view.h"

namespace zareva::schemaview {
namespace {

bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

// The length of the line terminator at `at` (LF, CR, CR LF, NEL, LS or PS in UTF-8), 0 if none.
std::size_t terminatorAt(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u;
  };
  switch (byte(at)) {
    case '\n': return 1;
    case '\r': return byte(at + 1) == '\n' ? 2 : 1;
    case 0xC2: return byte(at + 1) == 0x85 ? 2 : 0;
    case 0xE2: return byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9) ? 3 : 0;
    default: return 0;
  }
}

struct Parts {
  std::string_view name;
  std::string_view value;
};

// A loop over the text, never backtracking: the name is the longest run of name characters, the
// value runs from the first "(" to the ")" that ends the line, and the line must end the text or
// be followed by exactly one terminator.
std::optional<Parts> split(std::string_view text) {
  if (text.empty() || !isNameStart(text[0])) return std::nullopt;
  std::size_t open = 1;
  while (open < text.size() && isNameChar(text[open])) ++open;
  if (open == text.size() || text[open] != '(') return std::nullopt;
  std::size_t lineEnd = open + 1;
  while (lineEnd < text.size() && terminatorAt(text, lineEnd) == 0) ++lineEnd;
  if (lineEnd < text.size() && lineEnd + terminatorAt(text, lineEnd) != text.size())
    return std::nullopt;
  if (lineEnd == open + 1 || text[lineEnd - 1] != ')') return std::nullopt;
  return Parts{text.substr(0, open), text.substr(open + 1, lineEnd - open - 2)};
}

}  // namespace

metamodel::PermissibleValueImpl ConstructorExpression::evaluateEnum(std::string_view expression,
                                                                     const EnumView& expected) {
  const std::optional<Parts> parts = split(expression);
  if (!parts)
    throw EvaluationException("Invalid enum constructor expression: '" + std::string(expression) +
                              "'");
  if (parts->name != expected.name())
    throw EvaluationException("Enum constructor expression '" + std::string(expression) +
                              "' does not match the expected enum type '" + expected.name() + "'");
  if (const auto* value = expected.inner().permissibleValues().find(parts->value)) return *value;
  throw EvaluationException("Value '" + std::string(parts->value) + "' not found in enum '" +
                            expected.name() + "'");
}

}  // namespace zareva::schemaview
