#pragma once
// The built-in schema documents as compiled into the library (generated at build time from
// src/metamodel/builtin/*.yaml). Read them through `Resources::read`.
#include <span>
#include <string_view>

namespace zareva::metamodel {

struct BuiltinDocument {
  std::string_view path;  // "/" and the file name, e.g. "/types.yaml"
  std::string_view text;  // the whole document, unchanged
};

// Every built-in document, in a fixed order; the texts live for the life of the library.
std::span<const BuiltinDocument> builtinDocuments();

}  // namespace zareva::metamodel
