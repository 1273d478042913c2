// zareva_lint and the loads that the fatal lint rules refuse, through the exported functions.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "metamodel/builtin_documents.h"
#include "small_stack.h"
#include "yaml/compose.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

// Compared byte for byte, so the line of four spaces inside the empty list is part of the expected
// text.
constexpr const char* kEmpty = "{\n  \"issues\": [\n    \n  ]\n}";
const std::string kData = std::string(ZAREVA_TEST_DATA) + "/lint/";

// Binary mode keeps line ends as stored. A file that cannot be opened gives an empty string, which
// then shows up as a difference from the golden text.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Lint : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override { zareva_isolate_tear_down(thread_); }

  // Copies the text before freeing it. The marker "<NULL>" keeps an absent text apart from an
  // empty one.
  std::string take(char* text) {
    std::string s = text ? text : "<NULL>";
    zareva_free(thread_, text);
    return s;
  }
  int64_t loadFile(const std::string& path) {
    char* report = nullptr;
    char* error = nullptr;
    const int64_t h = zareva_load_file(thread_, path.c_str(), nullptr, &report, &error);
    EXPECT_GT(h, 0) << take(report) << take(error);
    // The streamed operands above are evaluated only when the check fails, and they have then
    // freed both texts already. Returning here avoids freeing the report a second time.
    if (h <= 0) return h;
    take(report);
    return h;
  }
  // The report, or "error: " and the error text.
  std::string lint(int64_t handle, const char* options = nullptr) {
    // A junk start value, so the check below proves that a successful lint sets the error to null.
    char* error = reinterpret_cast<char*>(0x1);
    char* text = zareva_lint(thread_, handle, options, &error);
    if (text == nullptr) return "error: " + take(error);
    EXPECT_EQ(error, nullptr);
    return take(text);
  }
  // Compares with the golden file; a difference leaves the actual text beside the test's temp files.
  void expectGolden(const std::string& actual, const std::string& golden) {
    const std::string expected = readFile(kData + golden);
    if (actual == expected) return;
    // Only the file name is kept, so a golden file under builtin/ needs no such directory in the
    // temp folder.
    const std::string copy = testing::TempDir() + std::filesystem::path(golden).filename().string();
    std::ofstream(copy, std::ios::binary) << actual;
    ADD_FAILURE() << golden << " differs; actual text in " << copy << "\n" << actual;
  }

  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

TEST_F(Lint, ReportsEveryErrorBeforeEveryWarningWithAndWithoutMessages) {
  for (const char* name : {"errors", "warnings"}) {
    const int64_t h = loadFile(kData + name + ".yaml");
    expectGolden(lint(h), std::string(name) + ".json");
    expectGolden(lint(h, "{\"inferMessages\": false}"), std::string(name) + "_bare.json");
  }
}

TEST_F(Lint, ACleanSchemaHasNoIssuesAndNoRunId) {
  EXPECT_EQ(lint(loadFile(kData + "clean.yaml")), kEmpty);
}

TEST_F(Lint, EveryBuiltInDocumentLoadsAndLints) {
  for (const auto& document : zareva::metamodel::builtinDocuments()) {
    // Drops the leading character and the last five: a path such as "/types.yaml" has 11
    // characters, and the 11 - 6 = 5 from index 1 on are "types".
    const std::string stem(document.path.substr(1, document.path.size() - 6));
    const int64_t h = loadFile("zareva:" + stem);
    expectGolden(lint(h), "builtin/" + stem + ".json");
  }
}

TEST_F(Lint, UnknownHandlesWinOverMalformedOptions) {
  const int64_t h = loadFile(kData + "clean.yaml");
  zareva_close(thread_, h);
  // Covers zero, a negative number and a handle that was valid until its close; all three must
  // give the same wording.
  for (const int64_t handle : {int64_t{0}, int64_t{-1}, h}) {
    const std::string unknown = "error: schema handle " + std::to_string(handle) + " is unknown or already closed";
    EXPECT_EQ(lint(handle), unknown);
    // The lone brace would be reported as malformed if options were parsed first, so this fixes
    // the order of the two checks.
    EXPECT_EQ(lint(handle, "{"), unknown);
  }
}

