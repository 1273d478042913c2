// zareva_graphql: the GraphQL schema document of a loaded schema.
#include "generator/graphql/graphql_generator.h"
#include "nativelib/bindings.h"
#include "nativelib/options/options.h"

namespace zareva::nativelib {

const Generator& graphQlBinding() {
  static const runtime::NeverDestroyed<DocumentBinding<GraphQlGeneratorOptions>> binding(
      Options::graphQl, [](const schemaview::SchemaView& view, const GraphQlGeneratorOptions& o, text::ByteOutput& out) {
        generator::graphql::GraphQlGenerator(view).writeTo(out, o);
      });
  return *binding;
}

}  // namespace zareva::nativelib
