#pragma once
// The entry of the schema document decoder: the root node of a composed schema document to one
// schema definition, or the first malformed place of the document as a yaml::DecodeError (its
// message, with line, column and caret, and the node's source range).
//
//   yaml::NodePtr root = yaml::compose(text);
//   SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
//
// The root's "name" is required unless `idHint` is given, which then stands in for a missing
// name. Pure; any number of threads may decode at once.
#include <optional>
#include <string>

#include "metamodel/schema_definition.h"
#include "yaml/node.h"

namespace zareva::metamodel {

metamodel::SchemaDefinitionImpl decodeSchemaDefinition(
    const yaml::Node& node, const std::optional<std::string>& idHint = std::nullopt);

}  // namespace zareva::metamodel
