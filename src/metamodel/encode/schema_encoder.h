#pragma once
// The entry of the schema document encoder: a schema definition, with everything nested in it,
// as the root node of a schema document that decodeSchemaDefinition reads back to an equal
// record. The tree shares no node with the record and may be emitted as YAML or JSON.
//
//   yaml::NodePtr root = encodeSchemaDefinition(schema);
//   std::string text = yaml::emit(*root);
//
// Or entry by entry, for a writer that streams a document too large to hold as one tree:
//
//   FieldInPlace classes{"classes", [&](const yaml::Node& key) { ... }};
//   encodeSchemaEntries(schema, {&classes, 1}, [&](const yaml::Node& k, const yaml::Node& v) { ... });
//
// Pure; any number of threads may encode at once.
#include <functional>
#include <span>
#include <string_view>

#include "metamodel/schema_definition.h"
#include "yaml/node.h"

namespace zareva::metamodel {

yaml::NodePtr encodeSchemaDefinition(const SchemaDefinitionImpl& schema);

// A field whose entry its own writer makes, given the field's key node: the entry, or nothing.
struct FieldInPlace {
  std::string_view key;  // the document key, such as "classes"
  std::function<void(const yaml::Node& key)> write;
};

// The entries of encodeSchemaDefinition's mapping one by one, in order: `entry(key, value)` for
// each written field, and at the place of each field named in `inPlace` a call of its writer
// instead, whatever the record holds there.
void encodeSchemaEntries(const SchemaDefinitionImpl& schema, std::span<const FieldInPlace> inPlace,
                         const std::function<void(const yaml::Node& key, const yaml::Node& value)>& entry);

}  // namespace zareva::metamodel
