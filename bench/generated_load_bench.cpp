// Loading generated schemas of 100 to 30000 classes beside libyaml's bare parse of the same text,
// on the main thread and on a long-lived worker thread, with what a load leaves held and at its
// peak per class and how many allocations it makes per class (libyaml's own, which the bare parse
// makes as well, included).
//
// With --fresh=load or --fresh=parse (and --classes=N) the program instead times one load or one
// bare parse in a fresh process and prints the nanoseconds; bench/fresh_process.sh compares the
// two and counts their instructions under callgrind.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "schemaview/importer.h"
#include "schemaview/loader.h"
#include "support/allocation_counter.h"
#include "support/generated_schema.h"
#include "support/libyaml_baseline.h"
#include "support/worker_thread.h"

namespace zareva::bench {

// Imports nothing: every reference is refused.
class NoImports final : public schemaview::StringImporter {
 public:
  std::optional<std::string> read(const std::string&) const override { std::abort(); }
};

[[gnu::noinline]] schemaview::LoadResult loadOnce(const std::string& text) {
  static const NoImports importer;
  schemaview::LoadResult r = schemaview::loadSchemaViewFromString(importer, text);
  if (r.index() != 1) std::abort();
  return r;
}

[[gnu::noinline]] std::size_t parseOnce(const std::string& text) { return libyamlEventCount(text); }

}  // namespace zareva::bench

namespace {

using namespace zareva::bench;

const std::string& schemaText(int classes) {
  static std::string texts[4];
  const int slot = classes == 100 ? 0 : classes == 1000 ? 1 : classes == 6000 ? 2 : 3;
  if (texts[slot].empty()) texts[slot] = generatedSchema(classes);
  return texts[slot];
}

// One more load, outside the timing: what it holds while the view is open and what it needed at
// its peak, per class.
void memoryCounters(benchmark::State& state, int classes, WorkerThread* worker) {
  const std::string& text = schemaText(classes);
  AllocationFigures figures;
  std::int64_t held = 0;
  auto measure = [&] {
    const std::int64_t before = allocatorBytesInUse();
    startCounting();
    auto view = loadOnce(text);
    figures = stopCounting();
    held = allocatorBytesInUse() - before;
  };
  if (worker != nullptr)
    worker->run(measure);
  else
    measure();
  const double n = classes;
  state.counters["held/class"] = static_cast<double>(held) / n;
  state.counters["peak/class"] = static_cast<double>(figures.peakBytes) / n;
  state.counters["allocs/class"] = static_cast<double>(figures.allocations) / n;
}

WorkerThread& worker() {
  static WorkerThread thread;
  return thread;
}

using Clock = std::chrono::steady_clock;

// Each iteration a bare parse and a load of the same text, one after the other where they run,
// so that both see the same machine; the load is timed without releasing its view (what a host
// waits for). The time reported is the load's; "x parse" is the ratio of the two sums.
template <bool kOnWorker>
void BM_Load(benchmark::State& state) {
  const int classes = static_cast<int>(state.range(0));
  const std::string& text = schemaText(classes);
  WorkerThread* thread = kOnWorker ? &worker() : nullptr;
  Clock::duration parsing{}, loading{};
  for (auto _ : state) {
    auto pair = [&] {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(parseOnce(text));
      const auto parsed = Clock::now();
      auto view = loadOnce(text);
      const auto loaded = Clock::now();
      parsing += parsed - start;
      loading += loaded - parsed;
      state.SetIterationTime(std::chrono::duration<double>(loaded - parsed).count());
    };
    if (thread != nullptr)
      thread->run(pair);
    else
      pair();
  }
  state.counters["x parse"] =
      std::chrono::duration<double>(loading) / std::chrono::duration<double>(parsing);
  state.counters["parse ms"] =
      std::chrono::duration<double, std::milli>(parsing).count() / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  memoryCounters(state, classes, thread);
  // libyaml's own allocations, which the load makes too.
  startCounting();
  benchmark::DoNotOptimize(parseOnce(text));
  state.counters["parse allocs/class"] = static_cast<double>(stopCounting().allocations) / classes;
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int n : {100, 1000, 6000, 30000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Load<false>)->Name("BM_Load")->Apply(sizes)->UseManualTime();
BENCHMARK(BM_Load<true>)->Name("BM_LoadOnWorker")->Apply(sizes)->UseManualTime();

// --fresh=load|parse --classes=N: one operation in this fresh process, in nanoseconds.
int fresh(const char* what, int classes) {
  const std::string text = generatedSchema(classes);
  const auto start = std::chrono::steady_clock::now();
  if (std::strcmp(what, "load") == 0) {
    auto view = loadOnce(text);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(took).count()));
  } else {
    benchmark::DoNotOptimize(parseOnce(text));
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(took).count()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* what = nullptr;
  int classes = 1000;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--fresh=", 8) == 0) what = argv[i] + 8;
    if (std::strncmp(argv[i], "--classes=", 10) == 0) classes = std::atoi(argv[i] + 10);
  }
  if (what != nullptr) return fresh(what, classes);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
