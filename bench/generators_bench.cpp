// zareva_json_schema and zareva_zareva (YAML) through the exported functions, beside
// zareva_load_string of the same text: each iteration loads the schema, writes the document
// (or not, for the load alone) and closes the handle, so that the derived views are computed
// anew each time, as for a host that generates once per load. The generator's own share is the
// difference to the load alone.
#include <benchmark/benchmark.h>

#include <string>

#include "metamodel/builtin_documents.h"
#include "support/generated_schema.h"
#include "zareva/zareva.h"

namespace {

using Export = char* (*)(zareva_thread*, int64_t, const char*, char**);

// The metamodel's own document as the root, so that the load parses it like any other text.
std::string metaSchema() {
  for (const auto& doc : zareva::metamodel::builtinDocuments())
    if (doc.path == "/meta.yaml") return std::string(doc.text);
  return {};
}

const std::string& generated() {
  static const std::string text = zareva::bench::generatedSchemaWithEnums(6000, 40);
  return text;
}

void run(benchmark::State& state, const std::string& text, Export document) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) {
    state.SkipWithError("no runtime context");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    char* report = nullptr;
    char* error = nullptr;
    const int64_t handle = zareva_load_string(thread, nullptr, text.c_str(), nullptr, nullptr, 0, nullptr, &report, &error);
    zareva_free(thread, report);
    if (handle == 0) {
      state.SkipWithError("the schema does not load");
      zareva_free(thread, error);
      break;
    }
    if (document != nullptr) {
      char* out = document(thread, handle, nullptr, &error);
      if (out == nullptr) {
        state.SkipWithError("the document failed");
        zareva_free(thread, error);
        zareva_close(thread, handle);
        break;
      }
      bytes = std::char_traits<char>::length(out);
      zareva_free(thread, out);
    }
    zareva_close(thread, handle);
  }
  state.SetLabel(std::to_string(text.size()) + " bytes of schema, " + std::to_string(bytes) + " of document");
  zareva_isolate_tear_down(thread);
}

void BM_MetaLoad(benchmark::State& s) { run(s, metaSchema(), nullptr); }
void BM_MetaLoadAndJsonSchema(benchmark::State& s) { run(s, metaSchema(), zareva_json_schema); }
void BM_MetaLoadAndZareVa(benchmark::State& s) { run(s, metaSchema(), zareva_zareva); }
void BM_GeneratedLoad(benchmark::State& s) { run(s, generated(), nullptr); }
void BM_GeneratedLoadAndJsonSchema(benchmark::State& s) { run(s, generated(), zareva_json_schema); }
void BM_GeneratedLoadAndZareVa(benchmark::State& s) { run(s, generated(), zareva_zareva); }

BENCHMARK(BM_MetaLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaLoadAndJsonSchema)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MetaLoadAndZareVa)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratedLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratedLoadAndJsonSchema)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratedLoadAndZareVa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
