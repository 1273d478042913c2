// The structural validator over whole schemas: paths and order on YAML fixtures, the built-in
// metamodel, the deepest documents on a small stack, and threads sharing one view.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <latch>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "schemaview/loader.h"
#include "schemaview/structural_validator.h"
#include "small_stack.h"
#include "structural_support.h"
#include "test_importer.h"
#include "yaml/compose.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace metamodel;
using structural::findings;
using structural::kDefaultRange;
using structural::kNoDefaultRange;
using Texts = std::vector<std::string>;

// The shared empty result. Tests compare with it through sameAs, which asks for the same result
// rather than an equal one; a result built from three empty lists has no findings either, yet does
// not even equal it.
const ValidatorResult& E = ValidatorResult::empty();

// Gives the whole text of a file, named relative to the directory of structural fixtures.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/schemaview/structural/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names that the fixtures use soundly.
const SchemaView& lexicon() {
  // Built on the first call and kept for the rest of the run, so the tests share one view and the
  // returned reference stays valid.
  static const auto view = structural::viewOf({R"(
id: https://example.org/lexicon
name: lexicon
types: {string: {base: str, uri: xsd:string}}
slots: {s: {range: string}}
)"});
  return *view;
}

// A segment is a field name, a map key or a zero-based index, and ends in a slash:
// unique_key_slots/1/ is the second slot of key k1. Map keys go in unescaped, so the attribute a/b
// reads like two segments and an empty key leaves two slashes in a row.
TEST(StructuralWalkTest, PathsNameTheKeysIndexesAndMapKeysOnTheWayDown) {
  // The walked schema is not part of the lexicon, and names are looked up in the lexicon: a name
  // that is missing there is reported even if the fixture itself defines it.
  const ValidatorResult r = walkSchemaDefinition(structural::schemaFromYaml(fixture("paths.yaml")),
                                                 lexicon(), kNoDefaultRange);
  // The findings are listed by kind, unknown references before invalid default ranges, so the
  // place of an entry in one group says nothing about its order relative to the other group.
  EXPECT_EQ(findings(r), (Texts{
                             "UnknownReference(classes/C/unique_keys/k1/unique_key_slots/1/,nosuch)",
                             "UnknownReference(slots/s/type_mappings/sql/type/,NoType)",
                             "UnknownReference(slots/s1/array/dimensions/2/in_subset/0/,Z)",
                             "UnknownReference(slots/s1/path_rule/followed_by/followed_by/traverse/,nowhere)",
                             "UnknownReference(enums/E/minus/0/include/0/inherits/0/,Missing)",
                             "UnknownReference(enums/E/permissible_values/v/in_subset/0/,Missing)",
                             "UnknownReference(types/T/any_of/1/none_of/0/structured_pattern/in_subset/0/,Missing)",
                             "UnknownReference(default_range/,Nowhere)",
                             "InvalidDefaultRange(classes/C/slot_usage/s/range/)",
                             "InvalidDefaultRange(classes/C/attributes/a/range/)",
                             "InvalidDefaultRange(classes/C/attributes/a/b/range/)",
                             "InvalidDefaultRange(classes/C/attributes//range/)",
                             "InvalidDefaultRange(classes/C/extra_slots/range_expression/range/)",
                             "InvalidDefaultRange(slots/s1/any_of/0/range/)",
                             "InvalidDefaultRange(slots/s1/any_of/1/range/)",
                             "InvalidDefaultRange(bindings/0/range/)",
                         }));
}

// A slot whose name is not its key stands under its key.
TEST(StructuralWalkTest, AnEntryStandsUnderItsKeyNotItsName) {
  const auto schema = structural::schemaFromYaml("{id: https://example.org/k, name: k, slots: {K: {name: B}}}");
  // The slot has no range and no default is allowed, so the walk reports it once, which shows the
  // path that the slot stands under.
  EXPECT_EQ(findings(walkSchemaDefinition(schema, lexicon(), kNoDefaultRange)),
            Texts{"InvalidDefaultRange(slots/K/range/)"});
}

TEST(StructuralWalkTest, FindingsComeInWalkOrderNotDocumentOrder) {
  const ValidatorResult r = walkSchemaDefinition(structural::schemaFromYaml(fixture("order.yaml")),
                                                 lexicon(), kNoDefaultRange);
  // These findings are of one kind, so their order is the order of the walk. Within a path rule
  // followed_by comes before traverse, and within an enum expression include, inherits, minus. Map
  // entries are not sorted by key (zeta before alpha), and a name listed twice is reported at both
  // indexes.
  EXPECT_EQ(findings(r), (Texts{
                             "UnknownReference(classes/C/is_a/,Ghost1)",
                             "UnknownReference(classes/D/mixins/0/,Twice)",
                             "UnknownReference(classes/D/mixins/1/,Twice)",
                             "UnknownReference(classes/D/slots/10/,Eleventh)",
                             "UnknownReference(slots/s/domain/,Ghost2)",
                             "UnknownReference(slots/p/path_rule/followed_by/traverse/,Ghost4)",
                             "UnknownReference(slots/p/path_rule/traverse/,Ghost3)",
                             "UnknownReference(slots/q/enum_range/include/0/inherits/0/,Z)",
                             "UnknownReference(slots/q/enum_range/inherits/0/,Y)",
                             "UnknownReference(slots/q/enum_range/minus/0/inherits/0/,X)",
                             "UnknownReference(enums/E/permissible_values/zeta/in_subset/0/,Nope1)",
                             "UnknownReference(enums/E/permissible_values/alpha/in_subset/0/,Nope2)",
                         }));
}

// Sound schemas (a type "string" exists, so the lint rules allow a default range) whose slots
// lack ranges: walked with no default range allowed, each gives a missing range.
const Texts kRootAndImport = {R"(
id: https://example.org/root
name: root
imports: [lib]
types: {string: {base: str, uri: xsd:string}}
classes:
  Person: {is_a: Thing, slots: [age], attributes: {nick: {}, name: {range: string}}}
  Thing: {mixins: [Named], slot_usage: {age: {range: string}}}
  Named: {mixin: true}
slots:
  age: {domain: Person, is_a: size}
)",
                                  "{id: https://example.org/lib, name: lib, slots: {size: {}}}"};

