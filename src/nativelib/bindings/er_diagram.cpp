// zareva_er_diagram: the Mermaid erDiagram of a loaded schema.
#include "generator/erdiagram/er_diagram_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

// The binding is built on the first call and shared by later ones; C++ makes that initialization
// happen once even when threads race.
const Generator& erDiagramBinding() {
  // The three-parameter lambda selects the constructor that sets `write_`, so `generate` looks up
  // the view before decoding options.
  static const runtime::NeverDestroyed<DocumentBinding<ErDiagramGeneratorOptions>> binding(
      Options::erDiagram,
      [](const schemaview::SchemaView& view, const ErDiagramGeneratorOptions& o, text::ByteOutput& out) {
        // A fresh generator for each call keeps the shared binding free of per-schema state.
        generator::erdiagram::ErDiagramGenerator(view).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
