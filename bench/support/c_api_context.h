#pragma once

// What the benchmarks of exports share: the two schemas they run on, a runtime context of their
// own, the load that each export's time is set beside, and the timed export.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/generated_schema.h"
#include "zareva/zareva.h"

namespace zareva::bench {

// 0: the metamodel, imported by a small root; 1: a generated schema of 6000 classes.
inline const std::string& exportSchemaText(int which) {
  static const std::string meta = "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n";
  static const std::string generated = generatedSchema(6000);
  return which == 0 ? meta : generated;
}

struct CApiContext {
  CApiContext() { ok = zareva_isolate_create(&isolate, &thread) == ZAREVA_OK; }
  ~CApiContext() {
    if (ok) zareva_isolate_tear_down(thread);
  }
  CApiContext(const CApiContext&) = delete;
  CApiContext& operator=(const CApiContext&) = delete;

  std::int64_t load(benchmark::State& state, const std::string& text) const {
    char* error = nullptr;
    const std::int64_t handle =
        zareva_load_string(thread, nullptr, text.c_str(), nullptr, nullptr, 0, nullptr, nullptr, &error);
    if (handle == 0) state.SkipWithError(error != nullptr ? error : "the schema does not load");
    zareva_free(thread, error);
    return handle;
  }
  bool ok = false;
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
};

// The load alone, the denominator of each export's ratio.
inline void loadStringBenchmark(benchmark::State& state) {
  CApiContext context;
  const std::string& text = exportSchemaText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::int64_t handle = context.load(state, text);
    if (handle == 0) break;
    zareva_close(context.thread, handle);
  }
}

using DocumentExport = char* (*)(zareva_thread*, std::int64_t, const char*, char**);

// One export on one schema. Each iteration generates from a freshly loaded schema, so that no
// view has computed its derived members yet (as for a host that asks once per load); the load
// itself is not timed.
inline void exportBenchmark(benchmark::State& state, DocumentExport document, const char* options) {
  CApiContext context;
  const std::string& text = exportSchemaText(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t handle = context.load(state, text);
    state.ResumeTiming();
    if (handle == 0) break;
    char* error = nullptr;
    char* output = document(context.thread, handle, options, &error);
    if (output == nullptr) {
      state.SkipWithError(error);
      zareva_free(context.thread, error);
      break;
    }
    bytes = std::string_view(output).size();
    state.PauseTiming();
    zareva_free(context.thread, output);
    zareva_close(context.thread, handle);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(bytes) + " bytes");
}

}  // namespace zareva::bench