TEST(StructuralWalkTest, EverySchemaOfTheViewUnderOneSlashTheRootFirst) {
  const auto view = structural::viewOf(kRootAndImport);
  // Three slots lack a range: nick, age and the imported size. The range that Thing gives age in
  // slot_usage does not count for the slot itself. Thing, Named and size resolve although size
  // lives in the other schema, and the paths do not tell which schema they belong to.
  EXPECT_EQ(findings(validateSchemas(*view, kNoDefaultRange)),
            (Texts{"InvalidDefaultRange(/classes/Person/attributes/nick/range/)",
                   "InvalidDefaultRange(/slots/age/range/)", "InvalidDefaultRange(/slots/size/range/)"}));
  EXPECT_TRUE(validateSchemas(*view, kDefaultRange).sameAs(E));
}

TEST(StructuralWalkTest, EverySchemaOfTheMetamodelWalksToTheEmptyResult) {
  // The importer holds no texts and throws for whatever it is asked to read, so the load can
  // succeed only if the loader has the metamodel built in.
  const LoadResult loaded = loadSchemaViewFromUri("zareva:meta", testing::MapImporter(testing::Texts{}));
  const auto& view = std::get<std::shared_ptr<const SchemaView>>(loaded);
  // More than one schema must be there, or the loop below would not cover the imports of the
  // metamodel.
  ASSERT_GT(view->schemas().size(), 1U);
  for (const SchemaDefinitionImpl& schema : view->schemas()) {
    // Each schema is walked against the whole view, since its names may be defined in another
    // schema of the metamodel.
    const ValidatorResult r = walkSchemaDefinition(schema, *view, kDefaultRange);
    EXPECT_TRUE(r.sameAs(E)) << schema.name() << ": " << toString(r);
  }
  EXPECT_TRUE(validateSchemas(*view, kDefaultRange).sameAs(E));
}

