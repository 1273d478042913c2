#pragma once
// A refused request: its message is meant for the caller and reaches it unchanged.
#include <string>
#include <utility>

#include "runtime/failure.h"

namespace zareva::nativelib {

class BadRequest : public runtime::Failure {
 public:
  explicit BadRequest(std::string message) : Failure(std::move(message)) {}
  const char* typeName() const noexcept override { return "BadRequest"; }
};

}  // namespace zareva::nativelib
