#pragma once
// The Mermaid ER-diagram generator: one entity per class the pruning mode selects, with an
// attribute per slot ranged on a type, an enum or Any, and a relationship per slot ranged on
// another selected class.
//
//   ErDiagramGenerator(*view).writeTo(out, ErDiagramGeneratorOptions{});
#include "generator/erdiagram/er_model.h"
#include "generator/util/document_generator.h"
#include "generator/util/pruning_mode.h"

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::generator::erdiagram {

struct ErDiagramGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::schemaRoot();
  // Mark the attributes of slots that are not required.
  bool optionalMarker = true;

  friend bool operator==(const ErDiagramGeneratorOptions&, const ErDiagramGeneratorOptions&) = default;
};

// Keeps a reference to the view: build one per request, over a view that outlives it.
class ErDiagramGenerator final : public util::CharDocumentGenerator<ErDiagramGeneratorOptions> {
 public:
  explicit ErDiagramGenerator(const schemaview::SchemaView& view) : view_(view) {}

  // Fails only as the pruning query or the class views fail (an unknown tree-root override).
  ErDiagram generate(const ErDiagramGeneratorOptions& options) const;
  void writeChars(text::Utf8ByteSink& sink, const ErDiagramGeneratorOptions& options) const override;

 private:
  const schemaview::SchemaView& view_;
};

}  // namespace zareva::generator::erdiagram
