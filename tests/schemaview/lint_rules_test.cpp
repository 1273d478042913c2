// The error and warning rules, one table each: a schema set and what the rule finds in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "fixtures.h"
#include "lint_support.h"
#include "schemaview/schema_validator.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using lint::describe;
using lint::doc;
using Rule = const Issues& (SchemaValidator::*)() const;

// One row of a rule table. The texts of root and imports are loaded as one schema set, the rules
// run in their listed order, and expected holds each issue in the form that lint::describe gives
// it.
struct RuleCase {
  const char* title;
  std::vector<Rule> rules;  // their lists, one after the other
  std::string root;
  testing::Texts imports;
  std::vector<std::string> expected;
};

class LintRule : public ::testing::TestWithParam<RuleCase> {};

// The whole list is compared, so a missing, extra or reordered issue fails the case. The view is
// declared before the validator, which is built on it, and so is destroyed after it.
TEST_P(LintRule, Finds) {
  const auto& c = GetParam();
  auto view = fixtures::load(c.root, c.imports);
  SchemaValidator rules(*view);
  std::vector<std::string> found;
  for (Rule rule : c.rules)
    for (const auto& issue : (rules.*rule)()) {
      // The described text leaves the message out, so its absence is checked here.
      EXPECT_FALSE(issue.message());
      found.push_back(describe(issue));
    }
  EXPECT_EQ(found, c.expected);
}

// googletest allows only letters, digits and underscores in these names, while the titles hold
// blanks and commas. The title therefore goes through caseName together with the index of the row.
auto byTitle = [](const auto& info) { return test::caseName(info.index, info.param.title); };

// The slots in this file that name no range stand in documents with this import. The line ends
// with a newline because the body is appended directly to it.
const std::string kTypes = "imports: [zareva:types]\n";
// The tail of an issue located in the root schema. The leading blank is the one describe puts
// before the schema id. It must stay above the tables, since globals of one source file are
// initialised in order and the tables copy it.
const std::string R = " https://example.org/r";

// The rule looks at the slots a class ends up with: an inherited id counts beside an own k, with
// the own slot listed first, and a flag set in slot_usage counts too. One slot that is both key
// and identifier is a single identifying slot. Its range may be a type but neither a class nor an
// enum. With several identifying slots only their number is reported, so the last case gives one
// issue although all three range over a class.
const RuleCase kIdentifierCases[] = {
    {"identifier through is_a and a key of its own", {&SchemaValidator::identifierAndKey},
     doc("r", kTypes + "classes:\n  P:\n    attributes:\n      id:\n        identifier: true\n"
                       "  C:\n    is_a: P\n    attributes:\n      k:\n        key: true\n"),
     {}, {"MultipleKeyOrIdSlots(C,k|id) /classes/C" + R}},
    {"identifier made by slot_usage, its range a class", {&SchemaValidator::identifierAndKey},
     doc("r", kTypes + "slots:\n  s:\n    range: D\nclasses:\n  D: {}\n"
                       "  C:\n    slots: [s]\n    slot_usage:\n      s:\n        identifier: true\n"),
     {}, {"InvalidKeyOrIdSlotType(C,D) /classes/C" + R}},
    {"one slot with both flags and a type range", {&SchemaValidator::identifierAndKey},
     doc("r", kTypes + "classes:\n  C:\n    attributes:\n      a:\n        identifier: true\n        key: true\n"),
     {}, {}},
    {"one slot with both flags and an enum range", {&SchemaValidator::identifierAndKey},
     doc("r", kTypes + "enums:\n  E: {}\nclasses:\n  C:\n    attributes:\n      a:\n        identifier: true\n"
                       "        key: true\n        range: E\n"),
     {}, {"InvalidKeyOrIdSlotType(C,E) /classes/C" + R}},
    {"three identifying slots ranging over classes", {&SchemaValidator::identifierAndKey},
     doc("r", kTypes + "classes:\n  D: {}\n  C:\n    attributes:\n      a:\n        key: true\n        range: D\n"
                       "      b:\n        key: true\n        range: D\n      c:\n        identifier: true\n"
                       "        range: D\n"),
     {}, {"MultipleKeyOrIdSlots(C,a|b|c) /classes/C" + R}},
};
INSTANTIATE_TEST_SUITE_P(IdentifierAndKey, LintRule, ::testing::ValuesIn(kIdentifierCases), byTitle);

