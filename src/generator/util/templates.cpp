#include "generator/util/templates.h"

#include <optional>

#include "runtime/failure.h"
#include "runtime/utf16.h"

namespace zareva::generator::util {

TemplateArg::TemplateArg(const char* text) {
  if (text == nullptr) throw runtime::NullReference();
  text_ = text;
}

TemplateArg::TemplateArg(const Printable* value) {
  if (value == nullptr) throw runtime::NullReference();
  owned_ = value->print();
  text_ = owned_;
}

namespace {

// White space as the templates trim it: neither the no-break spaces (U+00A0, U+2007, U+202F)
// nor U+0085 count.
bool isWhite(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x2028 || c == 0x2029 || c == 0x205F ||
         c == 0x3000;
}

// The non-ASCII white space is all three bytes long in UTF-8.
constexpr std::size_t kWideWhite = 3;

// Length of the white space character that starts at `pos`, or 0.
std::size_t whiteAt(std::string_view s, std::size_t pos) {
  const auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) return isWhite(b) ? 1 : 0;
  std::size_t next = pos;
  return isWhite(runtime::decodeUtf8(s, next)) ? next - pos : 0;
}

// Length of the white space character that ends at `end`, or 0.
std::size_t whiteBefore(std::string_view s, std::size_t end) {
  const auto b = static_cast<unsigned char>(s[end - 1]);
  if (b < 0x80) return isWhite(b) ? 1 : 0;
  if (end < kWideWhite) return 0;
  std::size_t pos = end - kWideWhite;
  return isWhite(runtime::decodeUtf8(s, pos)) && pos == end ? kWideWhite : 0;
}

std::string_view stripped(std::string_view s) {
  std::size_t begin = 0;
  for (std::size_t n; begin < s.size() && (n = whiteAt(s, begin)) > 0;) begin += n;
  s.remove_prefix(begin);
  std::size_t end = s.size();
  for (std::size_t n; end > 0 && (n = whiteBefore(s, end)) > 0;) end -= n;
  return s.substr(0, end);
}

// Where the next line end ("\r" or "\n") from `from` starts, or npos. A plain loop: find_first_of
// calls memchr over its set once per character.
std::size_t lineEndAt(std::string_view s, std::size_t from) {
  for (std::size_t at = from; at < s.size(); ++at) {
    if (s[at] == '\n' || s[at] == '\r') return at;
  }
  return std::string_view::npos;
}

// The length of the line end that starts at `at`: 2 for "\r\n", else 1.
std::size_t lineEndLength(std::string_view s, std::size_t at) {
  return s[at] == '\r' && at + 1 < s.size() && s[at + 1] == '\n' ? 2 : 1;
}

// Appends `s` with every line end ("\n", "\r", "\r\n") made "\n" followed by `column` blanks.
// `s` is stripped, so no line end stands at either of its ends.
void appendReindented(std::string& out, std::string_view s, std::size_t column) {
  std::size_t from = 0;
  for (std::size_t at; (at = lineEndAt(s, from)) != std::string_view::npos;) {
    out.append(s, from, at - from);
    out += '\n';
    out.append(column, ' ');
    from = at + lineEndLength(s, at);
  }
  out.append(s, from);
}

}  // namespace

IndentedText& IndentedText::add(std::string_view part, const TemplateArg& arg) {
  text_ += part;
  // The column of a placeholder: after blanks alone at the very start, or after "|" and blanks.
  const std::size_t last = part.find_last_not_of(' ');
  std::optional<std::size_t> column;
  if (last == std::string_view::npos) {
    if (first_) column = part.size();
  } else if (part[last] == '|') {
    column = part.size() - last - 1;
  }
  first_ = false;
  const std::string_view value = stripped(arg.text());
  if (column) {
    appendReindented(text_, value, *column);
  } else {
    text_ += value;
  }
  return *this;
}

std::string IndentedText::finish(std::string_view lastPart) && {
  text_ += lastPart;
  return std::move(text_);
}

std::string indentParts(std::span<const std::string_view> parts, std::span<const TemplateArg> args) {
  if (parts.size() != args.size() + 1) {
    throw runtime::InvalidArgument("wrong number of arguments (" + std::to_string(args.size()) +
                                   ") for a template with " + std::to_string(parts.size()) + " parts");
  }
  std::size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  for (const TemplateArg& arg : args) size += arg.text().size();
  IndentedText text(size);
  for (std::size_t i = 0; i < args.size(); ++i) text.add(parts[i], args[i]);
  return std::move(text).finish(parts.back());
}

std::string_view trimmed(std::string_view text) { return stripped(text); }

void appendPlaced(std::string& out, std::string_view value, std::optional<std::size_t> column) {
  value = stripped(value);
  std::size_t from = 0;
  for (bool first = true;; first = false) {
    const std::size_t at = lineEndAt(value, from);
    const std::string_view line = value.substr(from, at == std::string_view::npos ? at : at - from);
    std::size_t pos = 0;
    while (!first && pos < line.size() && static_cast<unsigned char>(line[pos]) <= 0x20) ++pos;
    if (first) {
      out += line;  // on the template's own line, whose margin is gone already
    } else if (pos < line.size() && line[pos] == '|') {
      out.append(line, pos + 1);
    } else {
      out.append(column.value_or(0), ' ');
      out += line;
    }
    if (at == std::string_view::npos) return;
    const std::size_t end = at + lineEndLength(value, at);
    if (column) {
      out += '\n';
    } else {
      out.append(value, at, end - at);
    }
    from = end;
  }
}

std::string stripMargin(std::string_view text, char margin) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t line = 0; line < text.size();) {
    std::size_t end = lineEndAt(text, line);
    end = end == std::string_view::npos ? text.size() : end + lineEndLength(text, end);
    std::size_t pos = line;
    while (pos < end && static_cast<unsigned char>(text[pos]) <= 0x20) ++pos;
    if (pos < end && text[pos] == margin) line = pos + 1;
    out.append(text, line, end - line);
    line = end;
  }
  return out;
}

}  // namespace zareva::generator::util
