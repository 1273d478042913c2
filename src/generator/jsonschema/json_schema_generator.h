#pragma once
// The JSON Schema generator's public face: its options. Values are kept as given: whether a class
// name, an inline-type name or a language tag makes sense is the generator's call.
#include <cstdint>
#include <optional>
#include <string>

namespace zareva::generator::jsonschema {

struct JsonSchemaGeneratorOptions {
  // Class schemas admit properties they do not list.
  bool open = false;
  // The class to use as tree root instead of the one the schema marks.
  std::optional<std::string> treeRoot;
  // How the root value holds the tree-root class ("plain", "optional", "list", ...).
  std::optional<std::string> treeRootInlineType;
  // Spaces per nesting level of the written document; may be negative until it is written.
  std::int32_t indentationStep = 2;
  std::string metadataLanguage = "en";

  friend bool operator==(const JsonSchemaGeneratorOptions&, const JsonSchemaGeneratorOptions&) = default;
};

}  // namespace zareva::generator::jsonschema
