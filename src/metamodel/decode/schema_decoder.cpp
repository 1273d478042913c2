/*
 * Passes the document root to the general record decoder, so it follows the same rules as nested
 * records.
 */
#include "metamodel/decode/schema_decoder.h"

#include "metamodel/decode/record_decoders.h"

namespace zareva::metamodel {

SchemaDefinitionImpl decodeSchemaDefinition(const yaml::Node& node,
                                            const std::optional<std::string>& idHint) {
  return decodeRecord<SchemaDefinitionImpl>(node, idHint);
}

}  // namespace zareva::metamodel
