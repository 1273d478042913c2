// zareva_rdfs: the RDF Schema vocabulary of a loaded schema, as Turtle or N-Triples.
#include "generator/rdfs/rdfs_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& rdfsBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<RdfsGeneratorOptions>> binding(
      Options::rdfs, [](const schemaview::SchemaView& view, const RdfsGeneratorOptions& o, text::ByteOutput& out) {
        generator::rdfs::RdfsGenerator(view).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