TEST_F(Lint, NullOptionsAreMalformedAndAClosedErrorParameterIsAllowed) {
  const int64_t h = loadFile(kData + "clean.yaml");
  // Only the start is compared, which leaves the parser's own wording free to change. The JSON
  // value null is refused, whereas a null pointer or an empty text means no options.
  EXPECT_EQ(lint(h, "null").rfind("error: malformed options: ", 0), 0u);
  char* text = zareva_lint(thread_, h, "", nullptr);
  EXPECT_EQ(take(text), kEmpty);
}

class LintConcurrency : public Lint {};

TEST_F(LintConcurrency, ThreadsLintingOneHandleWhileItClosesGetEqualTextsOrTheUnknownHandle) {
  const int64_t h = loadFile(kData + "errors.yaml");
  // Taken before the threads start, since afterwards the close may already have ended the handle.
  const std::string expected = lint(h);
  const std::string unknown = "error: schema handle " + std::to_string(h) + " is unknown or already closed";
  // Holds the workers back until all four exist, so that their lints overlap the close rather than
  // finish before it.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  std::vector<std::vector<std::string>> seen(4);
  for (std::size_t t = 0; t < seen.size(); ++t)
    threads.emplace_back([&, t] {
      zareva_thread* self = nullptr;
      ASSERT_EQ(zareva_thread_attach(isolate_, &self), ZAREVA_OK);
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < 5; ++i) {
        char* error = nullptr;
        char* text = zareva_lint(self, h, nullptr, &error);
        seen[t].push_back(text ? std::string(text) : "error: " + std::string(error ? error : "<NULL>"));
        zareva_free(self, text);
        zareva_free(self, error);
      }
      zareva_thread_detach(self);
    });
  go = true;
  // Races with up to 4 * 5 = 20 lints. Each must return either the complete report or the
  // unknown-handle error; a partial report or another error fails the test.
  zareva_close(thread_, h);
  for (auto& t : threads) t.join();
  for (const auto& texts : seen)
    for (const auto& text : texts) EXPECT_TRUE(text == expected || text == unknown) << text;
}

// Seven fatal problems: every finding rule and a clashing id, written out of rule order.
constexpr const char* kSevenFatal =
    "id: https://example.org/r\nname: r\nimports: [other]\n"
    "subsets:\n  sub: {}\n"
    "classes:\n  C:\n    is_a: Missing\n    attributes:\n      a: {}\n"
    "slots:\n  s0: {}\n  s1:\n    range: string\n  s2:\n    range: String\n  s3:\n    range: sub\n";

TEST_F(Lint, ALoadWithFatalProblemsReportsThemAllAndConsumesNoHandle) {
  const char* names[] = {"other", "r2"};
  // The root imports other, which imports r2. That last one has the root's id but a different
  // text, which makes the clashing id.
  const char* bodies[] = {"id: https://example.org/other\nname: other\nimports: [r2]\n",
                          "id: https://example.org/r\nname: r\ndescription: another\n"};
  char* report = nullptr;
  char* error = nullptr;
  EXPECT_EQ(zareva_load_string(thread_, nullptr, kSevenFatal, names, bodies, 2, "{\"inferMessages\": false}",
                               &report, &error),
            0);
  // Problems in the schema go into the report; the error text stays null although the load returns
  // 0.
  EXPECT_EQ(error, nullptr);
  expectGolden(take(report), "seven_fatal.json");
  const int64_t h = loadFile(kData + "clean.yaml");
  // The isolate is fresh, so getting 1 here shows that the refused load used up no handle.
  EXPECT_EQ(h, 1);
}

