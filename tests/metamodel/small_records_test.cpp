#include <gtest/gtest.h>

#include "metamodel/small_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<ExtraSlotsExpressionImpl>() == 2);

}  // namespace
}  // namespace zareva::metamodel
