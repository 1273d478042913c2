#include <gtest/gtest.h>

#include "metamodel/annotation_records.h"

namespace zareva::metamodel {
namespace {

static_assert(productArity<AltDescriptionImpl>() == 2);
static_assert(productArity<AnnotationImpl>() == 4);

}  // namespace
}  // namespace zareva::metamodel
