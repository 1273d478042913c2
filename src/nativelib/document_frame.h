#pragma once
// The frame of every export that returns a document: clear the error out-parameter, open the
// output block, let one binding write into it, then hand the NUL-terminated block to the caller
// or free it and report the failure.
//
//   struct Lint final : Generator { void generate(...) const override; };
//   return document(api, handle, options, error, lintBinding);
#include <cstdint>

#include "generator/util/byte_output.h"
#include "nativelib/c_conventions.h"
#include "nativelib/native_api.h"

namespace zareva::nativelib {

// One shared, stateless instance per output. A binding looks its view up before it reads the
// options, so an unknown handle wins over malformed options; it aborts by throwing.
class Generator {
 public:
  virtual ~Generator() = default;
  virtual void generate(NativeApi& api, std::int64_t handle, const Text& options,
                        generator::util::ByteOutput& out) const = 0;
};

// The document, or NULL with the error text stored through `error` (when not NULL). Only the
// unwinding of a cancelled thread leaves it.
char* document(NativeApi& api, std::int64_t handle, const char* options, char** error,
               const Generator& generator);

// The binding of zareva_build_info: ignores handle and options.
const Generator& buildInfoBinding();

}  // namespace zareva::nativelib
