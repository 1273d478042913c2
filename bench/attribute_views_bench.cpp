// The attribute views of every class (and with them the induced slots) beside the load that made
// the view: for the metamodel ("zareva:meta") and for a generated schema of 6000 classes with
// mixins and slot usage. Views are computed once per view, so each round loads anew and only the
// views are timed in the *Views benchmarks. Also a ladder of 30 diamonds with slot usage at its
// top, whose induced slots a walk without its memo could not finish. And the induced slots and
// attribute views of the tree and chain hierarchies: the time of all of them, the bytes they hold
// and the allocations they make per induced slot, and their memory beside the load's own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "schemaview/class_view.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/importer.h"
#include "schemaview/loader.h"
#include "schemaview/schema_view.h"
#include "support/allocation_counter.h"
#include "support/generated_schema.h"
#include "support/shape_schemas.h"

namespace {

using zareva::schemaview::LoadResult;
using zareva::schemaview::SchemaView;
using View = std::shared_ptr<const SchemaView>;

class NoImports final : public zareva::schemaview::StringImporter {
 public:
  std::optional<std::string> read(const std::string&) const override { std::abort(); }
};

View viewOf(LoadResult r) {
  if (r.index() != 1) std::abort();
  return std::get<View>(std::move(r));
}

View loadMeta() {
  return viewOf(zareva::schemaview::loadSchemaViewFromUri(
      "zareva:meta", zareva::schemaview::FileSystemImporter::instance()));
}

View loadText(const std::string& text) {
  static const NoImports importer;
  return viewOf(zareva::schemaview::loadSchemaViewFromString(importer, text));
}

std::size_t allAttributeViews(const SchemaView& sv) {
  std::size_t n = 0;
  for (const auto& [name, cls] : sv.classes()) n += cls->attributeViews().size();
  return n;
}

// Classes in a tree three wide (depth 8 at 6000), each with two of forty mixins and five
// attributes; the root has the identifier, so class-ranged slots are references; every fifth
// class refines its parent's name in slot_usage.
std::string generatedWithMixins(int classes) {
  std::string s = zareva::bench::generatedSchemaHeader();
  for (int m = 0; m < 40; ++m) {
    const std::string n = std::to_string(m);
    s += "  Mixin" + n + ":\n    mixin: true\n    attributes:\n      tag" + n +
         ":\n        range: string\n      weight" + n + ":\n        range: integer\n";
  }
  for (int c = 0; c < classes; ++c) {
    const std::string n = std::to_string(c);
    const int parent = (c - 1) / 3;
    s += "  Class" + n + ":\n";
    if (c > 0) s += "    is_a: Class" + std::to_string(parent) + "\n";
    s += "    mixins: [Mixin" + std::to_string(c % 40) + ", Mixin" + std::to_string((c * 7 + 3) % 40) + "]\n";
    if (c > 0 && c % 5 == 0)
      s += "    slot_usage:\n      name" + std::to_string(parent) +
           ":\n        description: Refined here.\n        required: true\n";
    s += "    attributes:\n";
    if (c == 0) s += "      id:\n        identifier: true\n";
    s += "      name" + n + ":\n        range: string\n";
    s += "      size" + n + ":\n        range: integer\n";
    s += "      note" + n + ":\n        description: A note.\n";
    s += "      part" + n + ":\n        range: Class" + std::to_string((c + 1) % classes) +
         "\n        multivalued: true\n";
    s += "      owner" + n + ":\n        range: Class" + std::to_string(c / 2) + "\n";
  }
  return s;
}

// L<i> with mixin A<i> and is_a B<i>, both is_a L<i+1>; slot usage of s at the top, the
// attribute s at the bottom. The generated schema's header gives the range its type.
std::string ladder(int levels) {
  std::string s = zareva::bench::generatedSchemaHeader();
  for (int i = 0; i < levels; ++i) {
    const std::string n = std::to_string(i), below = "L" + std::to_string(i + 1);
    s += "  L" + n + ":\n    is_a: B" + n + "\n    mixins: [A" + n + "]\n";
    if (i == 0) s += "    slot_usage:\n      s:\n        todos: [top]\n";
    s += "  A" + n + ":\n    is_a: " + below + "\n  B" + n + ":\n    is_a: " + below + "\n";
  }
  s += "  L" + std::to_string(levels) + ":\n    attributes:\n      s:\n        required: true\n";
  return s;
}

const std::string& generated() {
  static const std::string text = generatedWithMixins(6000);
  return text;
}

void BM_LoadMeta(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadMeta());
}
BENCHMARK(BM_LoadMeta)->Unit(benchmark::kMillisecond);

