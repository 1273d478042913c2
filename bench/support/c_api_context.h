#pragma once

// What the benchmarks of exports share: the two schemas they run on, a runtime context of their
// own, and the load that each export's time is set beside.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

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

}  // namespace zareva::bench
