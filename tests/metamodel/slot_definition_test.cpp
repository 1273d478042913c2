#include <gtest/gtest.h>

#include "metamodel/slot_definition.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<SlotDefinitionImpl>() == 117);

}  // namespace
}  // namespace zareva::metamodel
