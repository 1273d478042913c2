// Every export on the two scaling shapes (support/shape_schemas.h: an is_a chain of 250, 500 and
// 1000 classes, a binary tree of 6000 and 30000), through the exported functions as a host calls
// them. Each iteration loads the schema into a fresh handle, then calls the export twice on it:
// the first call computes the view's derived members, the second finds them. The time reported
// is the first call's; the counters set both calls beside the load (medians over the
// iterations), give the output's size, and, from one more first call with every allocation
// counted, its peak memory over what the load left and its allocations and bytes per induced
// slot. The JSON outputs are also set beside rapidjson reading and writing the same document,
// and ZareVA YAML beside libyaml parsing it and emitting the events again.
//
// --shapes_once: one iteration per benchmark, counted as it is timed (for exports that take
// minutes); its times then include the counting.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/allocation_counter.h"
#include "support/c_api_context.h"
#include "support/libyaml_baseline.h"
#include "support/rapidjson_baseline.h"
#include "support/shape_schemas.h"
#include "zareva/zareva.h"

namespace {

using zareva::bench::Shape;
using zareva::bench::ShapeSchema;
using Clock = std::chrono::steady_clock;
using DocumentExport = char* (*)(zareva_thread*, std::int64_t, const char*, char**);

bool once = false;

enum class Baseline { none, rapidjson, libyaml };

struct Export {
  const char* name;
  DocumentExport call;
  const char* options;
  Baseline baseline;
};

const Export kExports[] = {
    {"json_schema", zareva_json_schema, nullptr, Baseline::rapidjson},
    {"zareva_yaml", zareva_zareva, nullptr, Baseline::libyaml},
    {"zareva_json", zareva_zareva, "{\"outputFormat\": \"json\"}", Baseline::rapidjson},
    {"rdfs", zareva_rdfs, nullptr, Baseline::none},
    {"shacl", zareva_shacl, nullptr, Baseline::none},
    {"graphql", zareva_graphql, nullptr, Baseline::none},
    {"er_diagram", zareva_er_diagram, nullptr, Baseline::none},
    {"frictionless", zareva_frictionless, nullptr, Baseline::none},
    {"scala", zareva_scala, nullptr, Baseline::none},
    {"lint", zareva_lint, nullptr, Baseline::none},
};

const ShapeSchema& schemaOf(Shape shape, int n) {
  static std::map<std::pair<Shape, int>, ShapeSchema> cache;
  auto it = cache.find({shape, n});
  if (it == cache.end()) it = cache.emplace(std::pair(shape, n), zareva::bench::shapeSchema(shape, n)).first;
  return it->second;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The document, or empty with the error on `state`; its length alone unless `keep`.
std::string call(benchmark::State& state, const zareva::bench::CApiContext& context, const Export& e,
                 std::int64_t handle, bool keep) {
  char* error = nullptr;
  char* out = e.call(context.thread, handle, e.options, &error);
  if (out == nullptr) {
    state.SkipWithError(error != nullptr ? error : "the export failed");
    zareva_free(context.thread, error);
    return {};
  }
  std::string text = keep ? std::string(out) : std::to_string(std::strlen(out));
  zareva_free(context.thread, out);
  return text;
}

// The baseline's time for `document`, the median of three.
double baselineMs(Baseline baseline, const std::string& document) {
  std::vector<double> times;
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(baseline == Baseline::rapidjson ? zareva::bench::rapidjsonReadAndWrite(document)
                                                             : zareva::bench::libyamlParseAndEmit(document));
    times.push_back(msSince(start));
  }
  return median(times);
}

void BM_Load(benchmark::State& state, Shape shape, int n) {
  const ShapeSchema& schema = schemaOf(shape, n);
  zareva::bench::CApiContext context;
  std::vector<double> loads, parses;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(zareva::bench::libyamlEventCount(schema.text));
    parses.push_back(msSince(start));
    start = Clock::now();
    const std::int64_t handle = context.load(state, schema.text);
    const double loaded = msSince(start);
    if (handle == 0) break;
    loads.push_back(loaded);
    state.SetIterationTime(loaded / 1000);
    zareva_close(context.thread, handle);
  }
  state.counters["load ms"] = median(loads);
  state.counters["x parse"] = median(loads) / median(parses);
  state.counters["induced slots"] = static_cast<double>(schema.inducedSlots);
  state.counters["schema MB"] = static_cast<double>(schema.text.size()) / 1e6;
}

