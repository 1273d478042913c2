// Reading the metamodel document into schema records (parse, compose and decode) against
// libyaml's bare event parse of the same text: what the node tree and the records cost on top.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>

#include "support/libyaml_baseline.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/resources.h"
#include "yaml/compose.h"

namespace {

std::string_view metamodelText() { return zareva::metamodel::Resources::read("/meta.yaml"); }

void BM_LibyamlParse(benchmark::State& state) {
  const std::string_view text = metamodelText();
  for (auto _ : state) {
    const std::size_t events = zareva::bench::libyamlEventCount(text);
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibyamlParse)->Unit(benchmark::kMicrosecond);

// What a load pays per document: the text to records, both released.
void BM_ComposeAndDecode(benchmark::State& state) {
  const std::string_view text = metamodelText();
  for (auto _ : state) {
    zareva::yaml::NodePtr root = zareva::yaml::compose(text);
    zareva::metamodel::SchemaDefinitionImpl schema =
        zareva::metamodel::decodeSchemaDefinition(*root);
    benchmark::DoNotOptimize(schema);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ComposeAndDecode)->Unit(benchmark::kMicrosecond);

// Decoding alone, from a tree composed once.
void BM_Decode(benchmark::State& state) {
  const zareva::yaml::NodePtr root = zareva::yaml::compose(metamodelText());
  for (auto _ : state) {
    zareva::metamodel::SchemaDefinitionImpl schema =
        zareva::metamodel::decodeSchemaDefinition(*root);
    benchmark::DoNotOptimize(schema);
  }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
