// zareva_load_string through the exported C function: a mid-sized schema (40 classes, 120 slots,
// 6 enums) that imports zareva:types and one document from the import map, loaded, reported
// and closed per iteration.
#include <benchmark/benchmark.h>

#include <string>

#include "zareva/zareva.h"

namespace {

// Builds the importing schema as YAML text, section by section. The loops depend on each other's
// counts: 40 classes with three slots each name slot0 to slot119, so the slot loop must define
// exactly 120.
std::string rootSchema() {
  std::string s =
      "id: https://example.org/bench\nname: bench\nprefixes:\n  zareva: https://w3id.org/zareva/\n"
      "  ex: https://example.org/bench/\ndefault_prefix: ex\ndefault_range: string\n"
      "imports:\n  - zareva:types\n  - shared\n\nclasses:\n";
  for (int c = 0; c < 40; ++c) {
    const std::string n = std::to_string(c);
    s += "  Class" + n + ":\n    description: Class number " + n + " of the benchmark schema.\n";
    // Integer division gives each class up to four children, and a parent with a lower number:
    // Class39 is_a Class9. Class0 is left out because 0 / 4 would make it its own parent.
    if (c > 0) s += "    is_a: Class" + std::to_string(c / 4) + "\n";
    s += "    slots:\n";
    for (int k = 0; k < 3; ++k) s += "      - slot" + std::to_string(c * 3 + k) + "\n";
    s += "    attributes:\n      note" + n + ":\n        range: string\n        required: false\n";
  }
  s += "\nslots:\n";
  for (int k = 0; k < 120; ++k) {
    const std::string n = std::to_string(k);
    s += "  slot" + n + ":\n    description: Slot " + n + ".\n";
    // Ranges rotate by k % 4, and the modulus keeps each reference within the defined names:
    // slot42 takes the second case and ranges over Class2.
    switch (k % 4) {
      case 0: s += "    range: integer\n    minimum_value: 0\n"; break;
      case 1: s += "    range: Enum" + std::to_string(k % 6) + "\n"; break;
      case 2: s += "    range: Class" + std::to_string(k % 40) + "\n    multivalued: true\n"; break;
      // shared_text is defined only in kShared, so these slots resolve through the import of
      // "shared".
      default: s += "    range: shared_text\n"; break;
    }
  }
  s += "\nenums:\n";
  for (int e = 0; e < 6; ++e) {
    s += "  Enum" + std::to_string(e) + ":\n    permissible_values:\n";
    for (int v = 0; v < 5; ++v) s += "      V" + std::to_string(v) + ":\n        description: Value " + std::to_string(v) + "\n";
  }
  return s;
}

constexpr const char* kShared =
    "id: https://example.org/shared\nname: shared\nimports:\n  - zareva:types\n"
    "types:\n  shared_text:\n    typeof: string\n    description: A text shared by the schemas.\n";

void BM_LoadString(benchmark::State& state) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
  if (zareva_isolate_create(&isolate, &thread) != ZAREVA_OK) {
    state.SkipWithError("no runtime context");
    return;
  }
  const std::string root = rootSchema();
  // Parallel arrays whose length is the 1 passed to the load; the name must equal the import entry
  // in rootSchema.
  const char* names[] = {"shared"};
  const char* bodies[] = {kShared};
  for (auto _ : state) {
    char* report = nullptr;
    char* error = nullptr;
    const int64_t handle = zareva_load_string(thread, nullptr, root.c_str(), names, bodies, 1, nullptr, &report, &error);
    // The message is handed over before its buffer is freed, and SkipWithError does not leave the
    // loop by itself, hence the break.
    if (handle == 0) {
      state.SkipWithError(error != nullptr ? error : report);
      zareva_free(thread, report);
      zareva_free(thread, error);
      break;
    }
    zareva_free(thread, report);
    zareva_close(thread, handle);
  }
  // kIsRate divides the iteration count by the measured time.
  state.counters["loads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::to_string(root.size()) + " bytes of schema");
  zareva_isolate_tear_down(thread);
}
BENCHMARK(BM_LoadString)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
