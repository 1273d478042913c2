// The rule set: how its lists combine, the fatal rules that refuse a schema, and the default range.
#include "schemaview/schema_validator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "fixtures.h"
#include "lint_support.h"
#include "schemaview/loader.h"
#include "schemaview/schema_issues.h"
#include "structural_support.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using lint::describe;
using lint::doc;
using validation::IssueSeverity;
using validation::SchemaIssue;

// Stores the name as the reason, where reasons() reads it back.
SchemaIssue tagged(const std::string& name) {
  return validation::UnexpectedErrorImpl{.reason = name};
}

struct FakeRule {
  IssueSeverity severity;
  Issues issues;
};

// Accepts issues made by tagged() and no others: as() is dereferenced without a check, and so is
// the reason.
std::vector<std::string> reasons(const Issues& issues) {
  std::vector<std::string> out;
  for (const auto& i : issues) out.push_back(*i.as<validation::UnexpectedErrorImpl>()->reason);
  return out;
}

TEST(LintCombination, EachSeverityTakesItsRulesInTableOrder) {
  const std::vector<FakeRule> table{
      {IssueSeverity::Error, {tagged("e1a"), tagged("e1b")}},
      {IssueSeverity::Fatal, {}},
      {IssueSeverity::Warning, {tagged("w1")}},
      {IssueSeverity::Error, {}},
      {IssueSeverity::Error, {tagged("e3")}},
      {IssueSeverity::Warning, {tagged("w2")}},
  };
  auto list = [&](IssueSeverity s) {
    // The explicit return type keeps this a reference; with a deduced one the lambda would return
    // a copy of the list.
    return reasons(concatenate(std::span<const FakeRule>(table), s,
                               [](const FakeRule& r) -> const Issues& { return r.issues; }));
  };
  // Errors come from the first, fourth and fifth rows. The fourth has no issues and leaves no gap,
  // and the order inside a row is kept.
  EXPECT_EQ(list(IssueSeverity::Error), (std::vector<std::string>{"e1a", "e1b", "e3"}));
  EXPECT_EQ(list(IssueSeverity::Warning), (std::vector<std::string>{"w1", "w2"}));
  EXPECT_TRUE(list(IssueSeverity::Fatal).empty());
}

// Errors and warnings are passed as functions so that they are computed on demand. With a fatal
// problem present neither is called and asked stays 0; otherwise both are, errors first.
TEST(LintCombination, FatalProblemsAloneWithoutAskingForTheOthers) {
  int asked = 0;
  const Issues errors{tagged("e")}, warnings{tagged("w")};
  auto errorsOf = [&]() -> const Issues& { ++asked; return errors; };
  auto warningsOf = [&]() -> const Issues& { ++asked; return warnings; };
  EXPECT_EQ(reasons(lintProblemsOf(Issues{tagged("f")}, errorsOf, warningsOf)),
            std::vector<std::string>{"f"});
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(reasons(lintProblemsOf(Issues{}, errorsOf, warningsOf)), (std::vector<std::string>{"e", "w"}));
  EXPECT_EQ(asked, 2);
}

TEST(LintCombination, TheRuleTableFeedsEachListInItsOrder) {
  std::vector<std::string> fatal, errors, warnings;
  for (const auto& rule : SchemaValidator::rules()) {
    // Whatever is neither Fatal nor Error lands among the warnings, so a rule with a further
    // severity would show up in that list.
    auto& list = rule.severity == IssueSeverity::Fatal ? fatal
                 : rule.severity == IssueSeverity::Error ? errors
                                                         : warnings;
    list.emplace_back(rule.name);
  }
  // Table order is the order in which problems are reported, so moving a rule within its severity
  // changes what users see first.
  EXPECT_EQ(fatal, (std::vector<std::string>{"unknownReferences", "invalidRangeTypes",
                                             "usedUndefinedDefaultRange", "schemaIdClash"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"identifierAndKey", "multipleTreeRoots", "nonUniqueNames",
                                              "unknownPrefixes", "invalidUris"}));
  EXPECT_EQ(warnings, (std::vector<std::string>{"invalidSlotUsage", "undefinedDefaultRange", "noTreeRoot"}));
}

TEST(SchemaValidator, ANewRuleSetComputesNothingAndLintingASoundViewSkipsNoList) {
  auto view = fixtures::load(doc("r", "imports: [zareva:types]\nclasses:\n  C:\n    tree_root: true\n"));
  // The types import supplies a default range and C is the tree root, so no rule has anything to
  // report. Both lists must still have been computed by the end: an empty result is no proof that
  // the rules ran.
  SchemaValidator rules(*view);
  EXPECT_FALSE(rules.errorsComputed());
  EXPECT_TRUE(rules.lintProblems().empty());
  EXPECT_TRUE(rules.errorsComputed());
  EXPECT_TRUE(rules.warningsComputed());
}

