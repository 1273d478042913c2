// zareva_er_diagram and zareva_frictionless through the exported functions, beside
// zareva_load_string of the same schema: the metamodel (imported by a small root) and a generated
// schema of 6000 classes. The load of each is its own benchmark, so that the closing note can
// give the ratio of the two.
#include <benchmark/benchmark.h>

#include "support/c_api_context.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::exportBenchmark;

BENCHMARK(zareva::bench::loadStringBenchmark)
    ->Name("BM_LoadString")
    ->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

// The ER diagram under "skip": its default prunes the metamodel away.
void BM_ErDiagram(benchmark::State& state) { exportBenchmark(state, zareva_er_diagram, R"({"pruningMode": "skip"})"); }
BENCHMARK(BM_ErDiagram)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

void BM_Frictionless(benchmark::State& state) { exportBenchmark(state, zareva_frictionless, nullptr); }
BENCHMARK(BM_Frictionless)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
