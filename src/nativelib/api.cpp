// The exported entry points: each enters the runtime context, then runs its body, which turns
// every failure into its result.
#include <cstdlib>

#include "nativelib/build_info.h"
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

// The exports that return a document: each has its binding in bindings/ (one of the shapes of
// bindings.h) and one line in the table below, which declares the binding and defines the
// export. A document about a loaded schema takes (thread, handle, options, error), one about
// the library itself (thread, error).
#define ZAREVA_SCHEMA_DOCUMENT(name, binding)                                                   \
  namespace zareva::nativelib {                                                                 \
  const Generator& binding();                                                                   \
  }                                                                                             \
  extern "C" ZAREVA_API char* name(zareva_thread* thread, int64_t handle, const char* options, \
                                   char** error) {                                              \
    return document(enter(thread, #name), handle, options, error, binding());                   \
  }
#define ZAREVA_LIBRARY_DOCUMENT(name, binding)                                                  \
  namespace zareva::nativelib {                                                                 \
  const Generator& binding();                                                                   \
  }                                                                                             \
  extern "C" ZAREVA_API char* name(zareva_thread* thread, char** error) {                       \
    return document(enter(thread, #name), 0, nullptr, error, binding());                        \
  }

ZAREVA_LIBRARY_DOCUMENT(zareva_build_info, buildInfoBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_lint, lintBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_json_schema, jsonSchemaBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_zareva, zarevaBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_rdfs, rdfsBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_shacl, shaclBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_graphql, graphQlBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_scala, scalaBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_er_diagram, erDiagramBinding)
ZAREVA_SCHEMA_DOCUMENT(zareva_frictionless, frictionlessBinding)

extern "C" {

ZAREVA_API int32_t zareva_abi_version(zareva_thread* thread) {
  enter(thread, "zareva_abi_version");
  return kAbiVersion;
}

ZAREVA_API int64_t zareva_load_file(zareva_thread* thread, const char* path, const char* options,
                                    char** report, char** error) {
  NativeApi& api = enter(thread, "zareva_load_file");
  clear(report);
  clear(error);
  return callFrame(error, int64_t{0}, [&] {
    const Text pathText = fromC(path);
    const Text optionsText = fromC(options);
    return deliver(api, api.loadFile(pathText, optionsText), report);
  });
}

ZAREVA_API int64_t zareva_load_string(zareva_thread* thread, const char* path, const char* text,
                                      const char** names, const char** bodies, int32_t count,
                                      const char* options, char** report, char** error) {
  NativeApi& api = enter(thread, "zareva_load_string");
  clear(report);
  clear(error);
  return callFrame(error, int64_t{0}, [&] {
    const Text pathText = fromC(path);
    const Text schemaText = fromC(text);
    const std::vector<Text> nameTexts = strings(names, count);
    const std::vector<Text> bodyTexts = strings(bodies, count);
    const Text optionsText = fromC(options);
    return deliver(api, api.loadString(pathText, schemaText, nameTexts, bodyTexts, optionsText), report);
  });
}

ZAREVA_API void zareva_close(zareva_thread* thread, int64_t handle) {
  enter(thread, "zareva_close").close(handle);  // never fails
}

ZAREVA_API void zareva_free(zareva_thread* thread, char* text) {
  // Texts outlive the isolate that returned them: releasing one needs nothing of it.
  requireThread(thread, "zareva_free");
  std::free(text);
}

}  // extern "C"