// A chain of path steps: root, slots, the slot and its path rule, then one level per step.
std::string followedByChain(std::size_t steps) {
  // Nests steps + 4 levels: three mappings down to the slot, one for each step, and the innermost
  // traverse. The slot has a range, so the unknown name ghost is the one finding.
  std::string text = "{name: s, id: x, slots: {s: {range: string, path_rule: ";
  for (std::size_t i = 0; i < steps; ++i) text += "{followed_by: ";
  text += "{traverse: ghost}";
  return text + std::string(steps, '}') + "}}}";
}

// Slot expressions in any_of: a sequence and a mapping per level; the innermost has no range.
std::string anyOfInAnyOf(std::size_t levels) {
  // Nests 2 * levels + 3 collections: two mappings down to the slot's key, a mapping and a
  // sequence for each level, and the empty mapping inside.
  std::string text = "{name: s, id: x, slots: {s: ";
  for (std::size_t i = 0; i < levels; ++i) text += "{range: string, any_of: [";
  text += "{}";
  for (std::size_t i = 0; i < levels; ++i) text += "]}";
  return text + "}}";
}

std::string repeated(const std::string& s, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// The deepest documents that the composer admits, decoded and walked on a thread with 1 MiB of
// stack; one level deeper is refused by the composer.
TEST(StructuralWalkTest, TheDeepestDocumentsWalkOnAOneMegabyteStack) {
  // The chain adds four levels to its steps, so this many steps reach the limit exactly.
  const std::size_t steps = yaml::kMaxNestingDepth - 4;
  // The division rounds down. With an odd limit the document reaches it exactly, with an even one
  // it stays one below; in both cases one more level, which adds two, goes past the limit.
  const std::size_t levels = (yaml::kMaxNestingDepth - 3) / 2;
  lexicon();  // its index, built here, is not what the small stack is for
  const auto walkDeep = [](const std::string& text) {
    return findings(walkSchemaDefinition(structural::schemaFromYaml(text), lexicon(), kNoDefaultRange));
  };
  Texts chain;
  Texts alternatives;
  // The results are written to variables of the test and compared after the thread has ended, so
  // the small stack carries the decoding and the walk but not the assertions.
  ASSERT_TRUE(test::runOnStack(1 << 20, [&] {
    chain = walkDeep(followedByChain(steps));
    alternatives = walkDeep(anyOfInAnyOf(levels));
  }));

  // With two steps this would be slots/s/path_rule/followed_by/followed_by/traverse/.
  EXPECT_EQ(chain, Texts{"UnknownReference(slots/s/path_rule/" + repeated("followed_by/", steps) +
                         "traverse/,ghost)"});
  EXPECT_EQ(alternatives, Texts{"InvalidDefaultRange(slots/s/" + repeated("any_of/0/", levels) + "range/)"});
  // Composing alone must throw, before anything is decoded or walked.
  EXPECT_THROW(yaml::compose(followedByChain(steps + 1)), yaml::YamlError);
  EXPECT_THROW(yaml::compose(anyOfInAnyOf(levels + 1)), yaml::YamlError);
}

TEST(StructuralWalkConcurrency, ThreadsWalkingOneFreshViewGetEqualResults) {
  // The view is made here rather than shared with other tests: an index that is already built
  // would leave the threads nothing to race for.
  const auto view = structural::viewOf(kRootAndImport);
  constexpr std::size_t kThreads = 8;
  // Sized before the threads start, so that each writes its own element and needs no lock.
  std::vector<Texts> results(kThreads);
  std::latch start(kThreads);
  {
    // A jthread joins when it is destroyed, so the end of this block waits for the writers before
    // the results are read.
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        start.arrive_and_wait();  // all at once, so that they race to build the element index
        results[t] = findings(validateSchemas(*view, kNoDefaultRange));
      });
  }
  const Texts expected = {"InvalidDefaultRange(/classes/Person/attributes/nick/range/)",
                          "InvalidDefaultRange(/slots/age/range/)", "InvalidDefaultRange(/slots/size/range/)"};
  for (const Texts& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace zareva::schemaview
