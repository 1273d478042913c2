// The exported entry points: each enters the runtime context, then runs its body, which turns
// every failure into its result.
#include <cstdlib>

#include "nativelib/document_frame.h"
#include "nativelib/runtime_context.h"
#include "zareva/zareva.h"

using namespace zareva::nativelib;

extern "C" {

ZAREVA_API int32_t zareva_abi_version(zareva_thread* thread) {
  enter(thread, "zareva_abi_version");
  return kAbiVersion;
}

ZAREVA_API char* zareva_build_info(zareva_thread* thread, char** error) {
  NativeApi& api = enter(thread, "zareva_build_info");
  return document(api, 0, nullptr, error, buildInfoBinding());
}

ZAREVA_API void zareva_close(zareva_thread* thread, int64_t handle) {
  enter(thread, "zareva_close").close(handle);
}

ZAREVA_API void zareva_free(zareva_thread* thread, char* text) {
  enter(thread, "zareva_free");
  std::free(text);
}

}  // extern "C"
