// The record-encoding rule for class definitions and the expressions and rules they hold.
#include "metamodel/encode/record_encoding.h"

namespace zareva::metamodel::encoding {

ZAREVA_RECORD_ENCODER_INSTANCES(ClassDefinitionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(AnonymousClassExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ClassRuleImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(PathExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(ExtraSlotsExpressionImpl)
ZAREVA_RECORD_ENCODER_INSTANCES(UniqueKeyImpl)

}  // namespace zareva::metamodel::encoding