// Both rules run on every case, so a schema with one tree root shows that neither of them reports
// it.
const std::vector<Rule> kTreeRules{&SchemaValidator::multipleTreeRoots, &SchemaValidator::noTreeRoot};
// Several roots give one issue that lists them in the order they are written; X is left out
// because it is not marked. In the last case A extends an imported tree root, which neither counts
// for the root schema nor passes its mark on to A.
const RuleCase kTreeRootCases[] = {
    {"no classes", kTreeRules, doc("r"), {}, {"NoTreeRootClass()" + R}},
    {"one tree root", kTreeRules, doc("r", "classes:\n  A:\n    tree_root: true\n  B:\n    tree_root: false\n"), {}, {}},
    {"three tree roots", kTreeRules,
     doc("r", "classes:\n  A:\n    tree_root: true\n  X: {}\n  B:\n    tree_root: true\n  C:\n    tree_root: true\n"),
     {}, {"MultipleTreeRoots(A|B|C)" + R}},
    {"an imports tree root is ignored", kTreeRules, doc("r", "imports: [a]\nclasses:\n  A:\n    is_a: B\n"),
     {{"a.yaml", doc("a", "classes:\n  B:\n    tree_root: true\n")}}, {"NoTreeRootClass()" + R}},
};
INSTANTIATE_TEST_SUITE_P(TreeRoots, LintRule, ::testing::ValuesIn(kTreeRootCases), byTitle);

// Root r imports a (and b): r, then a, then b in load order.
std::string in(const std::string& name, const std::string& body, const std::string& imports = "") {
  // The imports go in front of the body as they are, so they must end with a newline.
  return doc(name, imports + body);
}
const std::string kImportA = "imports: [a]\n";
// Builds a case of two schemas. The suffix for the root is added to each expected text because the
// issues are located in r, even when a declares the name as well.
RuleCase unique(const char* title, const std::string& root, const std::string& a, std::vector<std::string> expected) {
  std::vector<std::string> full;
  for (auto& e : expected) full.push_back(e + R);
  return {title, {&SchemaValidator::nonUniqueNames}, in("r", root, kImportA), {{"a.yaml", in("a", a)}}, std::move(full)};
}
// Classes, enums and types share one space of names; slots and subsets are compared only with
// their own kind. A repeated enum or type names the schemas in load order, 'r' and 'a', while a
// repeated class, slot or subset names them as 'a' and 'r'. Clashes between enums and types come
// before those with classes. In the last case each enum is paired with the one just before it, so
// three schemas give r with a and then a with b, not r with b. The commas in the texts differ by
// case and are compared exactly.
const RuleCase kUniqueCases[] = {
    unique("enum twice", "enums:\n  X: {}\n", "enums:\n  X: {}\n",
           {"NonUniqueName(X,enum from 'r' and 'a' schemas)"}),
    unique("type twice", "types:\n  X: {}\n", "types:\n  X: {}\n",
           {"NonUniqueName(X,type from 'r' and 'a' schemas)"}),
    unique("enum then type", "enums:\n  X: {}\n", "types:\n  X: {}\n",
           {"NonUniqueName(X,enum from 'r' schema and type from 'a' schema)"}),
    unique("type twice and an enum", "enums:\n  X: {}\ntypes:\n  X: {}\n", "types:\n  X: {}\n",
           {"NonUniqueName(X,enum from 'r' schema and type from 'r' schema)",
            "NonUniqueName(X,type from 'r' and 'a' schemas, and enum from 'r' schema)"}),
    unique("class twice", "classes:\n  X: {}\n", "classes:\n  X: {}\n",
           {"NonUniqueName(X,class from 'a' and 'r' schemas)"}),
    unique("class and a later enum", "classes:\n  X: {}\n", "enums:\n  X: {}\n",
           {"NonUniqueName(X,class from 'r' schema and enum from 'a' schema)"}),
    unique("class twice and an enum", "classes:\n  X: {}\nenums:\n  X: {}\n", "classes:\n  X: {}\n",
           {"NonUniqueName(X,class from 'r' schema and enum from 'r' schema)",
            "NonUniqueName(X,class from 'a' and 'r' schemas, and enum from 'r' schema)"}),
    unique("class and a later type", "classes:\n  X: {}\n", "types:\n  X: {}\n",
           {"NonUniqueName(X,class from 'r' schema and type from 'a' schema)"}),
    unique("class twice and a type", "classes:\n  X: {}\ntypes:\n  X: {}\n", "classes:\n  X: {}\n",
           {"NonUniqueName(X,class from 'r' schema and type from 'r' schema)",
            "NonUniqueName(X,class from 'a' schema, class from 'r' schema and type from 'r' schema)"}),
    unique("class, enum and type; type pass first", "classes:\n  X: {}\n", "enums:\n  X: {}\ntypes:\n  X: {}\n",
           {"NonUniqueName(X,enum from 'a' schema and type from 'a' schema)",
            "NonUniqueName(X,class from 'r' schema, enum from 'a' schema, and type from 'a' schema)"}),
    unique("class twice, enum and type", "classes:\n  X: {}\nenums:\n  X: {}\ntypes:\n  X: {}\n",
           "classes:\n  X: {}\n",
           {"NonUniqueName(X,enum from 'r' schema and type from 'r' schema)",
            "NonUniqueName(X,class from 'r' schema, enum from 'r' schema, and type from 'r' schema)",
            "NonUniqueName(X,class from 'a' and 'r' schemas, enum from 'r' schema, and type from 'r' schema)"}),
    unique("slot twice", "slots:\n  X:\n    range: C\nclasses:\n  C: {}\n", "slots:\n  X:\n    range: C\n",
           {"NonUniqueName(X,slot from 'a' and 'r' schemas)"}),
    unique("subset twice", "subsets:\n  X: {}\n", "subsets:\n  X: {}\n",
           {"NonUniqueName(X,subset from 'a' and 'r' schemas)"}),
    unique("slot and subset named like a class", "classes:\n  X: {}\nslots:\n  X:\n    range: X\n",
           "subsets:\n  X: {}\n", {}),
    {"enum in three schemas", {&SchemaValidator::nonUniqueNames},
     in("r", "enums:\n  X: {}\n", "imports: [a, b]\n"),
     {{"a.yaml", in("a", "enums:\n  X: {}\n")}, {"b.yaml", in("b", "enums:\n  X: {}\n")}},
     {"NonUniqueName(X,enum from 'r' and 'a' schemas)" + R, "NonUniqueName(X,enum from 'a' and 'b' schemas)" + R}},
};
INSTANTIATE_TEST_SUITE_P(NonUniqueNames, LintRule, ::testing::ValuesIn(kUniqueCases), byTitle);

