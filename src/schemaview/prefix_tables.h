#pragma once
// The prefix map of each loaded schema: one of two shared built-in prefix sets, then the
// schema's own prefixes. The shared sets are built on first use and only ever copied.
//
//   runtime::BasicPrefixResolver r = createPrefixResolver(schema);
//   r.expand("zareva:string");   // "https://w3id.org/zareva/string"
#include <string>

#include "metamodel/schema_definition.h"
#include "runtime/prefix_resolver.h"

namespace zareva::schemaview {

// A new resolver labelled with the schema's id. Fails with UriSyntaxError when one of the
// schema's prefixes has a namespace that is not a URI reference.
runtime::BasicPrefixResolver createPrefixResolver(const metamodel::SchemaDefinitionImpl& schema);

// The namespace of the schema's default prefix exactly as its own prefixes declare it, else the
// schema id with "/" appended unless it ends in "/" or "#". The built-in prefixes take no part.
std::string defaultPrefixOf(const metamodel::SchemaDefinitionImpl& schema);

}  // namespace zareva::schemaview