TEST(SchemaValidator, LocationsCarryTheRootIdAndUnescapedNames) {
  auto view = fixtures::load(doc("r", "imports: [zareva:types]\n"));
  SchemaValidator rules(*view);
  // Names go into the pointer as they are. JSON Pointer escaping would have turned this one into
  // a~1b~0c, so code comparing these locations must not expect escaped names.
  EXPECT_EQ(rules.classLocation("a/b~c").jsonPointer, "/classes/a/b~c");
  EXPECT_EQ(rules.classLocation("").jsonPointer, "/classes/");
  EXPECT_EQ(rules.rootLocation().schemaId->original(), "https://example.org/r");
  EXPECT_FALSE(rules.rootLocation().jsonPointer);
  EXPECT_FALSE(rules.at("/x/").codeRegion);
}

TEST(SchemaValidatorConcurrency, ThreadsReadingOneRuleSetGetOneList) {
  // Two tree roots are an error but not a fatal one, so the view still loads and the rule set has
  // one issue to list.
  auto view = fixtures::load(doc("r", "classes:\n  A:\n    tree_root: true\n  B:\n    tree_root: true\n"));
  SchemaValidator rules(*view);
  std::atomic<bool> go{false};
  std::vector<const Issues*> seen(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&, i] {
      while (!go.load()) std::this_thread::yield();
      seen[i] = &rules.errors();
    });
  // The threads spin until this store, which makes their first calls to errors() likely to
  // overlap. Comparing addresses afterwards shows that they all got the same list object.
  go = true;
  for (auto& t : threads) t.join();
  for (const Issues* list : seen) EXPECT_EQ(list, seen.front());
  EXPECT_EQ(describe(*seen.front()),
            std::vector<std::string>{"MultipleTreeRoots(A|B) https://example.org/r"});
}

// The fatal rules refuse the view while it is built: the loader reports what they found.
std::vector<std::string> refusal(const std::string& root, testing::Texts imports = {}) {
  testing::MapImporter importer(std::move(imports));
  LoadResult result = loadSchemaViewFromString(importer, root);
  auto* issues = std::get_if<std::vector<SchemaIssue>>(&result);
  // The marker lets a case expect success with the same comparison it uses for a refusal.
  if (issues == nullptr) return {"<loaded>"};
  for (const auto& issue : *issues) EXPECT_TRUE(issue.message()) << issue.toString();
  return describe(*issues);
}

// Seven fatal problems, one of each finding and a clashing id, written out of rule order.
const std::string kSevenFatal = doc("r",
                                    "imports: [other]\n"
                                    "subsets:\n  sub: {}\n"
                                    "classes:\n  C:\n    is_a: Missing\n    attributes:\n      a: {}\n"
                                    "slots:\n  s0: {}\n  s1:\n    range: string\n  s2:\n    range: String\n"
                                    "  s3:\n    range: sub\n");
// The clash is two imports away: other brings in r2, whose document carries the root's id r but
// different content.
const testing::Texts kSevenImports{{"other.yaml", doc("other", "imports: [r2]\n")},
                                   {"r2.yaml", doc("r", "description: another text under the root's id\n")}};

TEST(FatalRules, RefuseWithEveryProblemInRuleOrder) {
  // The first three lines come from unknownReferences. The types are not imported, so string is
  // unknown too and has its own kind of issue, while String with a capital is an ordinary unknown
  // name. The subset sub exists but cannot be a range. The attribute a and the slot s0 have no
  // range and no default to fall back on. The id clash is last because its rule is.
  EXPECT_EQ(refusal(kSevenFatal, kSevenImports),
            (std::vector<std::string>{
                "UnknownReference(Missing) /classes/C/is_a/ https://example.org/r",
                "UnknownStringReference() /slots/s1/range/ https://example.org/r",
                "UnknownReference(String) /slots/s2/range/ https://example.org/r",
                "InvalidRange(SubsetDefinition,sub) /slots/s3/range/ https://example.org/r",
                "InvalidDefaultRange() /classes/C/attributes/a/range/ https://example.org/r",
                "InvalidDefaultRange() /slots/s0/range/ https://example.org/r",
                "SchemaIdClash() https://example.org/r",
            }));
}

