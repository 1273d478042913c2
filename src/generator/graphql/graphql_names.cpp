#include "generator/graphql/graphql_names.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "generator/util/templates.h"
#include "schemaview/element_view.h"
#include "schemaview/name_case.h"

namespace zareva::generator::graphql {

std::string escaped(std::string_view name) {
  std::string out = schemaview::Case::escaped(name);
  const std::size_t run = out.find_first_not_of('_');
  const std::size_t underscores = run == std::string::npos ? out.size() : run;
  if (underscores > 1) out.erase(0, underscores - 1);
  return out;
}

std::string enumValueName(std::string_view text) {
  std::string name = escaped(text);
  if (name == "true" || name == "false" || name == "null") name.insert(0, 1, '_');
  return name;
}

std::optional<std::string> remapToBuiltin(const schemaview::TypeView& type) {
  using schemaview::RuntimeType;
  switch (type.runtimeType()) {
    case RuntimeType::StringType:
    case RuntimeType::NcNameType:
      return "String";
    case RuntimeType::IntegerType:
      return "Int";
    case RuntimeType::FloatType:
    case RuntimeType::DoubleType:
      return "Float";
    case RuntimeType::BooleanType:
      return "Boolean";
    default:
      return std::nullopt;
  }
}

std::string remappedType(const schemaview::TypeView& type) {
  if (auto builtin = remapToBuiltin(type)) return std::move(*builtin);
  return escaped(type.aliasedName());
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find_first_of("\r\n", from)) != std::string_view::npos;) {
    lines.push_back(text.substr(from, at - from));
    from = at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
  }
  lines.push_back(text.substr(from));
  return lines;
}

namespace {

// A description's lines after every margin stripping: as they are meant to read, and as the
// document writes them. A stripping after the first sees the line indented; when it still finds
// a margin there, the line loses its indentation with it.
struct StrippedLines {
  std::vector<std::string> meant;
  std::vector<std::string> written;
};

StrippedLines stripped(std::string_view text, DescriptionPlacement placement) {
  StrippedLines out;
  for (const std::string_view line : linesOf(text)) {
    std::string meant = util::stripMargin(line);
    bool outdented = false;
    for (int pass = 2; pass <= placement.strippings; ++pass) {
      std::string again = util::stripMargin(meant);
      outdented = outdented || again != meant;
      meant = std::move(again);
    }
    out.written.push_back((outdented ? std::string() : std::string(placement.indent, ' ')) + meant);
    out.meant.push_back(std::move(meant));
  }
  return out;
}

// The text a GraphQL reader takes from the lines between a block string's quote lines: blank
// lines (blanks and tabs only) at both ends go, and so does the indentation common to the
// other lines.
std::string blockValue(const std::vector<std::string>& lines) {
  constexpr std::string_view kBlank = " \t";
  std::size_t common = std::string::npos;
  std::size_t first = lines.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t lead = lines[i].find_first_not_of(kBlank);
    if (lead == std::string::npos) continue;
    first = std::min(first, i);
    last = i;
    common = std::min(common, lead);
  }
  std::string out;
  for (std::size_t i = first; i <= last && i < lines.size(); ++i) {
    if (i > first) out += '\n';
    if (lines[i].size() > common) out.append(lines[i], common);
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    if (&line != lines.data()) out += '\n';
    out += line;
  }
  return out;
}

// Tab, and the line feed that only joins lines, are the control characters a block may hold.
bool holdsControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n';
  });
}

void appendEscape(std::string& out, unsigned code) {
  std::array<char, 7> hex{};
  std::snprintf(hex.data(), hex.size(), "\\u%04X", code);
  out += hex.data();
}

// A GraphQL string value, escaped as graphql-js prints one: quotes, backslashes, and the C0,
// DEL and C1 control characters.
std::string quotedString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    switch (b) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (b < 0x20 || b == 0x7F) {
          appendEscape(out, b);
        } else if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
          // U+0080 to U+009F, whose code is the second byte.
          appendEscape(out, static_cast<unsigned char>(text[++i]));
        } else {
          out += text[i];
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::string descriptionBlock(const std::optional<std::string>& text, DescriptionPlacement placement) {
  if (!text) return {};
  const StrippedLines lines = stripped(*text, placement);
  const std::string meant = joined(lines.meant);
  if (holdsControl(meant) || blockValue(lines.written) != meant) return quotedString(meant);
  // A """ inside would end the block early, so it is written as \""" (the one escape of block
  // strings); all else stays, and the print convention strips the margins later.
  std::string out = "\"\"\"\n";
  out.reserve(text->size() + 8);
  std::size_t from = 0;
  for (std::size_t at; (at = text->find(R"(""")", from)) != std::string::npos; from = at + 3) {
    out.append(*text, from, at - from);
    out += R"(\""")";
  }
  out.append(*text, from);
  out += "\n\"\"\"";
  return out;
}

}  // namespace zareva::generator::graphql
