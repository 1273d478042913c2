// The record-decoding rule for class definitions and the expressions and rules they hold.
#include "metamodel/decode/record_decoding.h"

namespace zareva::metamodel::decoding {

ZAREVA_RECORD_DECODER_INSTANCES(ClassDefinitionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(AnonymousClassExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ClassRuleImpl)
ZAREVA_RECORD_DECODER_INSTANCES(PathExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(ExtraSlotsExpressionImpl)
ZAREVA_RECORD_DECODER_INSTANCES(UniqueKeyImpl)

}  // namespace zareva::metamodel::decoding
