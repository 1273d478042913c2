#pragma once
// The growable output block of one C call. Writers see a byte output stream; the call's frame
// creates the stream first, then either `take`s the NUL-terminated block for the host (who
// releases it with `zareva_free`) or `discard`s it. Belongs to one call on one thread.
//
//   UnmanagedOutputStream out;          // 32768 bytes from malloc
//   JsonUtil::writeJson(node, out);
//   char* text = out.take();            // now the host's
#include <cstddef>
#include <cstdint>

#include "text/byte_output.h"

namespace zareva::nativelib {

class UnmanagedOutputStream final : public text::ByteOutput {
 public:
  static constexpr std::int32_t kInitialCapacity = 32768;
  // Below this the capacity doubles, from it on it grows by half.
  static constexpr std::int32_t kGrowthThreshold = 8388608;
  static constexpr std::int32_t kMaxCapacity = 2147483639;

  // The capacity that `grow` moves a block of `capacity` bytes to so that it holds `required`.
  // Throws OutOfMemory "the generated document does not fit in 2147483639 bytes" for a negative
  // need or one beyond kMaxCapacity.
  static std::int32_t nextCapacity(std::int32_t capacity, std::int64_t required);

  // Throws OutOfMemory "malloc of unmanaged memory" when the first block cannot be had.
  UnmanagedOutputStream();
  ~UnmanagedOutputStream() override { discard(); }
  UnmanagedOutputStream(const UnmanagedOutputStream&) = delete;
  UnmanagedOutputStream& operator=(const UnmanagedOutputStream&) = delete;

  // Appends `size` bytes, growing the block first when they do not fit. On failure nothing
  // changes.
  void write(const char* data, std::size_t size) override;
  void flush() override {}
  void close() {}

  // Raises the capacity to at least `required` bytes with one realloc. Throws OutOfMemory
  // (see nextCapacity, or "realloc of unmanaged memory"); the old block then stays valid.
  void grow(std::int64_t required);
  // Terminates the bytes written with a NUL and hands the block over; the stream is then
  // empty. Throws like `refuseNul` when the bytes hold a NUL, and like `grow` when the block is
  // exactly full and cannot grow by one byte; the stream then keeps its block.
  char* take();
  // Frees the block if the stream still holds one.
  void discard() noexcept;

  const char* data() const { return block_; }
  std::int32_t capacity() const { return capacity_; }
  std::int32_t size() const { return size_; }

 private:
  char* block_ = nullptr;
  std::int32_t capacity_ = 0;
  std::int32_t size_ = 0;
};

}  // namespace zareva::nativelib
