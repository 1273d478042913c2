#pragma once
// The JSON Schema 2020-12 generator: every class the tree root reaches (every class, without a
// tree root) as an object schema under "$defs", the extra definitions that dictionary values
// need, every enum, and the root value's shape. Option values are kept as given: whether a class
// name, an inline-type name or a language tag makes sense is the generator's call.
//
//   JsonSchemaGenerator(view).writeTo(out, JsonSchemaGeneratorOptions{});
//
// A generator holds only the view; any number of calls may run at once over one view.
#include <cstdint>
#include <optional>
#include <string>

#include "generator/jsonschema/schema.h"
#include "generator/util/document_generator.h"

namespace zareva::schemaview {
class SchemaView;
}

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

class JsonSchemaGenerator final : public util::JsonDocumentGenerator<JsonSchemaGeneratorOptions, Schema> {
 public:
  explicit JsonSchemaGenerator(const schemaview::SchemaView& view) : view_(&view) {}

  // The whole document. Fails with a RuntimeFailure for a tree-root override naming no class and
  // for two definitions (or two properties of one class) under one name, with InvalidArgument
  // for an unusable tree-root inline type.
  Schema generate(const JsonSchemaGeneratorOptions& options) const override;
  // The document of `generate`, written class by class as its definitions are made. A refused
  // indentation step fails after the document's own failures, with nothing written.
  void writeTo(text::ByteOutput& out, const JsonSchemaGeneratorOptions& options) const override;
  void encode(const Schema& document, text::JsonWriter& writer) const override;
  // Refuses a negative indentation step.
  text::JsonWriterConfig writerConfig(const JsonSchemaGeneratorOptions& options) const override;

 private:
  const schemaview::SchemaView* view_;
};

}  // namespace zareva::generator::jsonschema
