#pragma once
// Failures of the C boundary besides the refused request (bad_request.h).
#include "runtime/failure.h"

namespace zareva::nativelib {

// The C allocator gave no memory, or an output would outgrow the largest block.
ZAREVA_FAILURE_KIND(OutOfMemory, runtime::Failure, "out of memory")
// An operation out of order, such as a write after the output block was handed over.
ZAREVA_FAILURE_KIND(IllegalState, runtime::Failure, "invalid state")

}  // namespace zareva::nativelib
