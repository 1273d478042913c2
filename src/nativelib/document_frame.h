#pragma once
// The frame of every export that returns a document: clear the error out-parameter, open the
// output block, let one binding write into it, then hand the NUL-terminated block to the caller
// or free it and report the failure.
//
// The bindings themselves take one of the two shapes in bindings.h.
//
//   return document(api, handle, options, error, lintBinding());
#include <cstdint>

#include "nativelib/c_conventions.h"
#include "nativelib/native_api.h"
#include "text/byte_output.h"

namespace zareva::nativelib {

// One shared, stateless instance per output. A binding looks its view up before it reads the
// options, so an unknown handle wins over malformed options; it aborts by throwing.
class Generator {
 public:
  virtual ~Generator() = default;
  virtual void generate(NativeApi& api, std::int64_t handle, const Text& options,
                        text::ByteOutput& out) const = 0;
};

// The document, or NULL with the error text stored through `error` (when not NULL). Only the
// unwinding of a cancelled thread leaves it.
char* document(NativeApi& api, std::int64_t handle, const char* options, char** error,
               const Generator& generator);

}  // namespace zareva::nativelib