// rdf is known without a declaration, dc only through semweb_context, and case matters, so oio
// does not match OIO. The number in a pointer counts from zero, and a repeated prefix is reported
// at each place. emit_prefixes is read from the root only, but imported types are checked too,
// against the prefixes of their own schema: ex declared in r does not help a type from a. Slot
// usage is reported before attributes whatever their order in the text, and the prefixes inside
// any_of and slot_conditions give no issue.
const RuleCase kPrefixCases[] = {
    {"an undeclared emitted prefix", {&SchemaValidator::unknownPrefixes},
     doc("r", "emit_prefixes: [rdf, ex]\n"), {}, {"UndefinedPrefix(ex) /emit_prefixes/1" + R}},
    {"the same prefix declared", {&SchemaValidator::unknownPrefixes},
     doc("r", "emit_prefixes: [rdf, ex]\nprefixes:\n  ex: https://example.org/ex/\n"), {}, {}},
    {"dc without semweb_context", {&SchemaValidator::unknownPrefixes},
     doc("r", "emit_prefixes: [dc]\n"), {}, {"UndefinedPrefix(dc) /emit_prefixes/0" + R}},
    {"dc with semweb_context", {&SchemaValidator::unknownPrefixes},
     doc("r", "emit_prefixes: [dc]\ndefault_curi_maps: [semweb_context]\n"), {}, {}},
    {"oio against OIO", {&SchemaValidator::unknownPrefixes},
     doc("r", "emit_prefixes: [OIO, oio, oio]\n"), {},
     {"UndefinedPrefix(oio) /emit_prefixes/1" + R, "UndefinedPrefix(oio) /emit_prefixes/2" + R}},
    {"an imports emitted prefix is not read", {&SchemaValidator::unknownPrefixes},
     doc("r", "imports: [a]\n"), {{"a.yaml", doc("a", "emit_prefixes: [ex]\n")}}, {}},
    {"the empty prefix", {&SchemaValidator::unknownPrefixes},
     doc("r", "types:\n  T:\n    uri: xsd:string\n    implicit_prefix: ''\n"), {},
     {"UndefinedPrefix() /types/T/implicit_prefix" + R}},
    {"slot usage before attributes, type, slot, class", {&SchemaValidator::unknownPrefixes},
     doc("r", kTypes + "types:\n  T:\n    uri: xsd:string\n    implicit_prefix: ex\n"
                       "slots:\n  s:\n    implicit_prefix: ex\n    any_of:\n      - implicit_prefix: ex\n"
                       "classes:\n  C:\n    attributes:\n      a:\n        implicit_prefix: ex\n"
                       "    slot_usage:\n      s:\n        implicit_prefix: ex\n"
                       "    slot_conditions:\n      s:\n        implicit_prefix: ex\n"),
     {}, {"UndefinedPrefix(ex) /types/T/implicit_prefix" + R, "UndefinedPrefix(ex) /slots/s/implicit_prefix" + R,
          "UndefinedPrefix(ex) /classes/C/slot_usage/s/implicit_prefix" + R,
          "UndefinedPrefix(ex) /classes/C/attributes/a/implicit_prefix" + R}},
    {"an imported type with a root-only prefix", {&SchemaValidator::unknownPrefixes},
     doc("r", "imports: [a]\nprefixes:\n  ex: https://example.org/ex/\n"),
     {{"a.yaml", doc("a", "types:\n  T:\n    uri: xsd:string\n    implicit_prefix: ex\n")}},
     {"UndefinedPrefix(ex) /types/T/implicit_prefix" + R}},
};
INSTANTIATE_TEST_SUITE_P(Prefixes, LintRule, ::testing::ValuesIn(kPrefixCases), byTitle);

