/*
 * Copies the default prefix, emitted prefixes and bindings of a root schema into plain
 * `RootPrefixes` data, keeping their order and each IRI's original text, for `addNamespaces` to
 * resolve.
 */
#include "generator/rdf/generator_support.h"

#include "metamodel/records.h"

namespace zareva::generator::rdf {

RootPrefixes rootPrefixes(const metamodel::SchemaDefinitionImpl& root) {
  RootPrefixes prefixes;
  prefixes.defaultPrefix = root.defaultPrefix();
  for (const std::string& name : root.emitPrefixes()) prefixes.emitPrefixes.push_back(name);
  for (const auto& [name, prefix] : root.prefixes()) {
    prefixes.bindings.push_back({name, prefix.prefixReference().original()});
  }
  return prefixes;
}

}  // namespace zareva::generator::rdf
