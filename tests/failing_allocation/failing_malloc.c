#include "failing_malloc.h"

#include <errno.h>

// The program exports these over glibc's (which keeps its own under these names), so that
// every shared library it loads allocates through them too.
#define EXPORTED __attribute__((visibility("default")))

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* block, size_t size);

// Allocations left before the failing one; 0 while unarmed. Plain thread-locals of the program
// need no allocation to reach.
static _Thread_local size_t left;
static _Thread_local int reached;

void failingMallocArm(size_t k) {
  left = k;
  reached = 0;
}

int failingMallocDisarm(void) {
  left = 0;
  return reached;
}

static int failsNow(void) {
  if (left == 0 || --left != 0) return 0;
  reached = 1;
  errno = ENOMEM;
  return 1;
}

EXPORTED void* malloc(size_t size) { return failsNow() ? NULL : __libc_malloc(size); }

EXPORTED void* calloc(size_t count, size_t size) { return failsNow() ? NULL : __libc_calloc(count, size); }

// realloc(p, 0) frees: not an allocation that could fail.
EXPORTED void* realloc(void* block, size_t size) {
  return size != 0 && failsNow() ? NULL : __libc_realloc(block, size);
}
