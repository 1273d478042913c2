/*
 * Builds the prefix resolver of a schema and finds its default namespace. Two constant base sets
 * are made on first use, the larger one starting from the smaller. createPrefixResolver picks one
 * by the schema's default CURI maps, copies its bindings into a fresh resolver and adds the
 * schema's own prefixes last. defaultPrefixOf uses neither set and reads the schema alone.
 */
#include "schemaview/prefix_tables.h"

#include <algorithm>
#include <string_view>

#include "metamodel/records.h"
#include "runtime/namespace.h"
#include "runtime/never_destroyed.h"

namespace zareva::schemaview {
namespace {

using runtime::BasicPrefixResolver;

// Views only: the bindings below point at constants with static storage, so nothing here owns
// text.
struct Binding {
  std::string_view prefix;
  std::string_view ns;
};

// The prefixes every schema may use without declaring them.
const BasicPrefixResolver& builtinPrefixes() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const runtime::NeverDestroyed<BasicPrefixResolver> set([] {
    BasicPrefixResolver r("emit_prefixes");
    constexpr Binding kBindings[] = {
        {"rdf", "http://www.w3.org/1999/02/22-rdf-syntax-ns#"},
        {"dcterms", "http://purl.org/dc/terms/"},
        {"rdfs", "http://www.w3.org/2000/01/rdf-schema#"},
        {"xsd", "http://www.w3.org/2001/XMLSchema#"},
        {"pav", "http://purl.org/pav/"},
        {"OIO", "http://www.geneontology.org/formats/oboInOwl#"},
        {runtime::kZarevaPrefix, runtime::kZarevaNamespace},
        {"owl", "http://www.w3.org/2002/07/owl#"},
        {"skos", "http://www.w3.org/2004/02/skos/core#"},
    };
    for (const auto& b : kBindings) r.add(b.prefix, b.ns);
    return r;
  }());
  return *set;
}

// The built-in prefixes and the semantic-web context. dc comes after dcterms with the same
// namespace, so compaction of Dublin Core terms gives dc here.
const BasicPrefixResolver& semWebPrefixes() {
  static const runtime::NeverDestroyed<BasicPrefixResolver> set([] {
    BasicPrefixResolver r("emit_prefixes+semweb_context");
    // The built-in set goes in first; the order matters because dc must follow dcterms.
    r.addAll(builtinPrefixes());
    constexpr Binding kBindings[] = {
        {"dc", "http://purl.org/dc/terms/"},
        {"faldo", "http://biohackathon.org/resource/faldo#"},
        {"foaf", "http://xmlns.com/foaf/0.1/"},
        {"oa", "http://www.w3.org/ns/oa#"},
        {"idot", "http://identifiers.org/"},
        {"void", "http://rdfs.org/ns/void#"},
        {"prov", "http://www.w3.org/ns/prov#"},
        {"dcat", "http://www.w3.org/ns/dcat#"},
    };
    for (const auto& b : kBindings) r.add(b.prefix, b.ns);
    return r;
  }());
  return *set;
}

}  // namespace

BasicPrefixResolver createPrefixResolver(const metamodel::SchemaDefinitionImpl& schema) {
  const auto& maps = schema.defaultCuriMaps().items();
  // Only this one map name has an effect; other entries in the list are ignored here.
  bool semWeb = std::find(maps.begin(), maps.end(), "semweb_context") != maps.end();
  BasicPrefixResolver resolver(schema.id().original());
  // The shared set is only read, so what is added to this resolver below cannot leak into another
  // schema's.
  resolver.addAll(semWeb ? semWebPrefixes() : builtinPrefixes());
  for (const auto& [name, prefix] : schema.prefixes())
    resolver.add(prefix.prefixPrefix(), prefix.prefixReference().original());
  return resolver;
}

std::string defaultPrefixOf(const metamodel::SchemaDefinitionImpl& schema) {
  if (schema.defaultPrefix()) {
    // A default prefix that the schema does not declare itself, even a built-in one such as rdf,
    // falls through to the id.
    if (const auto* declared = schema.prefixes().find(*schema.defaultPrefix()))
      return declared->prefixReference().original();
  }
  std::string id = schema.id().original();
  // An id ending in "core" becomes "core/", while one ending in "core#" is kept; an empty id gives
  // "/".
  if (!id.ends_with('/') && !id.ends_with('#')) id += '/';
  return id;
}

}  // namespace zareva::schemaview
