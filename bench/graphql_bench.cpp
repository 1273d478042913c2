// zareva_graphql through the exported function, beside zareva_load_string of the same schema: the
// metamodel (imported by a small root) and a generated schema of 6000 classes. The load of each
// is its own benchmark, so that the closing note can give the ratio of the two.
#include <benchmark/benchmark.h>

#include "support/c_api_context.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::exportBenchmark;

BENCHMARK(zareva::bench::loadStringBenchmark)
    ->Name("BM_LoadString")
    ->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

// Every class is asked for: the default prunes the metamodel's imported classes away.
void BM_GraphQl(benchmark::State& state) { exportBenchmark(state, zareva_graphql, R"({"pruningMode": "skip"})"); }
BENCHMARK(BM_GraphQl)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
