// Hostile and careless input through the C interface: each text gets a clear outcome, no crash,
// hang or runaway memory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

namespace fs = std::filesystem;

constexpr const char* kHead = "id: https://example.org/h\nname: h\n";
constexpr const char* kBom = "\xEF\xBB\xBF";

// Aliases of one long scalar, 10000000 characters in all for 200 aliases: just the budget of
// a document this short. Shapes: a list of URIs, annotation values, and annotations that alias
// a mapping holding the scalar.
std::string listOfAliases(int aliases) {
  std::string text = std::string(kHead) + "see_also:\n  - &a " + std::string(50'000, 'u') + "\n";
  for (int i = 0; i < aliases; ++i) text += "  - *a\n";
  return text;
}
std::string annotationsOfAliases(int aliases, bool wrapped) {
  // "value" and the scalar make 50000 characters too.
  const std::string scalar = wrapped ? "{value: " + std::string(49'995, 'v') + "}" : std::string(50'000, 'v');
  std::string text = std::string(kHead) + "annotations:\n  k0: &a " + scalar + "\n";
  for (int i = 1; i <= aliases; ++i) text += "  k" + std::to_string(i) + ": *a\n";
  return text;
}

struct Hostile {
  const char* name;
  std::string text;  // the root document; "root.yaml" in a fresh directory for a file load
  const char* options = nullptr;
  const char* special = nullptr;  // "fifo", "device" or "huge": made as import.yaml beside it
  bool loads = false;
  // In the report, or else in the error text; "$DIR" stands for the directory of a file load.
  std::string outcome;

  friend void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }
};

std::string overBudget(int line, int column) {
  return "found aliases that expand to more than 10000000 characters at line " +
         std::to_string(line) + ", column " + std::to_string(column) + "\"";
}

const Hostile kCases[] = {
    {"AliasesInAListJustUnderTheBudget", listOfAliases(200), nullptr, nullptr, true,
     "\"issues\""},
    {"AliasesInAListJustOverTheBudget", listOfAliases(201), nullptr, nullptr, false,
     overBudget(205, 5)},
    {"AliasesAsAnnotationsJustUnderTheBudget", annotationsOfAliases(200, false), nullptr,
     nullptr, true, "\"issues\""},
    {"AliasesAsAnnotationsJustOverTheBudget", annotationsOfAliases(201, false), nullptr,
     nullptr, false, overBudget(205, 9)},
    {"AliasesOfACollectionJustUnderTheBudget", annotationsOfAliases(200, true), nullptr,
     nullptr, true, "\"issues\""},
    {"AliasesOfACollectionJustOverTheBudget", annotationsOfAliases(201, true), nullptr,
     nullptr, false, overBudget(205, 9)},
    {"ByteOrderMarkBeforeASchema", std::string(kBom) + kHead, nullptr, nullptr, true, "\"issues\""},
    {"ByteOrderMarkBeforeALaterError", std::string(kBom) + "id: [5]\nname: h\n", nullptr, nullptr, false,
     "\"end_column\": 8,\n          \"end_line\": 1,\n          \"start_column\": 5,\n"
     "          \"start_line\": 1\n        }\n      },\n      \"message\": \"Cannot parse schema: "
     "Expected string value at 0:4 but got:\\nid: [5]\\n    ^\""},
    {"ByteOrderMarkBeforeAnEmptyDocument", kBom, nullptr, nullptr, false, "at 0:0 but got:\\n\\n^\""},
    {"ImportOfAFifo", std::string(kHead) + "imports:\n  - import\n", nullptr, "fifo", false,
     "\"reason\": \"$DIR/import.yaml (not a regular file)\""},
    {"ImportOfADevice", std::string(kHead) + "imports:\n  - import\n", nullptr, "device", false,
     "\"reason\": \"$DIR/import.yaml (not a regular file)\""},
    {"ImportOfAFileTooLargeForAText", std::string(kHead) + "imports:\n  - import\n", nullptr, "huge",
     false, "\"reason\": \"$DIR/import.yaml (larger than 2147483647 bytes)\""},
    {"NulInAnOptionsKey", kHead, "{\"\\u0000\": true}", nullptr, false,
     "malformed options: unexpected field \"\\u0000\", offset: 0x00000009"},
};

class HostileInput : public testing::TestWithParam<Hostile> {
 protected:
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override {
    zareva_isolate_tear_down(thread_);
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  std::string take(char* text) {
    std::string s = text ? text : "";
    zareva_free(thread_, text);
    return s;
  }

  // The root written to a fresh directory beside the special import; its path.
  std::string writeFiles(const Hostile& c) {
    dir_ = fs::temp_directory_path() / ("zareva-hostile-" + std::string(c.name) + "-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "root.yaml") << c.text;
    const std::string import = (dir_ / "import.yaml").string();
    const std::string special = c.special;
    if (special == "fifo") {
      EXPECT_EQ(::mkfifo(import.c_str(), 0600), 0);
    } else if (special == "device") {
      fs::create_symlink("/dev/zero", import);
    } else {
      // Sparse: a size of 2^31 bytes without writing them.
      const int fd = ::open(import.c_str(), O_WRONLY | O_CREAT, 0600);
      EXPECT_EQ(::ftruncate(fd, off_t{1} << 31), 0);
      ::close(fd);
    }
    return (dir_ / "root.yaml").string();
  }

  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
  fs::path dir_;
};

TEST_P(HostileInput, GetsAClearOutcome) {
  const Hostile& c = GetParam();
  char* report = nullptr;
  char* error = nullptr;
  int64_t handle;
  if (c.special != nullptr) {
    const std::string path = writeFiles(c);
    handle = zareva_load_file(thread_, path.c_str(), c.options, &report, &error);
  } else {
    handle = zareva_load_string(thread_, nullptr, c.text.c_str(), nullptr, nullptr, 0, c.options,
                                &report, &error);
  }
  const std::string reportText = take(report), errorText = take(error);
  EXPECT_EQ(handle != 0, c.loads) << reportText << errorText;
  std::string outcome = c.outcome;
  if (const auto at = outcome.find("$DIR"); at != std::string::npos) outcome.replace(at, 4, dir_.string());
  EXPECT_NE((reportText + errorText).find(outcome), std::string::npos) << reportText << errorText;

  // A byte-order mark changes nothing, positions included.
  if (c.text.starts_with(kBom)) {
    char* plain = nullptr;
    zareva_load_string(thread_, nullptr, c.text.c_str() + 3, nullptr, nullptr, 0, nullptr, &plain, nullptr);
    EXPECT_EQ(take(plain), reportText);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HostileInput, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
