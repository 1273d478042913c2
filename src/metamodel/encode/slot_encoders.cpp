// The record-encoding rule for slot definitions and the expressions they hold.
#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel::encoding {

ZAREVA_RECORD_ENCODER_INSTANCES(SlotDefinitionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(AnonymousSlotExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ArrayExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(DimensionExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(TypeMappingImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(PatternExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(UnitOfMeasureImpl)

}  // namespace zareva::metamodel::encoding
