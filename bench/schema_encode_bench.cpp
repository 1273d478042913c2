// Writing schema records back as documents (encode to a node tree, emit as YAML text) against
// reading them (decode from a composed tree, and compose plus decode from the text), over the
// built-in documents: all ten (argument 0) or the metamodel alone (argument 1). Items are
// documents, so the items-per-second figures compare directly.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "metamodel/builtin_documents.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/encode/schema_encoder.h"
#include "yaml/compose.h"
#include "yaml/emit.h"

namespace {

using zareva::metamodel::SchemaDefinitionImpl;

// Any range argument other than 0 selects the metamodel alone. The benchmarks call this, directly
// or through trees and schemas, before their timing loop, so the selection is not timed.
std::vector<std::string_view> texts(const benchmark::State& state) {
  std::vector<std::string_view> out;
  for (const auto& doc : zareva::metamodel::builtinDocuments())
    if (state.range(0) == 0 || doc.path == "/meta.yaml") out.push_back(doc.text);
  return out;
}

std::vector<zareva::yaml::NodePtr> trees(const benchmark::State& state) {
  std::vector<zareva::yaml::NodePtr> out;
  for (std::string_view text : texts(state)) out.push_back(zareva::yaml::compose(text));
  return out;
}

// The node trees are a temporary that lives until the loop ends, and the records are used after
// that, so this relies on a decoded record borrowing nothing from its tree.
std::vector<SchemaDefinitionImpl> schemas(const benchmark::State& state) {
  std::vector<SchemaDefinitionImpl> out;
  for (const auto& tree : trees(state)) out.push_back(zareva::metamodel::decodeSchemaDefinition(*tree));
  return out;
}

// Composing happens in the setup, so an iteration covers decoding each tree and destroying each
// record at the end of the inner loop's body.
void BM_Decode(benchmark::State& state) {
  const auto roots = trees(state);
  for (auto _ : state)
    for (const auto& root : roots) {
      SchemaDefinitionImpl schema = zareva::metamodel::decodeSchemaDefinition(*root);
      benchmark::DoNotOptimize(schema);
    }
  // One iteration handles the whole list, so the count is multiplied by its size: 100 iterations
  // over ten documents give 1000 items, over the metamodel alone 100.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * roots.size()));
}
BENCHMARK(BM_Decode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ComposeAndDecode(benchmark::State& state) {
  const auto docs = texts(state);
  for (auto _ : state)
    for (std::string_view text : docs) {
      // The composed tree is a temporary that lives until this statement ends, long enough for
      // decoding to read it, and its release falls within the timing.
      SchemaDefinitionImpl schema =
          zareva::metamodel::decodeSchemaDefinition(*zareva::yaml::compose(text));
      benchmark::DoNotOptimize(schema);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * docs.size()));
}
BENCHMARK(BM_ComposeAndDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state) {
  const auto records = schemas(state);
  for (auto _ : state)
    for (const auto& schema : records) {
      // The node tree is destroyed at the end of each pass, so its release is part of the measured
      // cost.
      zareva::yaml::NodePtr root = zareva::metamodel::encodeSchemaDefinition(schema);
      benchmark::DoNotOptimize(root);
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records.size()));
}
BENCHMARK(BM_Encode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndEmit(benchmark::State& state) {
  const auto records = schemas(state);
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const auto& schema : records) {
      // The encoded tree is freed once this statement ends; the emitted text is a string of its
      // own and outlives it.
      const std::string text = zareva::yaml::emit(*zareva::metamodel::encodeSchemaDefinition(schema));
      // Emitted sizes are known only after emitting, so they are summed over all iterations, and
      // the total is reported below without multiplying by the iteration count.
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
    }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_EncodeAndEmit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