TEST(FatalRules, TheRefusalShowsFiveProblemsAndCountsTheRest) {
  // No importer is involved here, so the two documents that matter are parsed and listed directly,
  // root first. Leaving out other does not change the count of seven.
  std::vector<metamodel::SchemaDefinitionImpl> schemas{
      structural::schemaFromYaml(kSevenFatal), structural::schemaFromYaml(*kSevenImports.at("r2.yaml"))};
  const std::string message = fixtures::failureMessage([&] { SchemaView::create(schemas); });
  EXPECT_NE(message.find("Unknown reference 'Missing' at /classes/C/is_a/"), std::string::npos) << message;
  EXPECT_NE(message.find("Invalid range 'sub' at /slots/s3/range/"), std::string::npos) << message;
  // The clash is the seventh problem, beyond the five shown, so it is part of the 2 counted at the
  // end.
  EXPECT_EQ(message.find("Non-unique schema IDs"), std::string::npos) << message;
  EXPECT_TRUE(message.ends_with("\nand 2 more problems...")) << message;
}

TEST(FatalRules, AnImportsFindingPointsIntoItsOwnDocumentUnderTheRootsId) {
  // The path fits a's document, yet the id is the root's, so the location alone does not tell
  // which import is at fault.
  EXPECT_EQ(refusal(doc("r", "imports: [zareva:types, a]\n"), {{"a.yaml", doc("a", "slots:\n  s1:\n    range: nowhere\n")}}),
            std::vector<std::string>{"UnknownReference(nowhere) /slots/s1/range/ https://example.org/r"});
}

TEST(FatalRules, OnlyDifferingSchemasUnderOneIdClash) {
  const std::string root = doc("r", "imports: [zareva:types, again]\n");
  // The import is an exact copy of the root, including its import of itself, and is accepted. In
  // the next check the copy lacks one import, which is enough for a clash.
  EXPECT_EQ(refusal(root, {{"again.yaml", root}}), std::vector<std::string>{"<loaded>"});
  EXPECT_EQ(refusal(root, {{"again.yaml", doc("r", "imports: [zareva:types]\n")}}),
            std::vector<std::string>{"SchemaIdClash() https://example.org/r"});
}

struct DefaultRangeCase {
  const char* title;
  std::string root;
  testing::Texts imports;
  bool allowed;
  std::vector<std::string> issues;  // the fatal problems (`allowed` then unread), else the warnings
};

class DefaultRange : public ::testing::TestWithParam<DefaultRangeCase> {};

// A refused load is compared with the fatal problems and ends the test there, since without a view
// there is no rule set to ask about the default range or the warnings.
TEST_P(DefaultRange, DecidesWhetherAMissingRangeIsFatal) {
  const auto& c = GetParam();
  testing::MapImporter importer(c.imports);
  LoadResult result = loadSchemaViewFromString(importer, c.root);
  if (auto* issues = std::get_if<std::vector<SchemaIssue>>(&result)) {
    EXPECT_EQ(describe(*issues), c.issues);
    return;
  }
  const auto& view = std::get<std::shared_ptr<const SchemaView>>(result);
  SchemaValidator rules(*view);
  EXPECT_EQ(rules.isDefaultRangeAllowed(), c.allowed);
  EXPECT_EQ(describe(rules.warnings()), c.issues);
}

// In the first row s is not reported, as a declared default counts even when it names nothing; the
// bad name itself is the fatal problem. In the third row the import's default d helps neither the
// root's s nor the import's own t. In the last row no slot needs a default, so its absence is a
// mere warning.
const DefaultRangeCase kDefaultRanges[] = {
    {"a default range naming no type", doc("r", "default_range: string\nslots:\n  s: {}\n"), {}, true,
     {"UnknownStringReference() /default_range/ https://example.org/r"}},
    {"the types imported", doc("r", "imports: [zareva:types]\nslots:\n  s: {}\n"), {}, true,
     {"NoTreeRootClass() https://example.org/r"}},
    {"only an import's default range", doc("r", "imports: [a]\nslots:\n  s: {}\n"),
     {{"a.yaml", doc("a", "default_range: d\ntypes:\n  d:\n    uri: xsd:string\nslots:\n  t: {}\n")}}, false,
     {"InvalidDefaultRange() /slots/s/range/ https://example.org/r",
      "InvalidDefaultRange() /slots/t/range/ https://example.org/r"}},
    {"no slot left without range", doc("r", "classes:\n  C:\n    tree_root: true\n"), {}, false,
     {"UndefinedDefaultRange() https://example.org/r"}},
};
// Test names in gtest may not contain spaces or punctuation, which the titles do, so they pass
// through caseName.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultRange, ::testing::ValuesIn(kDefaultRanges),
                         [](const auto& info) { return test::caseName(info.index, info.param.title); });

}  // namespace
}  // namespace zareva::schemaview
