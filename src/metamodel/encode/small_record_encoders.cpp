// The record-encoding rule for the schema definition and the small records of keyed maps and lists.
#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel::encoding {

ZAREVA_RECORD_ENCODER_INSTANCES(AltDescriptionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(AnnotationImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ExtensionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(LocalNameImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(PrefixImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(SettingImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ExampleImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(StructuredAliasImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(SchemaDefinitionImpl)

}  // namespace zareva::metamodel::encoding
