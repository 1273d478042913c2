// zareva_zareva: a loaded schema as one normalised, self-contained ZareVA schema.
#include "generator/zareva/zareva_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& zarevaBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<ZareVaGeneratorOptions>> binding(
      Options::zareva,
      [](const schemaview::SchemaView& view, const ZareVaGeneratorOptions& o, text::ByteOutput& out) {
        generator::zareva::ZareVaGenerator(view).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
