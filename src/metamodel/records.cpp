// The out-of-line members and rules of every record type, each written once over its field list.
#include "metamodel/records.h"

#include "metamodel/record_rules.h"

namespace zareva::metamodel {

ZAREVA_RECORD_TYPES(ZAREVA_RECORD_DEFINITIONS)

}  // namespace zareva::metamodel
