#pragma once
// The options of the load and lint calls.
#include <string>

namespace zareva::nativelib {

struct LoadOptions {
  // Complete each reported problem's message from its kind and fields.
  bool inferMessages = true;

  friend bool operator==(const LoadOptions&, const LoadOptions&) = default;
};

// "LoadOptions(true)".
inline std::string toString(const LoadOptions& options) {
  return options.inferMessages ? "LoadOptions(true)" : "LoadOptions(false)";
}

}  // namespace zareva::nativelib
