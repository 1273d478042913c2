// zareva_scala through the exported function, beside zareva_load_string of the same schema: the
// metamodel (imported by a small root) and a generated schema of 6000 classes. The load of each
// is its own benchmark, so that the closing note can give the ratio of the two.
//
// The shaped schemas of support/shape_schemas.h: "tree N" and "chain N" (one is_a chain, so that
// the output grows as N^2). Their first call generates from a fresh load, their
// second from a view whose derived members the first call computed; the peaks of bytes held over
// the load in both are set beside the size of the output.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/allocation_counter.h"
#include "support/c_api_context.h"
#include "support/shape_schemas.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::CApiContext;
using zareva::bench::exportBenchmark;
using zareva::bench::shapeSchema;

BENCHMARK(zareva::bench::loadStringBenchmark)
    ->Name("BM_LoadString")
    ->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

void BM_Scala(benchmark::State& state) { exportBenchmark(state, zareva_scala, nullptr); }
BENCHMARK(BM_Scala)->Arg(0)->Arg(1)->ArgName("generated")->Unit(benchmark::kMillisecond);

enum Shape { kTree = 0, kChain = 1 };

const std::string& shapedText(const benchmark::State& state) {
  static const std::string tree6000 = shapeSchema(zareva::bench::Shape::tree, 6000).text;
  static const std::string tree30000 = shapeSchema(zareva::bench::Shape::tree, 30000).text;
  static const std::string chain1000 = shapeSchema(zareva::bench::Shape::chain, 1000).text;
  if (state.range(0) == kChain) return chain1000;
  return state.range(1) == 6000 ? tree6000 : tree30000;
}

void shapes(benchmark::internal::Benchmark* b) {
  b->Args({kTree, 6000})->Args({kTree, 30000})->Args({kChain, 1000});
  b->ArgNames({"chain", "n"})->Unit(benchmark::kMillisecond);
}

void BM_LoadShape(benchmark::State& state) {
  CApiContext context;
  const std::string& text = shapedText(state);
  for (auto _ : state) {
    const std::int64_t handle = context.load(state, text);
    if (handle == 0) break;
    zareva_close(context.thread, handle);
  }
}
BENCHMARK(BM_LoadShape)->Apply(shapes);

// Generates once; false (and the benchmark skipped) on a failure.
bool generate(benchmark::State& state, const CApiContext& context, std::int64_t handle, std::size_t& bytes) {
  char* error = nullptr;
  char* output = zareva_scala(context.thread, handle, nullptr, &error);
  if (output == nullptr) {
    state.SkipWithError(error != nullptr ? error : "no output");
    zareva_free(context.thread, error);
    return false;
  }
  bytes = std::string_view(output).size();
  zareva_free(context.thread, output);
  return true;
}

void BM_ScalaFirstCall(benchmark::State& state) {
  CApiContext context;
  const std::string& text = shapedText(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::int64_t handle = context.load(state, text);
    if (handle == 0) break;
    state.ResumeTiming();
    const bool ok = generate(state, context, handle, bytes);
    state.PauseTiming();
    zareva_close(context.thread, handle);
    state.ResumeTiming();
    if (!ok) break;
  }
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ScalaFirstCall)->Apply(shapes);

// The peak of bytes held over the load during the first call and during the second, beside the
// output: the second shows the generator's own, with the views' derived members already made.
void BM_ScalaPeakMemory(benchmark::State& state) {
  CApiContext context;
  const std::string& text = shapedText(state);
  std::size_t bytes = 0;
  std::int64_t first = 0;
  std::int64_t second = 0;
  for (auto _ : state) {
    const std::int64_t handle = context.load(state, text);
    if (handle == 0) break;
    zareva::bench::startCounting();
    bool ok = generate(state, context, handle, bytes);
    first = zareva::bench::stopCounting().peakBytes;
    zareva::bench::startCounting();
    ok = ok && generate(state, context, handle, bytes);
    second = zareva::bench::stopCounting().peakBytes;
    zareva_close(context.thread, handle);
    if (!ok) break;
  }
  const auto perOutput = [&](std::int64_t peak) { return static_cast<double>(peak) / static_cast<double>(bytes); };
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["first_peak_per_output"] = bytes > 0 ? perOutput(first) : 0;
  state.counters["second_peak_per_output"] = bytes > 0 ? perOutput(second) : 0;
}
BENCHMARK(BM_ScalaPeakMemory)->Apply(shapes)->Iterations(1);

void BM_ScalaSecondCall(benchmark::State& state) {
  CApiContext context;
  const std::int64_t handle = context.load(state, shapedText(state));
  std::size_t bytes = 0;
  if (handle == 0 || !generate(state, context, handle, bytes)) return;
  for (auto _ : state) {
    if (!generate(state, context, handle, bytes)) break;
  }
  zareva_close(context.thread, handle);
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ScalaSecondCall)->Apply(shapes);

}  // namespace

BENCHMARK_MAIN();
