// Loading the metamodel ("zareva:meta": meta, types, mappings, extensions, annotations, units)
// against the bare libyaml parse of the same six texts: what reading them as schemas costs on
// top of scanning and parsing (composing, decoding records, resolving imports, building the view).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <variant>

#include "metamodel/resources.h"
#include "support/libyaml_baseline.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/loader.h"
#include "yaml/compose.h"

namespace {

constexpr std::string_view kMetaPaths[] = {"/meta.yaml",       "/types.yaml",       "/mappings.yaml",
                                           "/extensions.yaml", "/annotations.yaml", "/units.yaml"};

std::int64_t metaBytes() {
  std::int64_t n = 0;
  for (std::string_view path : kMetaPaths) n += static_cast<std::int64_t>(zareva::metamodel::Resources::read(path).size());
  return n;
}

void BM_LibyamlEventsOfMeta(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t events = 0;
    for (std::string_view path : kMetaPaths) {
      const std::string_view text = zareva::metamodel::Resources::read(path);
      events += zareva::bench::libyamlEventCount(text);
    }
    benchmark::DoNotOptimize(events);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * metaBytes());
}
BENCHMARK(BM_LibyamlEventsOfMeta)->Unit(benchmark::kMicrosecond);

// Our node trees of the six texts, for the share of composing in the load.
void BM_ComposeMeta(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view path : kMetaPaths) {
      zareva::yaml::NodePtr root = zareva::yaml::compose(zareva::metamodel::Resources::read(path));
      benchmark::DoNotOptimize(root);
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * metaBytes());
}
BENCHMARK(BM_ComposeMeta)->Unit(benchmark::kMicrosecond);

// One whole load: walk, parse and decode the six documents, build the view.
void BM_LoadMeta(benchmark::State& state) {
  const auto& importer = zareva::schemaview::FileSystemImporter::instance();
  for (auto _ : state) {
    zareva::schemaview::LoadResult r = zareva::schemaview::loadSchemaViewFromUri("zareva:meta", importer);
    if (r.index() != 1) std::abort();
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * metaBytes());
}
BENCHMARK(BM_LoadMeta)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
