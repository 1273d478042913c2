#include <gtest/gtest.h>

#include "metamodel/expression_path_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<PatternExpressionImpl>() == 38);
static_assert(productArity<PathExpressionImpl>() == 43);

}  // namespace
}  // namespace zareva::metamodel
