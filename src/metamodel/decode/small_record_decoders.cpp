// The record-decoding rule for the schema definition and the small records of keyed maps and lists.
#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel::decoding {

ZAREVA_RECORD_DECODER_INSTANCES(AltDescriptionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(AnnotationImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ExtensionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(LocalNameImpl)
ZAREVA_RECORD_DECODER_INSTANCES(PrefixImpl)
ZAREVA_RECORD_DECODER_INSTANCES(SettingImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ExampleImpl)
ZAREVA_RECORD_DECODER_INSTANCES(StructuredAliasImpl)
ZAREVA_RECORD_DECODER_INSTANCES(SchemaDefinitionImpl)

}  // namespace zareva::metamodel::decoding
