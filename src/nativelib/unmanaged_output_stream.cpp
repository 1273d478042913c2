/*
 * Collects a document in one malloc block that grows by realloc and is finally handed to the host
 * or freed. A null block marks a stream that has been taken or discarded.
 */
#include "nativelib/unmanaged_output_stream.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "nativelib/c_conventions.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {

namespace {
[[noreturn]] void tooLarge() {
  throw OutOfMemory(std::string("the generated document does not fit in 2147483639 bytes"));
}
}  // namespace

// From 32768 bytes, a need of 100000 doubles twice to 131072; a block of 8388608 grows to
// 12582912. The sums are 64-bit, so they cannot overflow before being capped, and the range check
// above the loop guarantees that it ends.
std::int32_t UnmanagedOutputStream::nextCapacity(std::int32_t capacity, std::int64_t required) {
  if (required < 0 || required > kMaxCapacity) tooLarge();
  std::int64_t next = capacity < 1 ? 1 : capacity;
  while (next < required) {
    const std::int64_t step = next < kGrowthThreshold ? next : next / 2;
    next = next + step > kMaxCapacity ? kMaxCapacity : next + step;
  }
  return static_cast<std::int32_t>(next);
}

UnmanagedOutputStream::UnmanagedOutputStream() {
  block_ = static_cast<char*>(std::malloc(kInitialCapacity));
  if (block_ == nullptr) throw OutOfMemory(std::string("malloc of unmanaged memory"));
  capacity_ = kInitialCapacity;
}

void UnmanagedOutputStream::write(const char* data, std::size_t size) {
  // An empty write succeeds even after the block is gone.
  if (size == 0) return;
  if (block_ == nullptr) throw IllegalState(std::string("the output block has been handed over"));
  if (static_cast<std::size_t>(capacity_ - size_) < size) {
    // A length beyond the 32-bit range is refused like any oversized need.
    if (size > static_cast<std::size_t>(kMaxCapacity)) tooLarge();
    grow(static_cast<std::int64_t>(size_) + static_cast<std::int64_t>(size));
  }
  // `data` must not point into this block, since `grow` may have moved it.
  std::memcpy(block_ + size_, data, size);
  size_ += static_cast<std::int32_t>(size);
}

void UnmanagedOutputStream::grow(std::int64_t required) {
  if (block_ == nullptr) throw IllegalState(std::string("the output block has been handed over"));
  const std::int32_t next = nextCapacity(capacity_, required);
  if (next == capacity_) return;
  // The result is kept apart so that a failed realloc does not lose the old block.
  char* moved = static_cast<char*>(std::realloc(block_, static_cast<std::size_t>(next)));
  if (moved == nullptr) throw OutOfMemory(std::string("realloc of unmanaged memory"));
  block_ = moved;
  capacity_ = next;
}

char* UnmanagedOutputStream::take() {
  // Checked before anything changes; a NUL inside would cut the text short for a C reader.
  refuseNul(std::string_view(block_, static_cast<std::size_t>(size_)));
  if (size_ == capacity_) grow(static_cast<std::int64_t>(size_) + 1);
  block_[size_] = '\0';
  char* taken = block_;
  block_ = nullptr;
  capacity_ = 0;
  size_ = 0;
  return taken;
}

void UnmanagedOutputStream::discard() noexcept {
  if (block_ == nullptr) return;
  char* freed = block_;
  block_ = nullptr;
  capacity_ = 0;
  size_ = 0;
  std::free(freed);
}

}  // namespace zareva::nativelib
