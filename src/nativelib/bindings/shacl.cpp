// zareva_shacl: the SHACL shapes of a loaded schema, as Turtle or N-Triples.
#include "generator/shacl/shacl_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& shaclBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<ShaclGeneratorOptions>> binding(
      Options::shacl, [](const schemaview::SchemaView& view, const ShaclGeneratorOptions& o, text::ByteOutput& out) {
        using generator::shacl::ShaclGenerator;
        ShaclGenerator(view, ShaclGenerator::standardNamespaces()).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
