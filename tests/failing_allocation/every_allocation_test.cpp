// One allocation failing at each point of an export's call: for k = 1, 2, ... a fresh handle
// (its view has made none of its derived members yet, so they are made in the call too) is
// called with the k-th allocation of the call failing. The call must fail with the out-of-memory
// error text, and the same handle must then give the whole document. The address-space cap of
// tests/nativelib/out_of_memory_test.cpp reaches only a few of these points.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "case_names.h"
#include "failing_allocation/failing_malloc.h"
#include "zareva/zareva.h"

namespace {

using DocumentExport = char* (*)(zareva_thread*, std::int64_t, const char*, char**);

struct ExportCase {
  const char* name;
  DocumentExport call;
  const char* options;
};
void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

// Small, so that every point runs in a few seconds; an enum, and texts beyond ASCII and beyond
// the Basic Multilingual Plane (the YAML writer's supplementary codec runs for these).
constexpr const char* kSchema = R"(id: https://example.org/alloc
name: alloc
description: Schéma de prueba 😀
imports: [zareva:types]
default_range: string
enums:
  Kind:
    description: Art 𝔸
    permissible_values: {a: {description: erste}, b: {}}
classes:
  Thing:
    description: Ein Ding, café
    attributes:
      id: {identifier: true}
      kind: {range: Kind}
      size: {range: integer, minimum_value: 0}
  Part:
    is_a: Thing
    attributes:
      parts: {range: Thing, multivalued: true, inlined: true}
)";

class Isolate {
 public:
  Isolate() { EXPECT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  ~Isolate() { zareva_isolate_tear_down(thread_); }
  Isolate(const Isolate&) = delete;
  Isolate& operator=(const Isolate&) = delete;

  std::int64_t load() {
    char* report = nullptr;
    char* error = nullptr;
    const std::int64_t handle =
        zareva_load_string(thread_, nullptr, kSchema, nullptr, nullptr, 0, nullptr, &report, &error);
    EXPECT_NE(handle, 0) << (report ? report : "") << (error ? error : "");
    zareva_free(thread_, report);
    zareva_free(thread_, error);
    return handle;
  }

  // The document, or "error: " and the error text; with the k-th allocation of the call failing
  // when `failing` is k, and whether the call reached it.
  std::string call(const ExportCase& e, std::int64_t handle, std::size_t failing = 0, bool* reached = nullptr) {
    char* error = nullptr;
    if (failing != 0) failingMallocArm(failing);
    char* out = e.call(thread_, handle, e.options, &error);
    if (failing != 0) *reached = failingMallocDisarm();
    std::string result = out != nullptr ? std::string(out) : "error: " + std::string(error ? error : "(none)");
    zareva_free(thread_, out);
    zareva_free(thread_, error);
    return result;
  }

  void close(std::int64_t handle) { zareva_close(thread_, handle); }

 private:
  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

// The points at which something went wrong, grouped by what, the first few of each listed.
class Points {
 public:
  void add(const std::string& what, std::size_t point) { points_[what].push_back(point); }
  bool empty() const { return points_.empty(); }
  friend std::ostream& operator<<(std::ostream& os, const Points& p) {
    for (const auto& [what, points] : p.points_) {
      os << "\n  " << points.size() << " points (";
      for (std::size_t i = 0; i < points.size() && i < 8; ++i) os << (i ? " " : "") << points[i];
      os << (points.size() > 8 ? " ..." : "") << "): " << what.substr(0, 200);
    }
    return os;
  }

 private:
  std::map<std::string, std::vector<std::size_t>> points_;
};

class EveryAllocation : public testing::TestWithParam<ExportCase> {};

TEST_P(EveryAllocation, FailsWithOutOfMemoryAndKeepsTheHandle) {
  const ExportCase& e = GetParam();
  Isolate api;
  const std::int64_t first = api.load();
  const std::string expected = api.call(e, first);
  api.close(first);
  ASSERT_NE(expected.rfind("error: ", 0), 0u) << expected;

  Points wrongFailures, wrongDocuments, recovered;
  std::size_t k = 1;
  for (;; ++k) {
    const std::int64_t handle = api.load();
    ASSERT_NE(handle, 0);
    bool reached = false;
    const std::string armed = api.call(e, handle, k, &reached);
    if (!reached) {
      EXPECT_EQ(armed, expected) << "with every allocation made";
      api.close(handle);
      break;
    }
    if (armed.rfind("error: ", 0) != 0) {
      if (armed == expected)
        recovered.add("the document, whole", k);
      else
        wrongDocuments.add("the armed call gave another document", k);
    } else if (armed.rfind("error: out of memory", 0) != 0) {
      wrongFailures.add(armed, k);
    }
    const std::string after = api.call(e, handle);
    if (after != expected) wrongDocuments.add("afterwards: " + after, k);
    api.close(handle);
  }
  EXPECT_GT(k, 1u) << "the call made no allocation";
  EXPECT_TRUE(wrongFailures.empty()) << "of " << k - 1 << " points, failed otherwise:" << wrongFailures;
  EXPECT_TRUE(wrongDocuments.empty()) << "of " << k - 1 << " points:" << wrongDocuments;
  // Not a fault in itself where the library recovers by design; shown so that it is seen.
  if (!recovered.empty()) std::cout << "recovered from the failing allocation at:" << recovered << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Exports, EveryAllocation,
    testing::Values(ExportCase{"zareva_yaml", zareva_zareva, nullptr},
                    ExportCase{"zareva_json", zareva_zareva, R"({"outputFormat": "json"})"},
                    ExportCase{"json_schema", zareva_json_schema, nullptr},
                    ExportCase{"rdfs", zareva_rdfs, nullptr},
                    ExportCase{"shacl", zareva_shacl, nullptr},
                    ExportCase{"graphql", zareva_graphql, nullptr},
                    ExportCase{"er_diagram", zareva_er_diagram, nullptr},
                    ExportCase{"frictionless", zareva_frictionless, nullptr},
                    ExportCase{"scala", zareva_scala, nullptr},
                    ExportCase{"lint", zareva_lint, nullptr}),
    zareva::test::namedBy([](const ExportCase& c) { return c.name; }));

}  // namespace
