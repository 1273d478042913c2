// The exported entry points: each enters the runtime context, then runs its body, which turns
// every failure into its result.
#include <cxxabi.h>

#include <cstdlib>

#include "nativelib/document_frame.h"
#include "nativelib/runtime_context.h"
#include "zareva/zareva.h"

using namespace zareva::nativelib;

namespace {
// Hands the report to the caller. Should the copy fail, the schema must not stay open under a
// handle the caller never receives.
int64_t deliver(NativeApi& api, Loaded loaded, char** report) {
  if (report != nullptr) {
    try {
      *report = copy(loaded.reportJson);
    } catch (...) {
      api.close(loaded.handle);
      throw;
    }
  }
  return loaded.handle;
}
}  // namespace

extern "C" {

ZAREVA_API int32_t zareva_abi_version(zareva_thread* thread) {
  enter(thread, "zareva_abi_version");
  return kAbiVersion;
}

ZAREVA_API char* zareva_build_info(zareva_thread* thread, char** error) {
  NativeApi& api = enter(thread, "zareva_build_info");
  return document(api, 0, nullptr, error, buildInfoBinding());
}

ZAREVA_API int64_t zareva_load_file(zareva_thread* thread, const char* path, const char* options,
                                    char** report, char** error) {
  NativeApi& api = enter(thread, "zareva_load_file");
  clear(report);
  clear(error);
  try {
    const Text pathText = fromC(path);
    const Text optionsText = fromC(options);
    return deliver(api, api.loadFile(pathText, optionsText), report);
  } catch (const abi::__forced_unwind&) {
    throw;
  } catch (...) {
    zareva::nativelib::report(error, std::current_exception());
    return 0;
  }
}

ZAREVA_API int64_t zareva_load_string(zareva_thread* thread, const char* path, const char* text,
                                      const char** names, const char** bodies, int32_t count,
                                      const char* options, char** report, char** error) {
  NativeApi& api = enter(thread, "zareva_load_string");
  clear(report);
  clear(error);
  try {
    const Text pathText = fromC(path);
    const Text schemaText = fromC(text);
    const std::vector<Text> nameTexts = strings(names, count);
    const std::vector<Text> bodyTexts = strings(bodies, count);
    const Text optionsText = fromC(options);
    return deliver(api, api.loadString(pathText, schemaText, nameTexts, bodyTexts, optionsText), report);
  } catch (const abi::__forced_unwind&) {
    throw;
  } catch (...) {
    zareva::nativelib::report(error, std::current_exception());
    return 0;
  }
}

ZAREVA_API void zareva_close(zareva_thread* thread, int64_t handle) {
  enter(thread, "zareva_close").close(handle);  // never fails
}

ZAREVA_API void zareva_free(zareva_thread* thread, char* text) {
  enter(thread, "zareva_free");
  std::free(text);
}

}  // extern "C"
