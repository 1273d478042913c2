// The lint problems of a new rule set, and zareva_lint as a host calls it, beside loading the
// same schema: the metamodel (zareva:meta) and a generated 6000-class schema.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "schemaview/lint.h"
#include "schemaview/loader.h"
#include "support/schema_loads.h"
#include "zareva/zareva.h"

namespace {

using namespace zareva;
using schemaview::SchemaView;

using bench::generatedText;
using bench::BM_Load;
using bench::loadGenerated;
using bench::loadMeta;
using bench::viewOf;

template <class Load>
void BM_LintProblems(benchmark::State& state, Load load) {
  const auto view = viewOf(load());
  for (auto _ : state) benchmark::DoNotOptimize(schemaview::lintProblems(*view));
}

// A handle loaded once; each iteration is one zareva_lint call with its report text.
void BM_ZarevaLint(benchmark::State& state, bool generated) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) std::abort();
  const int64_t handle = generated ? zareva_load_string(thread, nullptr, generatedText().c_str(), nullptr, nullptr,
                                                        0, nullptr, nullptr, nullptr)
                                   : zareva_load_file(thread, "zareva:meta", nullptr, nullptr, nullptr);
  if (handle <= 0) std::abort();
  for (auto _ : state) {
    char* report = zareva_lint(thread, handle, nullptr, nullptr);
    if (report == nullptr) std::abort();
    zareva_free(thread, report);
  }
  zareva_isolate_tear_down(thread);
}

BENCHMARK_CAPTURE(BM_Load, meta, &loadMeta)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LintProblems, meta, &loadMeta)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ZarevaLint, meta, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, generated6000, &loadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LintProblems, generated6000, &loadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ZarevaLint, generated6000, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
