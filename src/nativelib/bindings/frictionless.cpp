// zareva_frictionless: the tabular data package of a loaded schema, as the file map.
#include "generator/frictionless/frictionless_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& frictionlessBinding() {
  static const runtime::NeverDestroyed<FilesBinding<FrictionlessGeneratorOptions>> binding(
      Options::frictionless, [](const schemaview::SchemaView& view, const FrictionlessGeneratorOptions& options) {
        return generator::frictionless::FrictionlessGenerator(view).generateFiles(options);
      });
  return *binding;
}

}  // namespace zareva::nativelib
