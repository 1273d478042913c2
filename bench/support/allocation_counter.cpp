/*
 * Interposes the C allocation functions, mmap and munmap for the whole program and keeps running
 * totals of what passes through them. The replacements get their memory from glibc's internal
 * entry points or a raw system call, then report it to a few helpers that update shared atomic
 * counters only while the counting flag is up. A window opens by zeroing the totals and raising
 * the flag, and closes by lowering it and reading them. Heap blocks are measured by usable size,
 * not requested size, so a block subtracts on release what it added.
 */
#include "support/allocation_counter.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
// glibc's own entry points: calling malloc or free by name from the replacements below would
// recurse.
void* __libc_malloc(std::size_t);
void __libc_free(void*);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace zareva::bench {
namespace {

// Constant-initialised atomics, so they are ready even for allocations made before main.
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::int64_t> allocatedBytes{0};
// Signed, because a block allocated before the window and freed inside it only subtracts: freeing
// 1000 such bytes first leaves -1000.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> peak{0};

void allocated(void* p) {
  if (p == nullptr || !counting.load(std::memory_order_relaxed)) return;
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto size = static_cast<std::int64_t>(malloc_usable_size(p));
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  // fetch_add returns the value before the addition, so adding the size again gives the total this
  // call produced.
  const auto now = held.fetch_add(size, std::memory_order_relaxed) + size;
  std::int64_t top = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads top, so the loop ends once this total is stored or another thread
  // has set one at least as high. With now 300 and top 250, a rival's 400 ends it.
  while (now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
  }
}

// Must run before the block is really freed, since the usable size can be read only from a live
// block.
void released(void* p) {
  if (p == nullptr || !counting.load(std::memory_order_relaxed)) return;
  held.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
}

// Pages mapped outside malloc (the allocator's own mappings do not come through here).
void mapped(std::int64_t bytes) {
  // The amount is negative for an unmapping. Mappings change only the held and peak figures, not
  // the allocation count or allocated bytes.
  if (!counting.load(std::memory_order_relaxed)) return;
  const auto now = held.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t top = peak.load(std::memory_order_relaxed);
  while (now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
  }
}

}  // namespace

void startCounting() {
  allocations = 0;
  allocatedBytes = 0;
  held = 0;
  peak = 0;
  // Raised last, so that no counted allocation is wiped by the resets above.
  counting = true;
}

AllocationFigures stopCounting() {
  counting = false;
  return {allocations.load(), allocatedBytes.load(), held.load(), peak.load()};
}

std::int64_t allocatorBytesInUse() { return static_cast<std::int64_t>(mallinfo2().uordblks); }

}  // namespace zareva::bench

using zareva::bench::allocated;
using zareva::bench::mapped;
using zareva::bench::released;

extern "C" {

void* malloc(std::size_t n) {
  void* p = __libc_malloc(n);
  allocated(p);
  return p;
}

void free(void* p) {
  released(p);
  __libc_free(p);
}

void* calloc(std::size_t n, std::size_t size) {
  void* p = __libc_calloc(n, size);
  allocated(p);
  return p;
}

void* realloc(void* old, std::size_t n) {
  // Taken off before resizing, because the old block may no longer exist afterwards. Growing 100
  // usable bytes to 200 subtracts 100 and adds 200.
  released(old);
  void* p = __libc_realloc(old, n);
  // On failure with a nonzero size the old block is still live, so it is added back; with size
  // zero a null result means it was freed.
  allocated(p != nullptr ? p : (n == 0 ? nullptr : old));
  return p;
}

void* memalign(std::size_t alignment, std::size_t n) {
  void* p = __libc_memalign(alignment, n);
  allocated(p);
  return p;
}

// Goes through the memalign above, which does the counting, so it must not count again.
void* aligned_alloc(std::size_t alignment, std::size_t n) { return memalign(alignment, n); }

void* mmap(void* address, std::size_t length, int protection, int flags, int fd, off_t offset) {
  // The raw system call is needed because the name mmap now refers to this function.
  const long r = syscall(SYS_mmap, address, length, protection, flags, fd, offset);
  if (r < 0 && r > -4096) {
    errno = static_cast<int>(-r);
    return MAP_FAILED;
  }
  if ((flags & MAP_ANONYMOUS) != 0) mapped(static_cast<std::int64_t>(length));
  return reinterpret_cast<void*>(r);
}

int munmap(void* address, std::size_t length) {
  if (syscall(SYS_munmap, address, length) != 0) return -1;
  mapped(-static_cast<std::int64_t>(length));
  return 0;
}

int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
  void* p = memalign(alignment, n);
  // Failure is reported through the return value, and the caller's pointer is left untouched.
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}

}  // extern "C"
