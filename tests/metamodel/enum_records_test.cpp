#include <gtest/gtest.h>

#include "metamodel/enum_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<MatchQueryImpl>() == 2);
static_assert(productArity<ReachabilityQueryImpl>() == 6);
static_assert(productArity<PermissibleValueImpl>() == 42);
static_assert(productArity<EnumExpressionImpl>() == 11);
static_assert(productArity<EnumDefinitionImpl>() == 62);

}  // namespace
}  // namespace zareva::metamodel
