/*
 * Runs the typed encode tests over the record types in group 0 of 2.
 */
#include "all_records_encode_suite.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using Group = testsupport::RecordGroup<0, 2>;
INSTANTIATE_TYPED_TEST_SUITE_P(Records, EveryRecordEncodes, Group, testsupport::RecordTypeName);

}  // namespace
}  // namespace zareva::metamodel
