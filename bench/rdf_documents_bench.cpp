// zareva_rdfs and zareva_shacl (Turtle and N-Triples) through the exported C functions, each
// beside zareva_load_string of the same schema: the metamodel (zareva:meta, imported by a small
// root) and the generated schema of 6000 classes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "support/generated_schema.h"
#include "zareva/zareva.h"

namespace {

using Export = char* (*)(zareva_thread*, int64_t, const char*, char**);

const std::string& schemaText(int schema) {
  static const std::string meta = "id: https://example.org/m\nname: m\nimports:\n  - zareva:meta\n";
  static const std::string generated = zareva::bench::generatedSchema(6000);
  return schema == 0 ? meta : generated;
}

const char* schemaName(int schema) { return schema == 0 ? "zareva:meta" : "6000 classes"; }

// A runtime context with the schema loaded for the length of one benchmark.
class Loaded {
 public:
  explicit Loaded(const std::string& text) {
    if (zareva_isolate_create(&isolate_, &thread) != ZAREVA_OK) return;
    handle = load(text);
  }
  ~Loaded() {
    if (handle != 0) zareva_close(thread, handle);
    if (thread != nullptr) zareva_isolate_tear_down(thread);
  }
  int64_t load(const std::string& text) const {
    return zareva_load_string(thread, nullptr, text.c_str(), nullptr, nullptr, 0, nullptr, nullptr, nullptr);
  }

  zareva_thread* thread = nullptr;
  int64_t handle = 0;

 private:
  zareva_isolate* isolate_ = nullptr;
};

void BM_Load(benchmark::State& state) {
  const std::string& text = schemaText(static_cast<int>(state.range(0)));
  Loaded context(text);
  for (auto _ : state) {
    const int64_t handle = context.load(text);
    if (handle == 0) {
      state.SkipWithError("the schema does not load");
      break;
    }
    zareva_close(context.thread, handle);
  }
  state.SetLabel(schemaName(static_cast<int>(state.range(0))));
}

// One document; its length, or 0 after a failure (reported on `state`).
std::size_t once(benchmark::State& state, const Loaded& context, Export generate, const char* options) {
  char* error = nullptr;
  char* text = generate(context.thread, context.handle, options, &error);
  if (text == nullptr) {
    state.SkipWithError(error);
    zareva_free(context.thread, error);
    return 0;
  }
  const std::size_t bytes = std::char_traits<char>::length(text);
  zareva_free(context.thread, text);
  return bytes;
}

// The documents of one open schema. The first call, untimed (its milliseconds in "cold ms"),
// computes the view's derived members (induced slots, attribute views); the timed calls find
// them, as a host does that asks a schema for a second document.
void document(benchmark::State& state, Export generate, const char* options) {
  Loaded context(schemaText(static_cast<int>(state.range(0))));
  if (context.handle == 0) {
    state.SkipWithError("the schema does not load");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  std::size_t bytes = once(state, context, generate, options);
  const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - start;
  for (auto _ : state) {
    if (bytes == 0) break;
    bytes = once(state, context, generate, options);
  }
  state.counters["cold ms"] = cold.count();
  state.SetLabel(std::string(schemaName(static_cast<int>(state.range(0)))) + ", " + std::to_string(bytes) + " bytes");
}

void BM_RdfsTurtle(benchmark::State& state) { document(state, zareva_rdfs, "{\"format\": \"ttl\"}"); }
void BM_RdfsNTriples(benchmark::State& state) { document(state, zareva_rdfs, "{\"format\": \"nt\"}"); }
void BM_ShaclTurtle(benchmark::State& state) { document(state, zareva_shacl, "{\"format\": \"ttl\"}"); }
void BM_ShaclNTriples(benchmark::State& state) { document(state, zareva_shacl, "{\"format\": \"nt\"}"); }

BENCHMARK(BM_Load)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RdfsTurtle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RdfsNTriples)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaclTurtle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaclNTriples)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
