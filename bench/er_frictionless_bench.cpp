// zareva_er_diagram and zareva_frictionless through the exported functions, beside zareva_load_string of the same schema: the
// metamodel (imported by a small root) and a generated schema of 6000 classes. The load of each
// is its own benchmark, so that the closing note can give the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/c_api_context.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::CApiContext;
using zareva::bench::exportSchemaText;

BENCHMARK(zareva::bench::loadStringBenchmark)
    ->Name("BM_LoadString")
    ->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

using DocumentExport = char* (*)(zareva_thread*, std::int64_t, const char*, char**);

// Each iteration generates from a freshly loaded schema, so that no view has computed its
// derived members yet (as for a host that asks once per load); the load itself is not timed.
// Every class is asked for: the ER diagram under "skip" (its default prunes the metamodel away).
void generate(benchmark::State& state, DocumentExport document, const char* options) {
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

void BM_ErDiagram(benchmark::State& state) { generate(state, zareva_er_diagram, R"({"pruningMode": "skip"})"); }
BENCHMARK(BM_ErDiagram)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

void BM_Frictionless(benchmark::State& state) { generate(state, zareva_frictionless, nullptr); }
BENCHMARK(BM_Frictionless)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
