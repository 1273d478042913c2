// Induced slots as a host meets them: a slots entry that names no slot fails the load whether or
// not the schema has an identifier, and a hierarchy with too many induced slots is refused by
// every call that needs them while its handle stays usable.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

constexpr const char* kHead =
    "id: https://example.org/s\nname: s\ndefault_range: string\nimports:\n  - zareva:types\n"
    "slots:\n  known: {}\n";

struct Outcome {
  std::int64_t handle = 0;
  std::string report, error;  // "<NULL>" when none
};

class InducedSlotsApi : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override { zareva_isolate_tear_down(thread_); }

  std::string take(char* text) {
    std::string s = text ? text : "<NULL>";
    zareva_free(thread_, text);
    return s;
  }
  Outcome load(const std::string& text) {
    char* report = nullptr;
    char* error = nullptr;
    Outcome o;
    o.handle = zareva_load_string(thread_, nullptr, text.c_str(), nullptr, nullptr, 0, nullptr, &report, &error);
    o.report = take(report);
    o.error = take(error);
    return o;
  }
  // The error text of an export, "<NULL>" when it succeeds.
  std::string exportError(char* (*document)(zareva_thread*, int64_t, const char*, char**), std::int64_t handle,
                          const char* options = nullptr) {
    char* error = nullptr;
    char* out = document(thread_, handle, options, &error);
    zareva_free(thread_, out);
    return take(error);
  }

  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

struct NonSlotCase {
  const char* name;
  std::string classes;
  bool loads;
  const char* error;   // the load's error text, "<NULL>" when none
  const char* report;  // a part of its report

  friend void PrintTo(const NonSlotCase& c, std::ostream* os) { *os << c.name; }
};

class NonSlotNames : public InducedSlotsApi, public testing::WithParamInterface<NonSlotCase> {};

const NonSlotCase kNonSlotCases[] = {
    {"ClassNamedInSlots", "  D: {}\n  C:\n    slots: [known, D]\n", false,
     "no such element: key not found: D", "<NULL>"},
    {"NameOfAnAncestorsSlotsList", "  D: {}\n  P:\n    slots: [D]\n  C:\n    is_a: P\n", false,
     "no such element: key not found: D", "<NULL>"},
    // A name that nothing bears is a fatal problem of its own, reported before.
    {"UnknownNameInSlots", "  C:\n    slots: [nothing]\n", false, "<NULL>",
     "\"issue_type\": \"UnknownReference\""},
    // The class's own attribute of that name is induced first: nothing is looked up.
    {"ShadowedByAnAttribute", "  D: {}\n  C:\n    attributes:\n      D: {}\n    slots: [D]\n", true,
     "<NULL>", "\"issues\""},
    {"OnlySchemaLevelSlots", "  C:\n    slots: [known]\n", true, "<NULL>", "\"issues\""},
};

TEST_P(NonSlotNames, FailTheLoadWithOrWithoutAnIdentifier) {
  const NonSlotCase& c = GetParam();
  const std::string plain = std::string(kHead) + "classes:\n" + c.classes;
  const std::string identified = plain + "  Identified:\n    attributes:\n      id:\n        identifier: true\n";
  for (const std::string& text : {plain, identified}) {
    SCOPED_TRACE(text);
    const Outcome o = load(text);
    EXPECT_EQ(o.error, c.error);
    EXPECT_NE(o.report.find(c.report), std::string::npos) << o.report;
    EXPECT_EQ(o.handle != 0, c.loads);
    if (o.handle == 0) continue;
    // What loads, every generator can also derive.
    EXPECT_EQ(exportError(zareva_rdfs, o.handle), "<NULL>");
    EXPECT_EQ(exportError(zareva_json_schema, o.handle), "<NULL>");
    zareva_close(thread_, o.handle);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, NonSlotNames, testing::ValuesIn(kNonSlotCases),
                         [](const testing::TestParamInfo<NonSlotCase>& info) { return std::string(info.param.name); });

// A chain of `depth` classes, each listing ten schema-level slots: ten times 1+2+...+depth
// induced slots in all.
std::string chainListingSlots(int depth) {
  std::string text = "id: https://example.org/c\nname: c\ndefault_range: string\nimports:\n  - zareva:types\nslots:\n";
  std::string list;
  for (int s = 0; s < 10; ++s) {
    text += "  s" + std::to_string(s) + ": {}\n";
    list += (s ? ", s" : "s") + std::to_string(s);
  }
  text += "classes:\n";
  for (int i = 0; i < depth; ++i) {
    text += "  C" + std::to_string(i) + ":\n    slots: [" + list + "]\n";
    if (i > 0) text += "    is_a: C" + std::to_string(i - 1) + "\n";
  }
  return text;
}

TEST_F(InducedSlotsApi, TooManyInducedSlotsAreRefusedAndTheHandleStaysUsable) {
  // 10 * 1500 * 1501 / 2 = 11257500 induced slots.
  const Outcome o = load(chainListingSlots(1500));
  ASSERT_NE(o.handle, 0) << o.error;
  const std::string refusal =
      "Too many induced slots: the classes have 11257500 together, each counting the attributes and "
      "slots of itself and its ancestors; the bound is 10000000";
  for (const auto document : {zareva_rdfs, zareva_json_schema, zareva_shacl, zareva_graphql, zareva_er_diagram,
                              zareva_frictionless, zareva_scala, zareva_zareva})
    EXPECT_EQ(exportError(document, o.handle), refusal);
  // Refused again the same way, and the calls that need no induced slots still answer.
  EXPECT_EQ(exportError(zareva_rdfs, o.handle), refusal);
  EXPECT_EQ(exportError(zareva_zareva, o.handle, R"({"skipClassDerivation": true})"), "<NULL>");
  char* error = nullptr;
  char* lint = zareva_lint(thread_, o.handle, nullptr, &error);
  EXPECT_EQ(take(error), "<NULL>");
  EXPECT_NE(take(lint), "<NULL>");
  zareva_close(thread_, o.handle);
}

TEST_F(InducedSlotsApi, ALargeChainWithinTheBoundLoadsAndExports) {
  // 10 * 1400 * 1401 / 2 = 9807000 counted, though every class has the same ten.
  const Outcome o = load(chainListingSlots(1400));
  ASSERT_NE(o.handle, 0) << o.error;
  EXPECT_EQ(exportError(zareva_json_schema, o.handle), "<NULL>");
  zareva_close(thread_, o.handle);
}

TEST_F(InducedSlotsApi, AnIdentifierMakesTheLoadItselfMeetTheBound) {
  std::string text = chainListingSlots(1500);
  text.replace(text.find("  s0: {}"), 8, "  s0:\n    identifier: true");
  const Outcome o = load(text);
  EXPECT_EQ(o.handle, 0);
  EXPECT_EQ(o.error.rfind("Too many induced slots: the classes have 11257500 together", 0), 0u) << o.error;
}

}  // namespace
