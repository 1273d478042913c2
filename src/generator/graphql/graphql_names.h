#pragma once
// The GraphQL names of schema elements, the mapping of types onto GraphQL's built-in scalars,
// and the description blocks that stand above described definitions. Pure functions; any thread.
//
//   escaped("__meta");            // "_meta"
//   remappedType(typeView);       // "Int" for a type whose base is int, else its own name
//   descriptionBlock("Text");     // "\"\"\"\nText\n\"\"\""
#include <optional>
#include <string>
#include <string_view>

namespace zareva::schemaview {
class TypeView;
}

namespace zareva::generator::graphql {

// Outside ASCII letters and digits "_", "_" before a leading digit, and a leading run of "_"
// cut to one, so no name begins with "__". Fails for the empty name.
std::string escaped(std::string_view name);

// "String", "Int", "Float" or "Boolean" by the type's own base; nothing for the other types.
std::optional<std::string> remapToBuiltin(const schemaview::TypeView& type);
// The built-in scalar, else the name of the type's own scalar.
std::string remappedType(const schemaview::TypeView& type);

// The block string for a description: empty without one. A """ inside would end the block
// early, so it is written as \""" (the one escape of block strings); all else stays.
std::string descriptionBlock(const std::optional<std::string>& text);

}  // namespace zareva::generator::graphql
