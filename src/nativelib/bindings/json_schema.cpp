// zareva_json_schema: a loaded schema as one JSON Schema 2020-12 document.
#include "generator/jsonschema/json_schema_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

// Pairs Options::jsonSchema with a callback that builds a generator over the view and writes
// straight into the output; the one binding is created on the first call and shared by later ones.
const Generator& jsonSchemaBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<JsonSchemaGeneratorOptions>> binding(
      Options::jsonSchema,
      [](const schemaview::SchemaView& view, const JsonSchemaGeneratorOptions& o, text::ByteOutput& out) {
        generator::jsonschema::JsonSchemaGenerator(view).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
