#include <gtest/gtest.h>

#include "metamodel/schema_definition.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<SchemaDefinitionImpl>() == 65);

}  // namespace
}  // namespace zareva::metamodel