TEST_F(Lint, TheRootsOwnTextImportedAgainLoads) {
  // The import carries the same id and the very same text as the root, and even imports itself.
  // Unlike r2 in the test above, this is no clash, and the only issue left is a warning.
  const std::string root = "id: https://example.org/r\nname: r\nimports: [zareva:types, again]\n";
  const char* names[] = {"again"};
  const char* bodies[] = {root.c_str()};
  char* report = nullptr;
  const int64_t h = zareva_load_string(thread_, nullptr, root.c_str(), names, bodies, 1, nullptr, &report, nullptr);
  EXPECT_EQ(take(report), "{\n  \"issues\": [\n    {\n      \"issue_type\": \"NoTreeRootClass\",\n"
                          "      \"location\": {\n        \"schema_id\": \"https://example.org/r\"\n      },\n"
                          "      \"message\": \"No 'tree_root' class is defined in the schema\",\n"
                          "      \"severity\": \"WARNING\"\n    }\n  ]\n}");
  EXPECT_GT(h, 0);
}

// The deepest documents that the composer admits: a path rule of nested steps, and slot
// expressions nested in any_of, each ending in a name or a range that the fatal rules refuse.
TEST_F(Lint, TheDeepestDocumentsAreRefusedOnAOneMegabyteStack) {
  // Three mappings enclose the steps (the document, slots and s) and the traverse mapping sits
  // inside them, so 3 + steps + 1 is exactly kMaxNestingDepth.
  const std::size_t steps = zareva::yaml::kMaxNestingDepth - 4;
  // Each level adds two depths, a mapping and its any_of list. With the document, slots and the
  // innermost mapping that makes 2 * levels + 3, and the division rounds down so that the limit is
  // not exceeded.
  const std::size_t levels = (zareva::yaml::kMaxNestingDepth - 3) / 2;
  std::string chain = "{name: s, id: x, imports: [zareva:types], slots: {s: {range: string, path_rule: ";
  for (std::size_t i = 0; i < steps; ++i) chain += "{followed_by: ";
  // The steps are closed by as many braces, and the last three close s, slots and the document.
  chain += "{traverse: ghost}" + std::string(steps, '}') + "}}}";
  std::string alternatives;
  alternatives = "{name: s, id: x, imports: [zareva:types], slots: {s: ";
  for (std::size_t i = 0; i < levels; ++i) alternatives += "{range: string, any_of: [";
  alternatives += "{range: nothing}";
  for (std::size_t i = 0; i < levels; ++i) alternatives += "]}";
  alternatives += "}}";
  std::vector<std::string> reports;
  // The stack has 1 << 20 = 1048576 bytes, so handling that used too much stack for each nesting
  // level would overflow it.
  ASSERT_TRUE(zareva::test::runOnStack(1 << 20, [&] {
    zareva_thread* self = nullptr;
    if (zareva_thread_attach(isolate_, &self) != ZAREVA_OK) throw std::runtime_error("attach");
    for (const std::string* text : {&chain, &alternatives}) {
      char* report = nullptr;
      char* error = nullptr;
      const int64_t h = zareva_load_string(self, nullptr, text->c_str(), nullptr, nullptr, 0, nullptr, &report, &error);
      // Joins the handle, report and error into one string, so the main thread can check
      // everything after the texts are freed.
      reports.push_back(std::to_string(h) + (report ? report : "") + (error ? error : ""));
      zareva_free(self, report);
      zareva_free(self, error);
    }
    zareva_thread_detach(self);
  }));
  ASSERT_EQ(reports.size(), 2u);
  // A leading "0{" is handle 0 followed directly by the opening brace of the report: the load was
  // refused with findings, not with an error text.
  EXPECT_EQ(reports[0].rfind("0{", 0), 0u) << reports[0].substr(0, 200);
  EXPECT_NE(reports[0].find("Unknown reference 'ghost' at /slots/s/path_rule/followed_by/"), std::string::npos);
  // Only the first steps of the path are matched, because the full path repeats any_of/0 once for
  // every level.
  EXPECT_NE(reports[1].find("Unknown reference 'nothing' at /slots/s/any_of/0/any_of/0/"), std::string::npos)
      << reports[1].substr(0, 300);
}

}  // namespace
