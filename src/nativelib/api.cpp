#include "zareva/zareva.h"

extern "C" ZAREVA_API int32_t zareva_abi_version(void) { return 2; }
