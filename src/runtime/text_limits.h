#pragma once
// The largest text the library takes in, from a caller or from a file: its positions and sizes
// are 32-bit signed counts.
#include <cstddef>

namespace zareva::runtime {

inline constexpr std::size_t kLargestText = 2147483647;  // bytes

}  // namespace zareva::runtime
