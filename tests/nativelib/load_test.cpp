// Loads, handles and reports through the exported functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "nativelib/runtime_context.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

// Has one class and one import, so a load has something to resolve. The only lint problem is a
// WARNING, so the schema still gets a handle and can stand for a load that succeeds.
constexpr const char* kGood = "id: https://example.org/good\nname: good\nimports:\n  - zareva:types\n"
                              "classes:\n  Thing:\n    attributes:\n      size:\n        range: integer\n";
// The flow sequence opened by the bracket is never closed, so the YAML cannot be parsed and the
// load gives handle 0.
constexpr const char* kBad = "id: [unclosed\n";
// The lint problems of kGood: it has no tree root.
constexpr const char* kGoodIssues =
    "{\n  \"issues\": [\n    {\n      \"issue_type\": \"NoTreeRootClass\",\n      \"location\": {\n"
    "        \"schema_id\": \"https://example.org/good\"\n      },\n"
    "      \"message\": \"No 'tree_root' class is defined in the schema\",\n      \"severity\": \"WARNING\"\n    }\n  ]";

// What one load call gave back.
struct Result {
  // 0 means that no schema was kept; the first successful load in an isolate gives 1.
  int64_t handle = 0;
  std::string report;  // "<NULL>" when none
  std::string error;   // "<NULL>" when none
};

// Copies the text before zareva_free releases it, so the returned string stays usable. A null
// pointer becomes "<NULL>", which keeps "nothing was written" apart from an empty text.
std::string take(zareva_thread* thread, char* text) {
  std::string s = text ? text : "<NULL>";
  zareva_free(thread, text);
  return s;
}

