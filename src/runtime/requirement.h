#pragma once
// The "requirement failed: " form of a broken precondition.
//
//   require(!texts.empty(), "a multilingual text needs at least one language entry");
#include <string>
#include <string_view>
#include <utility>

#include "runtime/failure.h"

namespace zareva::runtime {

[[noreturn]] inline void failInvalidArgument(std::string message) {
  throw InvalidArgument(std::move(message));
}

inline void require(bool condition, std::string_view message) {
  if (!condition) failInvalidArgument("requirement failed: " + std::string(message));
}

}  // namespace zareva::runtime
