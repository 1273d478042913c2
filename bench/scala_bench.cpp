// zareva_scala through the exported function, beside zareva_load_string of the same schema: the
// metamodel (imported by a small root) and a generated schema of 6000 classes. The load of each
// is its own benchmark, so that the closing note can give the ratio of the two.
#include <benchmark/benchmark.h>

#include <string>

#include "support/c_api_context.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::CApiContext;
using zareva::bench::exportSchemaText;

BENCHMARK(zareva::bench::loadStringBenchmark)
    ->Name("BM_LoadString")
    ->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

// Each iteration generates from a freshly loaded schema, so that no view has computed its
// derived members yet (as for a host that asks once per load); the load itself is not timed.
void BM_Scala(benchmark::State& state) {
  CApiContext context;
  const std::string& text = exportSchemaText(static_cast<int>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t handle = context.load(state, text);
    state.ResumeTiming();
    if (handle == 0) break;
    char* error = nullptr;
    char* files = zareva_scala(context.thread, handle, nullptr, &error);
    if (files == nullptr) {
      state.SkipWithError(error);
      zareva_free(context.thread, error);
      break;
    }
    bytes = std::string_view(files).size();
    state.PauseTiming();
    zareva_free(context.thread, files);
    zareva_close(context.thread, handle);
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(bytes) + " bytes of file map");
}
BENCHMARK(BM_Scala)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
