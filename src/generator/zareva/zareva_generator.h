#pragma once
// The normalised ZareVA schema generator: the root schema written back as one self-contained
// document, holding the classes, types, enums (and, when classes are kept as declared, the
// schema-level slots) that the pruning mode selects from every loaded schema, each stamped with
// its URI and the id of the schema that defines it; the import list is empty.
//
//   ZareVaGenerator(view).writeTo(out, ZareVaGeneratorOptions{});   // YAML
//
// A generator reads only the immutable view: any number may run at once over one view.
#include "generator/util/document_generator.h"
#include "generator/util/pruning_mode.h"
#include "metamodel/schema_definition.h"

namespace zareva::schemaview {
class SchemaView;
}
namespace zareva::yaml {
class NodeStream;
}

namespace zareva::generator::zareva {

// The text form of the normalised schema.
enum class OutputFormat { yaml, json };

struct ZareVaGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::skip();
  // Keep classes as declared (and the schema-level slots) instead of materialising them.
  bool skipClassDerivation = false;
  OutputFormat outputFormat = OutputFormat::yaml;

  friend bool operator==(const ZareVaGeneratorOptions&, const ZareVaGeneratorOptions&) = default;
};

class ZareVaGenerator final : public util::DocumentGenerator<ZareVaGeneratorOptions> {
 public:
  explicit ZareVaGenerator(const schemaview::SchemaView& view) : view_(&view) {}

  // The normalised schema; nothing is written. An unknown tree-root override fails first.
  metamodel::SchemaDefinitionImpl generate(const ZareVaGeneratorOptions& options) const;
  // The document of `generate` as YAML through a UTF-8 sink or as JSON, written element by
  // element as each is made; no header line.
  void writeTo(text::ByteOutput& out, const ZareVaGeneratorOptions& options) const override;

 private:
  // The document of `generate`, its element entries made one at a time.
  void stream(yaml::NodeStream& out, const ZareVaGeneratorOptions& options) const;

  const schemaview::SchemaView* view_;
};

}  // namespace zareva::generator::zareva
