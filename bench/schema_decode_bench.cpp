// Reading the metamodel document into schema records (parse, compose and decode) against
// libyaml's bare event parse of the same text: what the node tree and the records cost on top.
#include <benchmark/benchmark.h>
#include <yaml.h>

#include <cstdlib>
#include <string_view>

#include "metamodel/decode/schema_decoder.h"
#include "metamodel/resources.h"
#include "yaml/compose.h"

namespace {

std::string_view metamodelText() { return zareva::metamodel::Resources::read("/meta.yaml"); }

void BM_LibyamlParse(benchmark::State& state) {
  const std::string_view text = metamodelText();
  for (auto _ : state) {
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_encoding(&parser, YAML_UTF8_ENCODING);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
    std::size_t events = 0;
    for (bool done = false; !done;) {
      yaml_event_t event;
      if (!yaml_parser_parse(&parser, &event)) std::abort();
      done = event.type == YAML_STREAM_END_EVENT;
      yaml_event_delete(&event);
      ++events;
    }
    yaml_parser_delete(&parser);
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
