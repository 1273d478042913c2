// zareva_graphql through the exported function, beside zareva_load_string of the same schema: the
// metamodel (imported by a small root) and a generated schema of 6000 classes. The load of each
// is its own benchmark, so that the closing note can give the ratio of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "support/generated_schema.h"
#include "zareva/zareva.h"

namespace {

const std::string& schemaText(int which) {
  static const std::string meta = "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n";
  static const std::string generated = zareva::bench::generatedSchema(6000);
  return which == 0 ? meta : generated;
}

struct Context {
  Context() { ok = zareva_isolate_create(&isolate, &thread) == ZAREVA_OK; }
  ~Context() {
    if (ok) zareva_isolate_tear_down(thread);
  }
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

void BM_LoadString(benchmark::State& state) {
  Context context;
  const std::string& text = schemaText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::int64_t handle = context.load(state, text);
    if (handle == 0) break;
    zareva_close(context.thread, handle);
  }
}
BENCHMARK(BM_LoadString)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

// Each iteration generates from a freshly loaded schema, so that no view has computed its
// derived members yet (as for a host that asks once per load); the load itself is not timed.
void BM_GraphQl(benchmark::State& state) {
  Context context;
  const std::string& text = schemaText(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t handle = context.load(state, text);
    state.ResumeTiming();
    if (handle == 0) break;
    char* error = nullptr;
    char* document = zareva_graphql(context.thread, handle, nullptr, &error);
    if (document == nullptr) {
      state.SkipWithError(error);
      zareva_free(context.thread, error);
      break;
    }
    bytes = std::string_view(document).size();
    state.PauseTiming();
    zareva_free(context.thread, document);
    zareva_close(context.thread, handle);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(bytes) + " bytes of SDL");
}
BENCHMARK(BM_GraphQl)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
