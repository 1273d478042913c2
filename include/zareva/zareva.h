/* libzareva: the ZareVA schema language as a native library.
 *
 * Thread safety: every function may be called from any thread, also concurrently.
 */
#ifndef ZAREVA_ZAREVA_H
#define ZAREVA_ZAREVA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define ZAREVA_API __attribute__((visibility("default")))
#else
#define ZAREVA_API
#endif

/* The version of this C interface; 2 for this header.
 *   if (zareva_abi_version() != 2) abort();
 */
ZAREVA_API int32_t zareva_abi_version(void);

#ifdef __cplusplus
}
#endif

#endif /* ZAREVA_ZAREVA_H */
