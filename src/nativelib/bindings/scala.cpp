// zareva_scala: the Scala sources of a loaded schema, as the file map.
#include "generator/scala/scala_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& scalaBinding() {
  static const runtime::NeverDestroyed<FilesBinding<ScalaGeneratorOptions>> binding(
      Options::scala,
      [](const schemaview::SchemaView& view, const ScalaGeneratorOptions& options, generator::util::FileSink& sink) {
        generator::scala::ScalaGenerator(view).generate(options, sink);
      });
  return *binding;
}

}  // namespace zareva::nativelib
