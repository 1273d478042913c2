// The traced message of a failed template parse: the rules that enclose the failure, what was
// expected there, and the text found, each place as line and column.
#include <cstdio>
#include <string>
#include <string_view>

#include "runtime/utf16.h"
#include "schemaview/string_interpolation.h"

namespace zareva::schemaview {
namespace {

constexpr std::size_t kFoundUnits = 10;

// "line:column" of a byte offset: a line ends at LF, CR, or a pair of the two in either order;
// the column counts UTF-16 code units from the start of the line.
std::string lineAndColumn(std::string_view text, std::size_t at) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < at; ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    const char pair = c == '\n' ? '\r' : '\n';
    if (i + 1 < at && text[i + 1] == pair) ++i;
    ++line;
    lineStart = i + 1;
  }
  const std::size_t column = runtime::utf16Length(text.substr(lineStart, at - lineStart)) + 1;
  return std::to_string(line) + ":" + std::to_string(column);
}

void appendEscaped(std::string& out, char32_t c) {
  switch (c) {
    case '\b': out += "\\b"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\f': out += "\\f"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  if (c < 0x20) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
    out += buf;
    return;
  }
  runtime::appendUtf8(out, c);
}

// At most ten code units of the text from `at`, quoted; a pair cut by the limit keeps its high
// surrogate alone.
std::string found(std::string_view text, std::size_t at) {
  std::string out = "\"";
  std::size_t units = 0;
  for (std::size_t i = at; i < text.size() && units < kFoundUnits;) {
    if (const char16_t lone = runtime::encodedSurrogate(text, i); lone != 0) {
      runtime::appendUtf8(out, lone);
      i += 3;
      ++units;
      continue;
    }
    const char32_t c = runtime::decodeUtf8(text, i);
    if (runtime::utf16Units(c) == 2 && units + 2 > kFoundUnits) {
      runtime::appendUtf8(out, 0xD800 + ((c - 0x10000) >> 10));
      break;
    }
    appendEscaped(out, c);
    units += runtime::utf16Units(c);
  }
  return out + "\"";
}

}  // namespace

ParseOutcome ParseOutcome::failed(std::string text, Stop stop, std::size_t at,
                                  std::size_t elementAt, std::string expected) {
  ParseOutcome o;
  o.index_ = runtime::utf16Length(std::string_view(text).substr(0, at));
  o.text_ = std::move(text);
  o.stop_ = stop;
  o.failureByte_ = at;
  o.elementByte_ = elementAt;
  o.expected_ = std::move(expected);
  return o;
}

std::string ParseOutcome::tracedMessage() const {
  if (success()) return {};
  const std::string element = lineAndColumn(text_, elementByte_);
  std::string trail = "expression:1:1 / ";
  std::string expected;
  switch (stop_) {
    case Stop::MissingPath:
      trail += "element:" + element + " / substitution:" + element + " / ";
      expected = "a slot name";
      break;
    case Stop::Unclosed:
      trail += "element:" + element + " / substitution:" + element + " / ";
      expected = "\"}\"";
      break;
    case Stop::Unresolved:
      trail += "element:" + element + " / ";
      expected = expected_;
      break;
    case Stop::StrayBrace:
      expected = "(\"{{\" | \"}}\" | \"{\" | end-of-input)";
      break;
  }
  return "Expected " + trail + expected + ":" + lineAndColumn(text_, failureByte_) + ", found " +
         found(text_, failureByte_);
}

}  // namespace zareva::schemaview