void BM_Export(benchmark::State& state, Shape shape, int n, const Export& e) {
  const ShapeSchema& schema = schemaOf(shape, n);
  const auto slots = static_cast<double>(schema.inducedSlots);
  zareva::bench::CApiContext context;
  std::vector<double> loads, firsts, seconds;
  std::string document;  // the last first call's, for the baseline
  zareva::bench::AllocationFigures counted;
  for (auto _ : state) {
    auto start = Clock::now();
    const std::int64_t handle = context.load(state, schema.text);
    loads.push_back(msSince(start));
    if (handle == 0) break;
    if (once) zareva::bench::startCounting();
    start = Clock::now();
    document = call(state, context, e, handle, e.baseline != Baseline::none);
    firsts.push_back(msSince(start));
    if (once) counted = zareva::bench::stopCounting();
    start = Clock::now();
    const std::string second = call(state, context, e, handle, false);
    seconds.push_back(msSince(start));
    state.SetIterationTime(firsts.back() / 1000);
    zareva_close(context.thread, handle);
    if (state.error_occurred()) break;
  }
  if (state.error_occurred()) return;
  if (!once) {
    // One more first call, every allocation counted.
    const std::int64_t handle = context.load(state, schema.text);
    zareva::bench::startCounting();
    char* out = e.call(context.thread, handle, e.options, nullptr);
    counted = zareva::bench::stopCounting();
    zareva_free(context.thread, out);
    zareva_close(context.thread, handle);
  }
  const double load = median(loads), first = median(firsts), second = median(seconds);
  const double bytes = e.baseline != Baseline::none ? static_cast<double>(document.size()) : std::stod(document);
  state.counters["load ms"] = load;
  state.counters["1st ms"] = first;
  state.counters["2nd ms"] = second;
  state.counters["1st/load"] = first / load;
  state.counters["2nd/load"] = second / load;
  state.counters["out MB"] = bytes / 1e6;
  state.counters["peak MB"] = static_cast<double>(counted.peakBytes) / 1e6;
  state.counters["peak/out"] = static_cast<double>(counted.peakBytes) / std::max(bytes, 1.0);
  state.counters["allocs/slot"] = static_cast<double>(counted.allocations) / slots;
  state.counters["B/slot"] = static_cast<double>(counted.allocatedBytes) / slots;
  if (e.baseline != Baseline::none) {
    const double base = baselineMs(e.baseline, document);
    state.counters["1st/base"] = first / base;
    state.counters["2nd/base"] = second / base;
  }
}

struct Size {
  Shape shape;
  int n;
  int iterations;
};

const Size kSizes[] = {
    {Shape::chain, 250, 5}, {Shape::chain, 500, 3}, {Shape::chain, 1000, 3},
    {Shape::tree, 6000, 3}, {Shape::tree, 30000, 1},
};

const char* shapeName(Shape shape) { return shape == Shape::tree ? "tree" : "chain"; }

void registerAll() {
  for (const Size& size : kSizes) {
    const std::string at = std::string(shapeName(size.shape)) + "/" + std::to_string(size.n);
    const int iterations = once ? 1 : size.iterations;
    benchmark::RegisterBenchmark(("BM_Load/" + at).c_str(), BM_Load, size.shape, size.n)
        ->Iterations(once ? 1 : 5)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    for (const Export& e : kExports) {
      benchmark::RegisterBenchmark(("BM_Export/" + at + "/" + e.name).c_str(), BM_Export, size.shape, size.n,
                                   std::cref(e))
          ->Iterations(iterations)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--shapes_once") == 0) once = true;
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
