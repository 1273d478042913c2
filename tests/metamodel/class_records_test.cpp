#include <gtest/gtest.h>

#include "metamodel/class_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<ClassDefinitionImpl>() == 72);
static_assert(productArity<AnonymousClassExpressionImpl>() == 41);
static_assert(productArity<ClassRuleImpl>() == 41);

}  // namespace
}  // namespace zareva::metamodel
