// The record-encoding rule for type, subset and enum definitions and what they hold.
#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel::encoding {

ZAREVA_RECORD_ENCODER_INSTANCES(TypeDefinitionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(AnonymousTypeExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(SubsetDefinitionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(EnumDefinitionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(EnumExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(AnonymousEnumExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(EnumBindingImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(PermissibleValueImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(MatchQueryImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ReachabilityQueryImpl)

}  // namespace zareva::metamodel::encoding