// Times `measure` on a fresh view from `load` in each round; loading and releasing it are not timed.
template <class Load, class Measure>
void onFreshViews(benchmark::State& state, Load&& load, Measure&& measure) {
  for (auto _ : state) {
    state.PauseTiming();
    View sv = load();
    state.ResumeTiming();
    measure(*sv);
    state.PauseTiming();
    sv.reset();
    state.ResumeTiming();
  }
}

void BM_AttributeViewsOfMeta(benchmark::State& state) {
  std::size_t views = 0;
  onFreshViews(state, loadMeta, [&](const SchemaView& sv) { views = allAttributeViews(sv); });
  state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_AttributeViewsOfMeta)->Unit(benchmark::kMillisecond);

void BM_LoadGenerated6000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(loadText(generated()));
}
BENCHMARK(BM_LoadGenerated6000)->Unit(benchmark::kMillisecond);

void BM_AttributeViewsOfGenerated6000(benchmark::State& state) {
  std::size_t views = 0;
  onFreshViews(state, [] { return loadText(generated()); },
               [&](const SchemaView& sv) { views = allAttributeViews(sv); });
  state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_AttributeViewsOfGenerated6000)->Unit(benchmark::kMillisecond);

void BM_InducedSlotsOfDiamondLadder30(benchmark::State& state) {
  const std::string text = ladder(30);
  onFreshViews(state, [&] { return loadText(text); }, [](const SchemaView& sv) {
    benchmark::DoNotOptimize(sv.classes().at("L0").derivedAttributes().size());
  });
}
BENCHMARK(BM_InducedSlotsOfDiamondLadder30)->Unit(benchmark::kMicrosecond);

// Arguments: 1 for the tree, 0 for the chain; the number of classes.
const std::string& hierarchy(const benchmark::State& state) {
  static std::string texts[2][2];
  const bool tree = state.range(0) != 0;
  std::string& text = texts[tree][state.range(1) > 1000];
  if (text.empty()) {
    using zareva::bench::Shape;
    text = zareva::bench::shapeSchema(tree ? Shape::tree : Shape::chain, static_cast<int>(state.range(1))).text;
  }
  return text;
}

View loadImportingTypes(const std::string& text) {
  return viewOf(zareva::schemaview::loadSchemaViewFromString(
      zareva::schemaview::FileSystemImporter::instance(), text));
}

std::size_t allInducedSlots(const SchemaView& sv) {
  std::size_t n = 0;
  for (const auto& [name, cls] : sv.classes()) n += cls->derivedAttributes().size();
  return n;
}

void BM_InducedSlotsOfHierarchy(benchmark::State& state) {
  const std::string& text = hierarchy(state);
  std::size_t slots = 0;
  onFreshViews(state, [&] { return loadImportingTypes(text); },
               [&](const SchemaView& sv) { slots = allInducedSlots(sv); });
  state.counters["induced"] = static_cast<double>(slots);
}

// Held bytes and allocations of every class's induced slots and attribute views, per induced
// slot (and the attribute views' share of the bytes), and what they hold beside what the load
// holds.
void BM_ViewMemoryOfHierarchy(benchmark::State& state) {
  using namespace zareva::bench;
  const std::string& text = hierarchy(state);
  AllocationFigures load, induced, attributes;
  std::size_t slots = 0;
  for (auto _ : state) {
    startCounting();
    View sv = loadImportingTypes(text);
    load = stopCounting();
    startCounting();
    slots = allInducedSlots(*sv);
    induced = stopCounting();
    startCounting();
    allAttributeViews(*sv);
    attributes = stopCounting();
  }
  const AllocationFigures views{.allocations = induced.allocations + attributes.allocations,
                                .heldBytes = induced.heldBytes + attributes.heldBytes};
  const double n = static_cast<double>(slots);
  state.counters["induced"] = n;
  state.counters["bytes/induced"] = static_cast<double>(views.heldBytes) / n;
  state.counters["of which attribute views"] = static_cast<double>(attributes.heldBytes) / n;
  state.counters["allocs/induced"] = static_cast<double>(views.allocations) / n;
  state.counters["views/load"] = static_cast<double>(views.heldBytes) / static_cast<double>(load.heldBytes);
}

void hierarchies(benchmark::internal::Benchmark* b) {
  b->Args({1, 6000})->Args({0, 1000})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_InducedSlotsOfHierarchy)->Apply(hierarchies);
BENCHMARK(BM_ViewMemoryOfHierarchy)->Apply(hierarchies)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
