#include <gtest/gtest.h>

#include "metamodel/expression_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<AnonymousSlotExpressionImpl>() == 65);
static_assert(productArity<AnonymousEnumExpressionImpl>() == 11);
static_assert(productArity<AnonymousTypeExpressionImpl>() == 13);
static_assert(productArity<ArrayExpressionImpl>() == 39);
static_assert(productArity<DimensionExpressionImpl>() == 39);
static_assert(productArity<EnumBindingImpl>() == 39);

}  // namespace
}  // namespace zareva::metamodel
