#pragma once
// Raising InvalidArgument from outside the failure hierarchy, and the "requirement failed: "
// form of a broken precondition.
//
//   require(!texts.empty(), "a multilingual text needs at least one language entry");
#include <string>
#include <string_view>
#include <utility>

#include "runtime/failure.h"

namespace zareva::runtime {

namespace requirement_detail {
// InvalidArgument's message constructor is protected; a derived kind may call it.
class RaisedInvalidArgument : public InvalidArgument {
 public:
  explicit RaisedInvalidArgument(std::string message) : InvalidArgument(std::move(message)) {}
};
}  // namespace requirement_detail

[[noreturn]] inline void failInvalidArgument(std::string message) {
  throw requirement_detail::RaisedInvalidArgument(std::move(message));
}

inline void require(bool condition, std::string_view message) {
  if (!condition) failInvalidArgument("requirement failed: " + std::string(message));
}

}  // namespace zareva::runtime
