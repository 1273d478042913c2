// The structural validator's walk beside the load it will be part of: every schema of the
// metamodel and of a generated 6000-class schema, on a view whose element index is built and on a
// fresh one that builds it first; and one list of 10 000 or 100 000 unknown names, whose cost per
// finding must stay flat.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "metamodel/decode/schema_decoder.h"
#include "schemaview/loader.h"
#include "schemaview/structural_validator.h"
#include "support/schema_loads.h"
#include "yaml/compose.h"

namespace {

using namespace zareva;
using schemaview::SchemaView;
using schemaview::ValidatorContext;

constexpr ValidatorContext kRoot(true, false);

using bench::BM_Load;
using bench::loadGenerated;
using bench::loadMeta;
using bench::viewOf;

// Every schema of a loaded view, its element index already built.
template <class Load>
void BM_Walk(benchmark::State& state, Load load) {
  const auto view = viewOf(load());
  if (!schemaview::validateSchemas(*view, kRoot).isEmpty()) std::abort();
  for (auto _ : state) benchmark::DoNotOptimize(schemaview::validateSchemas(*view, kRoot));
}

// Every schema of a new view over the same records: the element index is built, then used.
template <class Load>
void BM_WalkFreshView(benchmark::State& state, Load load) {
  const auto loaded = viewOf(load());
  for (auto _ : state) {
    const auto view = SchemaView::create(loaded->schemas());
    benchmark::DoNotOptimize(schemaview::validateSchemas(*view, kRoot));
  }
}

BENCHMARK_CAPTURE(BM_Load, meta, &loadMeta)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Walk, meta, &loadMeta)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WalkFreshView, meta, &loadMeta)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Load, generated6000, &loadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Walk, generated6000, &loadGenerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkFreshView, generated6000, &loadGenerated)->Unit(benchmark::kMillisecond);

// A class whose slot list names `n` slots that no schema defines: n findings, each with its path.
void BM_UnknownNames(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::string text = "{id: https://example.org/u, name: u, classes: {C: {slots: [";
  for (std::size_t i = 0; i < n; ++i) text += (i ? ", u" : "u") + std::to_string(i);
  text += "]}}}";
  const metamodel::SchemaDefinitionImpl schema = metamodel::decodeSchemaDefinition(*yaml::compose(text));
  const auto view = SchemaView::create({metamodel::decodeSchemaDefinition(
      *yaml::compose("{id: https://example.org/v, name: v, classes: {C: {}}}"))});
  for (auto _ : state) {
    const schemaview::ValidatorResult r = schemaview::walkSchemaDefinition(schema, *view, kRoot);
    if (r.unknownReferences().size() != n) std::abort();
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

BENCHMARK(BM_UnknownNames)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
