// Counts the allocations of the whole benchmark process (libyaml's too) while asked to, with the
// bytes they hold and the highest that count reached; pages mapped directly (large node trees)
// count as bytes held. The malloc family and mmap are replaced in the benchmark program only;
// the library itself sets nothing of the allocator.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zareva::bench {

struct AllocationFigures {
  std::uint64_t allocations = 0;
  std::int64_t allocatedBytes = 0;  // usable bytes of every allocation, however short-lived
  std::int64_t heldBytes = 0;  // usable bytes allocated minus those freed, since start()
  std::int64_t peakBytes = 0;  // the highest heldBytes reached
};

// Counting starts at zero on start() and stops on stop(); one counting window at a time.
void startCounting();
AllocationFigures stopCounting();

// Bytes in use by the allocator, over all its arenas (glibc's statistics).
std::int64_t allocatorBytesInUse();

}  // namespace zareva::bench
