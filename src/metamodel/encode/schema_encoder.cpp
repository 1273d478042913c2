/*
 * Encodes a whole schema through the general record encoder, as a record standing on its own and
 * not as a keyed-map value.
 */
#include "metamodel/encode/schema_encoder.h"

#include "metamodel/encode/record_encoders.h"

namespace zareva::metamodel {

yaml::NodePtr encodeSchemaDefinition(const SchemaDefinitionImpl& schema) { return encodeRecord(schema); }

}  // namespace zareva::metamodel