// Only the form of the text is judged, so a curie with an unknown prefix passes while a blank
// fails. Unlike the issues of the other tables, the one for an imported element carries the id of
// the schema that declares it, which is why that row spells out its tail instead of using R.
const RuleCase kUriCases[] = {
    {"a blank in class_uri", {&SchemaValidator::invalidUris},
     doc("r", "classes:\n  C:\n    class_uri: ex:has blank\n"), {},
     {"InvalidUriOrCurie(C,class,Curie(ex:has blank))" + R}},
    {"an imported enum", {&SchemaValidator::invalidUris}, doc("r", "imports: [a]\n"),
     {{"a.yaml", doc("a", "enums:\n  E:\n    enum_uri: http://example.org/a b\n")}},
     {"InvalidUriOrCurie(E,enum,Uri(http://example.org/a b)) https://example.org/a"}},
    {"a class and a slot of one name", {&SchemaValidator::invalidUris},
     doc("r", "classes:\n  X: {}\nslots:\n  X:\n    range: X\n    slot_uri: ex:not good\n"), {}, {}},
    {"a well formed curie of an unknown prefix", {&SchemaValidator::invalidUris},
     doc("r", "classes:\n  X:\n    class_uri: nowhere:X\n"), {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Uris, LintRule, ::testing::ValuesIn(kUriCases), byTitle);

// A slot may be refined if the class or one of its ancestors or mixins really has it. So s is
// found through P and its mixin M, while t, declared in the schema but used by no class, is
// reported together with u in one issue. An entry in a parent's slot_usage declares nothing. In
// the cycle the search must still end: B finds a in A, and only x is left.
const RuleCase kSlotUsageCases[] = {
    {"declared through a parent's mixin", {&SchemaValidator::invalidSlotUsage},
     doc("r", kTypes + "slots:\n  s: {}\n  t: {}\nclasses:\n  M:\n    mixin: true\n    slots: [s]\n"
                       "  P:\n    mixins: [M]\n  C:\n    is_a: P\n    slot_usage:\n      t: {}\n      s: {}\n"
                       "      u: {}\n"),
     {}, {"InvalidSlotUsage(C,t|u) /classes/C" + R}},
    {"only in a parent's slot_usage", {&SchemaValidator::invalidSlotUsage},
     doc("r", kTypes + "classes:\n  P:\n    slot_usage:\n      u: {}\n  C:\n    is_a: P\n"
                       "    slot_usage:\n      u: {}\n"),
     {}, {"InvalidSlotUsage(P,u) /classes/P" + R, "InvalidSlotUsage(C,u) /classes/C" + R}},
    {"an is_a cycle", {&SchemaValidator::invalidSlotUsage},
     doc("r", kTypes + "classes:\n  A:\n    is_a: B\n    attributes:\n      a: {}\n"
                       "  B:\n    is_a: A\n    slot_usage:\n      a: {}\n      x: {}\n"),
     {}, {"InvalidSlotUsage(B,x) /classes/B" + R}},
};
INSTANTIATE_TEST_SUITE_P(SlotUsage, LintRule, ::testing::ValuesIn(kSlotUsageCases), byTitle);

}  // namespace
}  // namespace zareva::schemaview
