/*
 * Runs one generator against a fresh output block inside callFrame; take is reached only when
 * generate returns, so a throw yields NULL and an error text.
 */
#include "nativelib/document_frame.h"

#include "nativelib/unmanaged_output_stream.h"

namespace zareva::nativelib {

char* document(NativeApi& api, std::int64_t handle, const char* options, char** error,
               const Generator& generator) {
  clear(error);
  return callFrame(error, static_cast<char*>(nullptr), [&] {
    UnmanagedOutputStream out;  // released unless taken
    const Text text = fromC(options);
    generator.generate(api, handle, text, out);
    return out.take();
  });
}

}  // namespace zareva::nativelib
