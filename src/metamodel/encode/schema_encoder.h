#pragma once
// The entry of the schema document encoder: a schema definition, with everything nested in it,
// as the root node of a schema document that decodeSchemaDefinition reads back to an equal
// record. The tree shares no node with the record and may be emitted as YAML or JSON.
//
//   yaml::NodePtr root = encodeSchemaDefinition(schema);
//   std::string text = yaml::emit(*root);
//
// A writer that streams a document too large to hold as one tree calls encodeRecord with a node
// stream (record_encoders.h) instead.
//
// Pure; any number of threads may encode at once.
#include "metamodel/schema_definition.h"
#include "yaml/node.h"

namespace zareva::metamodel {

yaml::NodePtr encodeSchemaDefinition(const SchemaDefinitionImpl& schema);

}  // namespace zareva::metamodel
