// zareva_er_diagram through the C interface: goldens over one fixture under each option, the
// small diagrams, and the refusal of an unknown tree root.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "generator/c_api_support.h"

namespace ZAREVA_TEST_UNIT {

using zareva::testsupport::CApi;
using zareva::testsupport::expectGolden;
using zareva::testsupport::readTestData;

// The fixture imports a second schema under the name "extra", so its text must be in the import
// map or the load fails. The handle belongs to the isolate of the given api and is of use only
// while that lives.
std::int64_t loadPeople(CApi& api) {
  return api.load(readTestData("erdiagram/person.yaml"), {{"extra", readTestData("erdiagram/extra.yaml")}});
}

struct GoldenCase {
  const char* options;
  const char* golden;
};
// gtest finds this overload by argument type and prints a failing case by its golden name, not by
// its raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class ErDiagramGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ErDiagramGolden, WritesTheDiagram) {
  CApi api;
  expectGolden(api.call(zareva_er_diagram, loadPeople(api), GetParam().options),
               std::string("erdiagram/") + GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(
    People, ErDiagramGolden,
    testing::Values(GoldenCase{nullptr, "person.golden.mmd"},
                    GoldenCase{R"({"pruningMode": "skip"})", "person.skip.golden.mmd"},
                    GoldenCase{R"({"optionalMarker": false})", "person.unmarked.golden.mmd"},
                    GoldenCase{R"({"pruningMode": {"treeRoot": "Organisation"}})", "person.tree.golden.mmd"}),
    zareva::test::namedBy([](const GoldenCase& c) { return c.golden; }));

// `schema` holds just the part that follows kHead, and `diagram` is the whole expected text,
// header included.
struct SmallCase {
  const char* name;
  const char* schema;
  const char* diagram;
};

// Each case's text is appended directly, so the head must end with a line break. The default range
// is why an attribute without a range, like `id` in entitiesOnly, is written as "string id". The
// zareva prefix is what `zareva:Any` in the first case resolves against.
constexpr const char* kHead = "id: https://example.org/s\nname: s\ndefault_range: string\nimports: [zareva:types]\n"
                              "prefixes: {zareva: https://w3id.org/zareva/}\n";

// A class with the URI zareva:Any is not drawn, which leaves an empty diagram. In entitiesOnly,
// Other comes before Thing although it is declared after it, and has no braces because it has no
// attributes. In selfRelationship, the inlined `next` becomes a relationship instead of an
// attribute line; being optional and single, it ends in "o|".
const SmallCase kSmall[] = {
    {"empty", "classes:\n  Anything: {class_uri: zareva:Any}\n", "%% GENERATED FROM ZAREVA\nerDiagram\n\n"},
    {"entitiesOnly", "classes:\n  Thing:\n    attributes:\n      id: {identifier: true}\n  Other: {}\n",
     "%% GENERATED FROM ZAREVA\nerDiagram\n  Other\n  Thing {\n    string id PK\n  }\n"},
    {"selfRelationship",
     "classes:\n  Node:\n    attributes:\n      next: {range: Node, inlined: true}\n",
     "%% GENERATED FROM ZAREVA\nerDiagram\n  Node\n\n  Node ||--o| Node : \"next\"\n"},
};

class ErDiagramSmall : public testing::TestWithParam<SmallCase> {};

TEST_P(ErDiagramSmall, WritesTheDiagram) {
  CApi api;
  EXPECT_EQ(api.call(zareva_er_diagram, api.load(std::string(kHead) + GetParam().schema), nullptr),
            GetParam().diagram);
}

INSTANTIATE_TEST_SUITE_P(Schemas, ErDiagramSmall, testing::ValuesIn(kSmall),
                         zareva::test::namedBy([](const SmallCase& c) { return c.name; }));

// The pruning option names a class that the fixture lacks. The export then returns no text, and
// call puts "error: " before the message compared here.
TEST(ErDiagramExport, AnUnknownTreeRootFails) {
  CApi api;
  EXPECT_EQ(api.call(zareva_er_diagram, loadPeople(api), R"({"pruningMode": {"treeRoot": "Nobody"}})"),
            "error: Could not find class 'Nobody' defined as the tree root override");
}

// The first calls on a schema compute its views' derived members while other threads read them.
TEST(ErDiagramExport, ThreadsWriteTheDiagramAndThePackageOfOneSchemaFromFirstUse) {
  CApi api;
  const std::int64_t handle = loadPeople(api);
  constexpr int kThreads = 6;
  // Sized before the threads start, so each worker assigns its own element and the vector never
  // reallocates under them; no lock is needed.
  std::vector<std::string> texts(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      zareva_thread* self = nullptr;
      ASSERT_EQ(zareva_thread_attach(api.isolate(), &self), ZAREVA_OK);
      // No error pointer is passed, so a failure shows only as a null text, which the assertions
      // below catch before the texts are read.
      char* diagram = zareva_er_diagram(self, handle, nullptr, nullptr);
      char* package = zareva_frictionless(self, handle, nullptr, nullptr);
      ASSERT_NE(diagram, nullptr);
      ASSERT_NE(package, nullptr);
      // Both texts are copied into one string, diagram first, before they are freed.
      texts[t] = std::string(diagram) + package;
      zareva_free(self, diagram);
      zareva_free(self, package);
      zareva_thread_detach(self);
    });
  }
  for (auto& w : workers) w.join();
  for (int t = 1; t < kThreads; ++t) EXPECT_EQ(texts[t], texts[0]);
  // rfind from position 0 matches only at the start, so this checks that the joined text begins
  // with the golden diagram. Without it, threads that all wrote the same wrong diagram would pass
  // the comparison above.
  EXPECT_EQ(texts[0].rfind(readTestData("erdiagram/person.golden.mmd"), 0), 0U);
}

}  // namespace
