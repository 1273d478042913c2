// The record-decoding rule for slot definitions and the expressions they hold.
#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel::decoding {

ZAREVA_RECORD_DECODER_INSTANCES(SlotDefinitionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(AnonymousSlotExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ArrayExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(DimensionExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(TypeMappingImpl)
ZAREVA_RECORD_DECODER_INSTANCES(PatternExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(UnitOfMeasureImpl)

}  // namespace zareva::metamodel::decoding
