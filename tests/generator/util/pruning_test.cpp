/*
 * Checks where pruning starts in a schema and what its queries then treat as reachable. initialSet
 * yields the types named by default ranges, followed by the classes the mode selects, and
 * startOf() turns them into comparable texts. derivedQuery and underivedQuery take the same modes
 * and are asked about single element keys. Schemas are written inline, with imports supplied as
 * pairs of file name and text.
 */
#include "generator/util/pruning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "schemaview/fixtures.h"

namespace zareva::generator::util {
namespace ZAREVA_TEST_UNIT {

using schemaview::fixtures::failureMessage;
using schemaview::fixtures::load;
using Names = std::vector<std::string>;

// "kind name" per starting element, in order.
Names startOf(const PruningMode& mode, const schemaview::SchemaView& view) {
  Names out;
  for (const auto* e : initialSet(mode, view)) out.push_back(std::string(e->elementType()) + " " + e->name());
  return out;
}

// The body is appended as it stands, so it must consist of complete top-level YAML lines.
std::string schemaText(const std::string& name, const std::string& body) {
  return "id: https://example.org/" + name + "\nname: " + name + "\n" + body;
}

// Root r imports the built-in types, a and b (loaded in that order); each has a class, only the
// import a marks one tree root, only b has a default range.
struct StartCase {
  const char* name;
  PruningMode mode;
  Names start;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class InitialSet : public testing::TestWithParam<StartCase> {};

TEST_P(InitialSet, StartsFromDefaultRangesThenTheChosenClasses) {
  const auto view = load(schemaText("r", "imports: [zareva:types, a, b]\nclasses: {R1: {}, R2: {}}\n"),
                         {{"a.yaml", schemaText("a", "classes: {A: {tree_root: true}}\n")},
                          {"b.yaml", schemaText("b", "default_range: integer\nimports: [zareva:types]\nclasses: {B: {}}\n")}});
  EXPECT_EQ(startOf(GetParam().mode, *view), GetParam().start);
}

// One type per loaded schema, with duplicates kept: r, the built-in types and a each give string,
// b gives integer. Importing the built-in types again from b adds no fifth entry. Of the classes
// only those of r follow; A and B stay out because they come from imports.
const Names kSchemaRootStart{"type string", "type string", "type string", "type integer", "class R1", "class R2"};

// Skipping leaves even the default ranges out. Without a tree root in the root schema, treeRoot()
// selects the same classes as schemaRoot(), whereas an explicit override is also found in an
// import.
INSTANTIATE_TEST_SUITE_P(
    Modes, InitialSet,
    testing::Values(StartCase{"skip", PruningMode::skip(), {}},
                    StartCase{"schemaRoot", PruningMode::schemaRoot(), kSchemaRootStart},
                    // Only the root schema's classes count as tree roots.
                    StartCase{"treeRootOfAnImportIsNone", PruningMode::treeRoot(), kSchemaRootStart},
                    StartCase{"overrideFromAnImport", PruningMode::treeRoot("A"),
                              {"type string", "type string", "type string", "type integer", "class A"}}),
    test::namedBy([](const StartCase& c) { return c.name; }));

// Once a tree root exists, the other classes of the schema no longer start: R1 is missing. The two
// strings stem from r and the built-in types.
TEST(InitialSetStart, TheRootSchemasTreeRootIsTheStartClass) {
  const auto view = load(schemaText("r", "imports: [zareva:types]\nclasses: {R1: {}, T: {tree_root: true}}\n"));
  EXPECT_EQ(startOf(PruningMode::treeRoot(), *view), (Names{"type string", "type string", "class T"}));
}

TEST(InitialSetStart, DefaultRangesThatNameNoTypeAddNothing) {
  // Without the built-in types no "string" is visible; a default range naming a class is no type.
  const auto bare = load(schemaText("r", "classes: {C: {}}\n"));
  EXPECT_EQ(startOf(PruningMode::schemaRoot(), *bare), (Names{"class C"}));
  // C appears once, as a class of the root schema; the default range of the same name adds no
  // second entry.
  const auto classRange = load(schemaText("r", "default_range: C\nclasses: {C: {}}\n"));
  EXPECT_EQ(startOf(PruningMode::schemaRoot(), *classRange), (Names{"class C"}));
  const auto noClasses = load(schemaText("r", "imports: [zareva:types]\n"));
  EXPECT_EQ(startOf(PruningMode::schemaRoot(), *noClasses), (Names{"type string", "type string"}));
}

// No element is looked up in the loop, so the failure must arise while the query is being built.
// The name "null" gets no special meaning and fails like Widget.
TEST(PruningQueries, AnUnknownOverrideFailsWhileTheQueryIsBuilt) {
  const auto view = load(schemaText("r", "classes: {C: {}}\n"));
  for (const char* name : {"Widget", "null"}) {
    const std::string expected = std::string("Could not find class '") + name + "' defined as the tree root override";
    EXPECT_EQ(failureMessage([&] { derivedQuery(PruningMode::treeRoot(name), false, *view); }), expected);
    EXPECT_EQ(failureMessage([&] { underivedQuery(PruningMode::treeRoot(name), *view); }), expected);
  }
  // Skipping never reads the classes.
  EXPECT_TRUE(derivedQuery(PruningMode::skip(), true, *view)->reachable(schemaview::ElementKey{
      schemaview::ElementTypeTag::classDef, "Nothing"}));
}

TEST(PruningQueries, DerivedQueriesFollowParentsOnRequestUnderivedOnesAlways) {
  const schemaview::ElementKey parent{schemaview::ElementTypeTag::classDef, "P"};
  // P sits in an import so that schemaRoot() starts from C alone. In the root schema it would be a
  // starting class itself, and the flag would make no difference. Here the only way to P is the
  // is_a link of C, which the derived query follows when its flag is true and the underived one
  // without being asked.
  const auto onlyC = load(schemaText("r", "imports: [zareva:types, p]\nclasses: {C: {is_a: P}}\n"),
                          {{"p.yaml", schemaText("p", "classes: {P: {}}\n")}});
  EXPECT_FALSE(derivedQuery(PruningMode::schemaRoot(), false, *onlyC)->reachable(parent));
  EXPECT_TRUE(derivedQuery(PruningMode::schemaRoot(), true, *onlyC)->reachable(parent));
  EXPECT_TRUE(underivedQuery(PruningMode::schemaRoot(), *onlyC)->reachable(parent));
}

}  // namespace
}  // namespace zareva::generator::util
