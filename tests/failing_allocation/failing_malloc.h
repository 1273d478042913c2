#pragma once
// malloc, calloc and realloc of this program, glibc's own behind them, but for one allocation
// that is made to fail: the k-th the calling thread makes once armed. operator new and libyaml
// both come here, through malloc.
//
//   failingMallocArm(3);              // the third allocation from here on returns NULL
//   ... the call ...
//   bool reached = failingMallocDisarm();
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void failingMallocArm(size_t k);
// Whether the armed allocation was reached (and failed); the thread's allocations succeed again.
int failingMallocDisarm(void);

#ifdef __cplusplus
}
#endif