// Gives each test an isolate of its own. Handle numbers therefore start at 1 in each test, and the
// tests below rely on that when they compare exact handles.
class Load : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override { zareva_isolate_tear_down(thread_); }

  Result file(const char* path, const char* options = nullptr) {
    // Both pointers start at an address that is not null and not readable. The load must overwrite
    // them even when it has nothing to tell, or take would read from address 1.
    char* report = garbage();
    char* error = garbage();
    Result r;
    r.handle = zareva_load_file(thread_, path, options, &report, &error);
    r.report = take(thread_, report);
    r.error = take(thread_, error);
    return r;
  }
  // Pairs names[i] with bodies[i] as the import map. Only the size of names is passed as the
  // count, so a caller must give at least as many bodies.
  Result string(const char* path, const char* text, std::vector<const char*> names = {},
                std::vector<const char*> bodies = {}, const char* options = nullptr) {
    char* report = garbage();
    char* error = garbage();
    Result r;
    r.handle = zareva_load_string(thread_, path, text, names.data(), bodies.data(),
                                  static_cast<int32_t>(names.size()), options, &report, &error);
    r.report = take(thread_, report);
    r.error = take(thread_, error);
    return r;
  }
  // The text a lookup of `handle` fails with, or "open".
  std::string lookup(int64_t handle) {
    // Goes past the exported functions to the handle table of the isolate, because the wording of
    // the failure is carried by the exception that view throws.
    try {
      thread_->isolate->api.view(handle);
      return "open";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  static char* garbage() { return reinterpret_cast<char*>(0x1); }

  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

// Follows the counter through good and failed loads: 1, two failures, 2, then 3 after handle 1 was
// closed. A failed load uses up no number, and closing a handle does not free its number for a
// later load.
TEST_F(Load, HandlesCountFromOneAndAreNeverReused) {
  EXPECT_EQ(string(nullptr, kGood).handle, 1);
  EXPECT_EQ(string(nullptr, kBad).handle, 0);
  // Here the schema is good and only the options are malformed, which still yields 0 and leaves
  // the counter alone.
  EXPECT_EQ(string(nullptr, kGood, {}, {}, "{").handle, 0);
  EXPECT_EQ(string(nullptr, kGood).handle, 2);
  zareva_close(thread_, 1);
  // Closing the same handle twice must be harmless; the second call finds nothing to close.
  zareva_close(thread_, 1);
  EXPECT_EQ(string(nullptr, kGood).handle, 3);
  EXPECT_EQ(lookup(1), "schema handle 1 is unknown or already closed");
  EXPECT_EQ(lookup(2), "open");
  EXPECT_EQ(lookup(0), "schema handle 0 is unknown or already closed");
  EXPECT_EQ(lookup(-5), "schema handle -5 is unknown or already closed");
  EXPECT_EQ(lookup(4), "schema handle 4 is unknown or already closed");

  // A new isolate numbers from 1 again.
  zareva_isolate* other = nullptr;
  // The fixture's isolate stays open while this one is used, so the 1 below shows that the counter
  // belongs to an isolate and not to the process.
  zareva_thread* otherThread = nullptr;
  ASSERT_EQ(zareva_isolate_create(&other, &otherThread), ZAREVA_OK);
  // The last three arguments are null: a caller may leave out the options and may decline both the
  // report and the error text.
  EXPECT_EQ(zareva_load_string(otherThread, nullptr, kGood, nullptr, nullptr, 0, nullptr, nullptr, nullptr), 1);
  zareva_isolate_tear_down(otherThread);
}

TEST_F(Load, ReportsCarryTheRunIdExactlyAsGiven) {
  // Without a path the report has no "validation_run_id" key at all. kGoodIssues stops before the
  // closing brace so that either ending can be appended to it.
  const Result text = string(nullptr, kGood);
  EXPECT_EQ(text.report, std::string(kGoodIssues) + "\n}");
  EXPECT_EQ(text.error, "<NULL>");
  // The path is found in the import map and the text, which is not valid YAML, plays no part. The
  // lookup accepts "good/" for the entry "good", yet the run id keeps the slash.
  const Result named = string("good/", "ignored: [", {"good"}, {kGood});
  EXPECT_EQ(named.handle, 2);
  EXPECT_EQ(named.report, std::string(kGoodIssues) + ",\n  \"validation_run_id\": \"good/\"\n}");

  // A file that cannot be read is a problem of the schema, so it shows in the report and the error
  // text stays null.
  const Result missing = file("no/such/file");
  EXPECT_EQ(missing.handle, 0);
  EXPECT_NE(missing.report.find("\"validation_run_id\": \"no/such/file\""), std::string::npos) << missing.report;
  EXPECT_NE(missing.report.find("SchemaImportError"), std::string::npos);
  EXPECT_EQ(missing.error, "<NULL>");

  // A null path given to the file load writes the run id as JSON null, unlike the string load
  // above, which leaves the key out.
  const Result absent = file(nullptr);
  EXPECT_EQ(absent.handle, 0);
  EXPECT_NE(absent.report.find("UnexpectedError"), std::string::npos) << absent.report;
  EXPECT_NE(absent.report.find("\"validation_run_id\": null"), std::string::npos);
  EXPECT_EQ(absent.error, "<NULL>");
}

TEST_F(Load, FileLoadsAndOptionsAreReadAfterTheLoad) {
  // The process id in the directory name keeps test runs that happen at the same time from sharing
  // files.
  const auto path = std::filesystem::temp_directory_path() / ("zareva_load_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(path);
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the load reads it.
  std::ofstream(path / "main.yaml") << "id: https://example.org/main\nname: main\nimports:\n  - part\n";
  std::ofstream(path / "part.yaml") << kGood;
  // The path has no extension; the load finds main.yaml, and part.yaml beside it through the
  // import.
  const std::string root = (path / "main").string();
  const Result loaded = file(root.c_str(), "{\"inferMessages\": false}");
  EXPECT_EQ(loaded.handle, 1);
  EXPECT_NE(loaded.report.find("\"validation_run_id\": \"" + root + "\""), std::string::npos);
  const Result malformed = file(root.c_str(), "[]");
  EXPECT_EQ(malformed.handle, 0);
  EXPECT_EQ(malformed.report, "<NULL>");
  // rfind with position 0 can match only at the start, so a result of 0 means that the error
  // begins with this prefix.
  EXPECT_EQ(malformed.error.rfind("malformed options: ", 0), 0u) << malformed.error;
  // Only the first load left an entry; the one refused for its options did not keep its schema.
  EXPECT_EQ(thread_->isolate->api.table().size(), 1u);
  std::filesystem::remove_all(path);
}

TEST_F(Load, FailuresComeInTheirOrder) {
  struct Case {
    const char* path;
    const char* text;
    std::vector<const char*> names, bodies;
    const char* options;
    const char* error;
  };
  // Most cases carry two mistakes, and the message tells which check runs first. Import names come
  // before options, as the last case shows with its malformed "{", and options come before the
  // test for a path or text. A blank options text is malformed, while a null one counts as absent.
  const Case cases[] = {
      {nullptr, nullptr, {}, {}, "null", "malformed options: "},
      {nullptr, nullptr, {}, {}, " ", "malformed options: "},
      {nullptr, nullptr, {}, {}, nullptr, "loading needs either a path or the schema text"},
      {nullptr, nullptr, {}, {}, "{}", "loading needs either a path or the schema text"},
      {nullptr, nullptr, {"a", nullptr}, {kGood, kGood}, "{", "missing value: import name 1 is NULL"},
  };
  for (const Case& c : cases) {
    const Result r = string(c.path, c.text, c.names, c.bodies, c.options);
    EXPECT_EQ(r.handle, 0);
    EXPECT_EQ(r.report, "<NULL>");
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
  }
  char* error = nullptr;
  EXPECT_EQ(zareva_load_string(thread_, nullptr, kGood, nullptr, nullptr, 2, nullptr, nullptr, &error), 0);
  EXPECT_EQ(take(thread_, error), "invalid argument: import map has 2 entries but no array");
  // With names present and bodies null the message is the same, so both arrays are required once
  // the count is above 0.
  const char* names[] = {"a", "b"};
  EXPECT_EQ(zareva_load_string(thread_, nullptr, kGood, names, nullptr, 2, nullptr, nullptr, &error), 0);
  EXPECT_EQ(take(thread_, error), "invalid argument: import map has 2 entries but no array");
  // Counts below 1 read no array.
  EXPECT_EQ(zareva_load_string(thread_, nullptr, kGood, nullptr, nullptr, -3, nullptr, nullptr, nullptr), 1);
}

TEST_F(Load, InvalidUtf8ArrivesAsReplacementCharacters) {
  // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, written EF BF BD, before the
  // path is used, so the run id and the file name looked up both show the replacement.
  const Result r = string("\xFF", nullptr);
  EXPECT_EQ(r.handle, 0);
  EXPECT_NE(r.report.find("\"validation_run_id\": \"\xEF\xBF\xBD\""), std::string::npos) << r.report;
  EXPECT_NE(r.report.find("could not read from the import map: \xEF\xBF\xBD.yaml"), std::string::npos);
}

// One malformed byte sequence and its expected reading. The bytes are a C string, so a case cannot
// contain a zero byte.
struct MalformedCase {
  const char* name;
  const char* bytes;
  const char* text;  // as the library reads the bytes
};
// GoogleTest finds this overload by argument type and uses it in failure messages, which then show
// the case name instead of the raw object.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedUtf8 : public Load, public testing::WithParamInterface<MalformedCase> {
 protected:
  // The title of the schema loaded under `handle`, as the normalised schema in JSON writes it.
  std::string title(int64_t handle) {
    const std::string json = take(thread_, zareva_zareva(thread_, handle, "{\"outputFormat\": \"json\"}", nullptr));
    const std::size_t start = json.find("\"title\": \"");
    // The 10 is the length of the searched text from its first quote to the one that opens the
    // value. The title ends at the next quote, which is enough because the titles used here
    // contain none. Without a match the whole JSON is returned, so a failed comparison shows it.
    return start == std::string::npos ? json : json.substr(start + 10, json.find('"', start + 10) - start - 10);
  }
};

// Each maximal malformed sequence becomes one U+FFFD, in a path, an options text, a schema text
// and a schema file alike.
TEST_P(MalformedUtf8, ReadsAsOneReplacementPerMalformedSequence) {
  const std::string bytes = GetParam().bytes, text = GetParam().text;
  // There is no import map, so this load fails; its report is wanted only for the run id.
  const Result named = string(("p" + bytes).c_str(), nullptr);
  EXPECT_NE(named.report.find("\"validation_run_id\": \"p" + text + "\""), std::string::npos) << named.report;
  // The bytes become part of an unknown key, which the options decoder quotes back in its message.
  const Result options = string(nullptr, kGood, {}, {}, ("{\"p" + bytes + "\": true}").c_str());
  EXPECT_EQ(options.error.rfind("malformed options: unexpected field \"p" + text + "\"", 0), 0u) << options.error;

  // The letters around the bytes show that a truncated sequence does not swallow its neighbour: E2
  // 82 followed by A must give one replacement and then A.
  const std::string schema = "id: https://example.org/u\nname: u\ntitle: C" + bytes + "A\n";
  EXPECT_EQ(title(string(nullptr, schema.c_str()).handle), "C" + text + "A");
  const auto path = std::filesystem::temp_directory_path() /
                    ("zareva_malformed_" + std::string(GetParam().name) + std::to_string(::getpid()) + ".yaml");
  // Binary mode writes the bytes unchanged.
  std::ofstream(path, std::ios::binary) << schema;
  EXPECT_EQ(title(file(path.c_str()).handle), "C" + text + "A");
  std::filesystem::remove(path);
}

// A macro rather than a constant, because adjacent string literals join at compile time and the
// cases below build their expected texts that way.
#define U_FFFD "\xEF\xBF\xBD"
// The count of replacements depends on how far a sequence could still have been valid. E2 82 is
// the start of a three-byte character and gives one. ED cannot be followed by A0, so ED A0 80
// gives three, and F4 90 80 80 gives four for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Bytes, MalformedUtf8,
    testing::Values(MalformedCase{"TruncatedThree", "\xE2\x82", U_FFFD}, MalformedCase{"LoneLead", "\xFF", U_FFFD},
                    MalformedCase{"LoneContinuation", "\x80", U_FFFD},
                    MalformedCase{"TruncatedFour", "\xF0\x9F\x98", U_FFFD},
                    MalformedCase{"TwoTruncated", "\xE2\x82\xE2\x82", U_FFFD U_FFFD},
                    MalformedCase{"Overlong", "\xC0\xAF", U_FFFD U_FFFD},
                    MalformedCase{"EncodedSurrogate", "\xED\xA0\x80", U_FFFD U_FFFD U_FFFD},
                    MalformedCase{"AboveTheLargest", "\xF4\x90\x80\x80", U_FFFD U_FFFD U_FFFD U_FFFD},
                    MalformedCase{"ValidAroundBad", "\xC3\xA9\xFF\xC3\xA9", "\xC3\xA9" U_FFFD "\xC3\xA9"}),
    zareva::test::namedBy([](const MalformedCase& c) { return c.name; }));
#undef U_FFFD

// An import map, the path to load through it, and whether a schema should result.
struct Resolution {
  std::vector<const char*> names, bodies;
  const char* path;
  bool loads;
};

class ImportMapResolution : public Load, public testing::WithParamInterface<Resolution> {};

TEST_P(ImportMapResolution, FindsTheBodyByNameOrNormalisedName) {
  const Resolution& c = GetParam();
  const Result r = string(c.path, nullptr, c.names, c.bodies);
  // The entries that must not be chosen hold kBad, which never loads, so a handle proves that the
  // right body was picked.
  EXPECT_EQ(r.handle != 0, c.loads) << r.report;
  EXPECT_EQ(r.error, "<NULL>");
}

// "a.yaml" wins over "a" in either order. Of "x" and "x/", which normalise alike, the first entry
// wins, while a name repeated exactly takes its last body. Case matters: "c.YAML" is not found as
// "c.yaml".
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportMapResolution,
    testing::Values(Resolution{{"a"}, {kGood}, "a", true}, Resolution{{"a"}, {kGood}, "a/", true},
                    Resolution{{"a"}, {kGood}, "a.yaml", true}, Resolution{{"a", "a.yaml"}, {kBad, kGood}, "a", true},
                    Resolution{{"a.yaml", "a"}, {kGood, kBad}, "a", true},
                    Resolution{{"x/", "x"}, {kGood, kBad}, "x", true}, Resolution{{"x", "x/"}, {kGood, kBad}, "x", true},
                    Resolution{{"s", "s"}, {kBad, kGood}, "s", true}, Resolution{{"c.YAML"}, {kGood}, "c.YAML", true},
                    Resolution{{"c.YAML"}, {kGood}, "c.yaml", false},
                    Resolution{{"a", "b", "c", "d", "e"}, {kBad, kBad, kBad, kBad, kGood}, "e", true}),
    zareva::test::namedBy([](const Resolution& c) {
      // Lists the names in map order, so {"a", "a.yaml"} with path "a" gives "a a.yaml for a" and
      // the swapped map gives a different name.
      std::string names;
      for (const char* name : c.names) names.append(name).append(" ");
      return names + "for " + c.path;
    }));

