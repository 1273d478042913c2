// Every export, run out of memory part way, fails the call with the out-of-memory error text and
// leaves its handle usable: in a child process whose address space is capped a little above what
// it uses, the export is called on a handle whose view has made none of its derived members yet
// (so they are made under the cap too), then the cap is lifted and the same call must give the
// whole document.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "sanitizers.h"
#include "zareva/zareva.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::DocumentExport;

struct ExportCase {
  const char* name;
  DocumentExport call;
  const char* options;
};
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// An is_a chain, so that the induced slots and the documents grow faster than the schema, with
// an enum and annotations among the values.
std::string chainSchema() {
  std::string s = "id: https://example.org/oom\nname: oom\nimports: [zareva:types]\ndefault_range: string\n"
                  "enums: {Kind: {permissible_values: {a: {}, b: {}}}}\nclasses:\n";
  for (int i = 0; i < 80; ++i) {
    const std::string n = std::to_string(i);
    s += "  C" + n + ":\n    description: Class " + n + "\n    annotations: {note: {value: [x, " + n + "]}}\n";
    if (i > 0) s += "    is_a: C" + std::to_string(i - 1) + "\n";
    s += "    attributes:\n      id" + n + ": {identifier: " + (i == 0 ? "true" : "false") + "}\n" +
         "      size" + n + ": {range: integer, minimum_value: 0}\n      kind" + n + ": {range: Kind}\n" +
         "      next" + n + ": {range: C0, multivalued: true, inlined: true}\n";
  }
  return s;
}

std::int64_t addressSpaceBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0;
  statm >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// In the child: kRanOut when the capped call failed with the out-of-memory text, kFitted when it
// had the memory it needed; either only when the uncapped call then gave a document, which goes
// to `file` for the parent to compare. Any other number says what went wrong.
constexpr int kRanOut = 0;
constexpr int kFitted = 4;

int capped(zareva_thread* thread, const ExportCase& e, std::int64_t handle, std::int64_t headroom,
           const std::string& file) {
  // The free room the load left in the heap is taken first, so that the cap leaves the export
  // no more than the headroom.
  std::vector<void*> ballast;
  ballast.reserve(mallinfo2().fordblks / 48 + 1);
  while (ballast.size() < ballast.capacity()) ballast.push_back(std::malloc(40));
  malloc_trim(0);
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  const rlimit unlimited = limit;
  limit.rlim_cur = static_cast<rlim_t>(addressSpaceBytes() + headroom);
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 10;
  char* error = nullptr;
  char* out = e.call(thread, handle, e.options, &error);
  setrlimit(RLIMIT_AS, &unlimited);
  int result = out != nullptr ? kFitted : kRanOut;
  if (out == nullptr && error != nullptr && std::string(error).rfind("out of memory", 0) != 0) {
    std::fprintf(stderr, "the capped call failed with: %s\n", error);
    result = 2;
  }
  std::string first = out != nullptr ? out : "";
  zareva_free(thread, out);
  zareva_free(thread, error);
  error = nullptr;
  out = e.call(thread, handle, e.options, &error);
  if (out == nullptr) {
    std::fprintf(stderr, "the call after the cap failed with: %s\n", error);
    result = 3;
  } else if (result == kFitted && first != out) {
    std::fprintf(stderr, "the capped call gave another document\n");
    result = 1;
  } else {
    std::ofstream(file, std::ios::binary) << out;
  }
  zareva_free(thread, out);
  zareva_free(thread, error);
  return result;
}

class ExportOutOfMemory : public testing::TestWithParam<ExportCase> {};

// Each child forks from a parent that holds the load alone, so the cap is near what the export
// needs; the document to compare with is made afterwards.
TEST_P(ExportOutOfMemory, FailsTheCallAndKeepsTheHandle) {
  if (test::underAddressSanitizer()) GTEST_SKIP() << "the sanitizer's allocator ends the process when capped";
#ifdef ZAREVA_TESTS_EMULATED
  GTEST_SKIP() << "under user-mode emulation the cap falls on the emulator's address space";
#endif
  CApi api;
  const std::string schema = chainSchema();
  const std::int64_t handle = api.load(schema);
  const std::string file = testing::TempDir() + "out_of_memory_" + std::to_string(getpid());
  std::vector<std::string> documents;
  bool ranOut = false;
  for (const std::int64_t headroom : {0, 1 << 20, 4 << 20, 16 << 20}) {
    SCOPED_TRACE("headroom " + std::to_string(headroom));
    std::remove(file.c_str());
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(capped(api.thread(), GetParam(), handle, headroom, file));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WEXITSTATUS(status) == kRanOut || WEXITSTATUS(status) == kFitted) << WEXITSTATUS(status);
    ranOut = ranOut || WEXITSTATUS(status) == kRanOut;
    std::ifstream in(file, std::ios::binary);
    documents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::remove(file.c_str());
  EXPECT_TRUE(ranOut) << "no cap was tight enough";
  const std::string expected = api.call(GetParam().call, handle, GetParam().options);
  ASSERT_NE(expected.rfind("error: ", 0), 0u) << expected;
  for (const std::string& document : documents) EXPECT_TRUE(document == expected);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportOutOfMemory,
    testing::Values(ExportCase{"json_schema", zareva_json_schema, nullptr},
                    ExportCase{"zareva_yaml", zareva_zareva, nullptr},
                    ExportCase{"zareva_json", zareva_zareva, R"({"outputFormat": "json"})"},
                    ExportCase{"rdfs", zareva_rdfs, nullptr},
                    ExportCase{"shacl", zareva_shacl, R"({"format": "nt"})"},
                    ExportCase{"graphql", zareva_graphql, R"({"pruningMode": "skip"})"},
                    ExportCase{"er_diagram", zareva_er_diagram, R"({"pruningMode": "skip"})"},
                    ExportCase{"frictionless", zareva_frictionless, nullptr},
                    ExportCase{"scala", zareva_scala, nullptr}),
    test::namedBy([](const ExportCase& c) { return c.name; }));

}  // namespace
}  // namespace zareva::nativelib
