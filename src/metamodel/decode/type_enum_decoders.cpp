// The record-decoding rule for type, subset and enum definitions and what they hold.
#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel::decoding {

ZAREVA_RECORD_DECODER_INSTANCES(TypeDefinitionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(AnonymousTypeExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(SubsetDefinitionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(EnumDefinitionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(EnumExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(AnonymousEnumExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(EnumBindingImpl)
ZAREVA_RECORD_DECODER_INSTANCES(PermissibleValueImpl)
ZAREVA_RECORD_DECODER_INSTANCES(MatchQueryImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ReachabilityQueryImpl)

}  // namespace zareva::metamodel::decoding