TEST_F(Load, MissingNamesAndBodiesAreLoadProblems) {
  const Result main = string("main", nullptr);
  EXPECT_EQ(main.handle, 0);
  EXPECT_NE(main.report.find("\"import_uri\": \"main.yaml\""), std::string::npos) << main.report;
  EXPECT_NE(main.report.find("could not read from the import map: main.yaml"), std::string::npos);

  // The root comes as text, so the missing entry is met only when its import is resolved.
  const char* importsB = "id: https://example.org/r\nname: r\nimports:\n  - b\n";
  const Result b = string(nullptr, importsB);
  EXPECT_NE(b.report.find("could not read from the import map: b.yaml"), std::string::npos) << b.report;

  // A null body is tolerated as long as nothing imports it. Handle 1 also shows that the two
  // failed loads before it took no number.
  EXPECT_EQ(string(nullptr, kGood, {"unused"}, {nullptr}).handle, 1);
  // The same null body fails once it is needed, and the failure goes to the report, not to the
  // error text.
  const Result absentBody = string(nullptr, importsB, {"b"}, {nullptr});
  EXPECT_EQ(absentBody.handle, 0);
  EXPECT_NE(absentBody.report.find("UnexpectedError"), std::string::npos) << absentBody.report;
  EXPECT_EQ(absentBody.error, "<NULL>");
}

}  // namespace
