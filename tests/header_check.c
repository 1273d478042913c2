/* Compiled, as C and as C++, in every standard a host may use, with every warning an error. */
#include "zareva/zareva.h"

int32_t (*const zareva_header_check)(zareva_thread *) = zareva_abi_version;
