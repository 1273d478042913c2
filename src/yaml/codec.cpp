/*
 * Indexes a mapping's entries by key text for decoders, and reports a node that does not fit by
 * throwing a message that quotes its source line, or the emitted node when it has no range.
 */
#include "yaml/codec.h"

#include "yaml/emit.h"

namespace zareva::yaml {

Fields getFields(const Node& mapping) {
  Fields fields;
  fields.reserve(mapping.entries().size());
  for (const auto& [key, value] : mapping.entries())
    if (key->isStringScalar()) fields.insert_or_assign(std::string(key->text()), value);
  return fields;
}

std::string decodeErrorMessage(std::string_view what, const Node& node) {
  std::string message = "Expected ";
  message += what;
  const std::optional<SourceRange> range = node.range();
  if (!range) {
    message += " but got:\n";
    message += emit(node);
    return message;
  }
  const std::int64_t line = range->start.line;
  const std::int64_t column = range->start.column;
  // Both numbers are printed zero-based, as the position holds them; the composer's messages add
  // one.
  message += " at " + std::to_string(line) + ":" + std::to_string(column) + " but got:\n";
  if (range->lines && line >= 0 && static_cast<std::size_t>(line) < range->lines->size())
    message += (*range->lines)[static_cast<std::size_t>(line)];
  message += '\n';
  // Column 4 appends four spaces, which puts the caret under the fifth character.
  if (column > 0) message.append(static_cast<std::size_t>(column), ' ');
  message += '^';
  return message;
}

void decodeError(std::string_view what, const Node& node) {
  throw DecodeError(decodeErrorMessage(what, node), node.range());
}

}  // namespace zareva::yaml
