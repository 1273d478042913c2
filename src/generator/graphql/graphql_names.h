#pragma once
// The GraphQL names of schema elements, the mapping of types onto GraphQL's built-in scalars,
// and the descriptions that stand above described definitions. Pure functions; any thread.
//
//   escaped("__meta");            // "_meta"
//   enumValueName("true");        // "_true"
//   remappedType(typeView);       // "Int" for a type whose base is int, else its own name
//   descriptionBlock("Text");     // "\"\"\"\nText\n\"\"\""
//   descriptionBlock("  Text");   // "\"  Text\"": a block would lose the leading blanks
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zareva::schemaview {
class TypeView;
}

namespace zareva::generator::graphql {

// Outside ASCII letters and digits "_", "_" before a leading digit, and a leading run of "_"
// cut to one, so no name begins with "__". Fails for the empty name.
std::string escaped(std::string_view name);
// `escaped`, with "_" before the words that GraphQL reserves as values (true, false, null).
std::string enumValueName(std::string_view text);

// "String", "Int", "Float" or "Boolean" by the type's own base; nothing for the other types.
std::optional<std::string> remapToBuiltin(const schemaview::TypeView& type);
// The built-in scalar, else the name of the type's own scalar.
std::string remappedType(const schemaview::TypeView& type);

// The lines of `text`; a line ends at "\n", "\r\n" or "\r".
std::vector<std::string_view> linesOf(std::string_view text);

// Where a description stands in its definition: how many margin strippings its lines pass
// (each element strips its own text, and so does each element around it) and the blanks that
// indent it.
struct DescriptionPlacement {
  int strippings = 1;
  std::size_t indent = 0;
};

// The description for `text` at `placement`, empty without one: a block string whose quotes
// stand on lines of their own, where a GraphQL reader takes the block back as the text that
// margin stripping leaves; else one quoted string of that text with escapes. A block cannot
// keep blank lines at either end, an indentation common to all lines, or control characters
// (a NUL would end the C text, and readers of the 2018 edition refuse the others).
std::string descriptionBlock(const std::optional<std::string>& text, DescriptionPlacement placement = {});

}  // namespace zareva::generator::graphql
