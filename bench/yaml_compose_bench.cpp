// The composer against libyaml's bare event parse over the same large schema-like document:
// what composing adds (nodes, tags, positions, lines) on top of scanning and parsing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "support/libyaml_baseline.h"
#include "yaml/compose.h"

namespace {

// Appends one class entry, indented to sit directly under an open "classes:" key, so `out` must
// already end with that line. The entry mixes block and flow collections with plain, single-quoted
// and double-quoted scalars; `c` keeps names distinct, and class 37 gets "is_a: Base3".
void appendClass(std::string& out, int c) {
  const std::string n = std::to_string(c);
  out += "  Class" + n + ":\n";
  // The escaped quotes make the parser unescape this scalar, and the UTF-8 holds two-byte and
  // four-byte characters. A C++ hex escape swallows every hex digit after it, so text following
  // one must not begin with 0-9 or a-f.
  out += "    description: \"Class number " + n + ", with \\\"quotes\\\" and non-ASCII: \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\"\n";
  out += "    is_a: Base" + std::to_string(c / 10) + "\n";
  out += "    abstract: " + std::string(c % 3 == 0 ? "true" : "false") + "\n";
  out += "    mixins: [MixinA, MixinB, 'Mixin C']\n";
  out += "    slots:\n";
  for (int s = 0; s < 4; ++s) out += "      - slot_" + n + "_" + std::to_string(s) + "\n";
  out += "    attributes:\n";
  for (int a = 0; a < 3; ++a) {
    const std::string an = n + "_" + std::to_string(a);
    out += "      attr_" + an + ":\n";
    out += "        range: string\n";
    out += "        required: " + std::string(a == 0 ? "true" : "false") + "\n";
    out += "        minimum_value: " + std::to_string(a * 7) + "\n";
    // For a = 2 this gives "2.5e3", beside a minimum of 14.
    out += "        maximum_value: " + std::to_string(a) + ".5e3\n";
    out += "        description: 'An attribute of class " + n + " that holds a longer text to read'\n";
    out += "        examples:\n";
    out += "          - value: example text " + an + "\n";
    out += "          - value: ~\n";
  }
  out += "    annotations:\n";
  out += "      owner: team-" + std::to_string(c % 17) + "\n";
  out += "      r\xC3\xB4le: r\xC3\xA9sum\xC3\xA9\n";
}

// Built on the first call and then shared, so every benchmark reads identical bytes.
const std::string& document() {
  static const std::string text = [] {
    std::string out = "id: https://example.org/bench\nname: bench\nprefixes:\n  ex: https://example.org/\nclasses:\n";
    // The size is tested before each append, so the last class is complete and the text ends
    // slightly past 6,000,000 bytes.
    for (int c = 0; out.size() < 6'000'000; ++c) appendClass(out, c);
    return out;
  }();
  return text;
}

void BM_LibyamlEvents(benchmark::State& state) {
  const std::string& text = document();
  // The text is fetched before this loop, which keeps building it out of the timing.
  for (auto _ : state) {
    const std::size_t events = zareva::bench::libyamlEventCount(text);
    benchmark::DoNotOptimize(events);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibyamlEvents)->Unit(benchmark::kMillisecond);

// Composing alone: the tree is released outside the timed region.
void BM_Compose(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    zareva::yaml::NodePtr root = zareva::yaml::compose(text);
    benchmark::DoNotOptimize(root);
    // Without this explicit release, the tree would be destroyed at the end of the loop body,
    // after timing had resumed.
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Compose)->Unit(benchmark::kMillisecond);

// Composing and releasing the tree, as a caller that reads and drops a document pays.
void BM_ComposeAndRelease(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    zareva::yaml::NodePtr root = zareva::yaml::compose(text);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ComposeAndRelease)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
