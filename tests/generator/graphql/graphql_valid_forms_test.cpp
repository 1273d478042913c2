// zareva_graphql through the C interface: the forms that keep a document loadable by GraphQL
// tools: implements lists that name every interface reached, the stub field that an implemented
// interface carries, enums without values, reserved value names, and the refusal of a name
// declared twice.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "generator/graphql/graphql_test_support.h"

namespace zareva::generator::graphql {
namespace ZAREVA_TEST_UNIT {

// body is the part after kPreamble. Cases run with default options, so there is no member for
// them.
struct FormCase {
  const char* name;
  const char* body;
  std::string expected;
};

class GraphQlValidForm : public testing::TestWithParam<FormCase> {};

TEST_P(GraphQlValidForm, GivesTheDefinitions) {
  EXPECT_EQ(definitions(GetParam().body), GetParam().expected);
}

const std::string kX = "{\n  x: String\n}";
// GraphQL requires a type to declare the fields of each interface it implements. A class with x
// below an interface that has just the stub therefore needs the stub field too, after its own
// fields.
const std::string kXAndStub = "{\n  x: String\n  \"Empty class stub\"\n  _: String\n}";

// GraphQL wants the interfaces of an interface listed as well, so the lists are transitive: C
// below B below A implements B & A. Each name appears once, at its first place: in "diamond" A is
// reached through D, through B and directly, and the list is D & B & A. A class that is its own
// parent counts as extended and is split. In "cycle" both classes are split, and each interface
// names the other but not itself.
const FormCase kImplements[] = {
    {"chain", "classes:\n  A:\n    abstract: true\n  B:\n    abstract: true\n    is_a: A\n  C:\n    is_a: B\n",
     "interface A  " + kStub + "\n\ninterface B implements A " + kStub + "\n\ntype C implements B & A " + kStub},
    {"mixinWithParent", "classes:\n  G:\n    abstract: true\n  M:\n    mixin: true\n    is_a: G\n  C:\n    mixins: [M]\n",
     "interface G  " + kStub + "\n\ninterface M implements G " + kStub + "\n\ntype C implements M & G " + kStub},
    // Direct parents first (is_a, then mixins), then each parent's own list.
    {"order",
     "classes:\n  G:\n    abstract: true\n  P:\n    abstract: true\n    is_a: G\n  M:\n    mixin: true\n"
     "  C:\n    is_a: P\n    mixins: [M]\n",
     "interface G  " + kStub + "\n\ninterface P implements G " + kStub + "\n\ninterface M  " + kStub +
         "\n\ntype C implements P & M & G " + kStub},
    {"diamond",
     "classes:\n  A:\n    mixin: true\n  B:\n    mixin: true\n    mixins: [A]\n  D:\n    abstract: true\n"
     "    mixins: [A]\n  C:\n    is_a: D\n    mixins: [B, A]\n",
     "interface A  " + kStub + "\n\ninterface B implements A " + kStub + "\n\ninterface D implements A " + kStub +
         "\n\ntype C implements D & B & A " + kStub},
    // The object type of a split class names its interface's interfaces too.
    {"splitWithParent", "classes:\n  G:\n    abstract: true\n  C:\n    is_a: G\n  E:\n    is_a: C\n",
     "interface G  " + kStub + "\n\ninterface CInterface implements G " + kStub +
         "\n\ntype C implements CInterface & G " + kStub + "\n\ntype E implements CInterface & G " + kStub},
    // The Any class has no interface.
    {"anyParent", "classes:\n  Thing:\n    class_uri: zareva:Any\n  C:\n    is_a: Thing\n",
     "type C  " + kStub + "\n\n\"Scalar definition for a zareva:Any class\"\nscalar Any"},
    // A class does not name itself; a longer cycle ends as well.
    {"ownParent", "classes:\n  C:\n    is_a: C\n    attributes:\n      x:\n",
     "interface CInterface  " + kX + "\n\ntype C implements CInterface " + kX},
    {"cycle", "classes:\n  C:\n    is_a: B\n  B:\n    is_a: C\n",
     "interface CInterface implements BInterface " + kStub + "\n\ntype C implements CInterface & BInterface " +
         kStub + "\n\ninterface BInterface implements CInterface " + kStub +
         "\n\ntype B implements BInterface & CInterface " + kStub},
};

INSTANTIATE_TEST_SUITE_P(Implements, GraphQlValidForm, testing::ValuesIn(kImplements),
                         test::namedBy([](const FormCase& c) { return c.name; }));

// In "reachedThroughAParent" A has no fields and carries the stub, so B gets x and the stub, and
// C, which has no attributes of its own, repeats both. In "ownUnderscoreField" the attribute "__"
// is escaped to "_"; adding the stub as well would declare that field twice.
const FormCase kStubs[] = {
    {"interfaceWithFields",
     "classes:\n  A:\n    abstract: true\n  C:\n    abstract: true\n    is_a: A\n    attributes:\n      x:\n",
     "interface A  " + kStub + "\n\ninterface C implements A " + kXAndStub},
    {"reachedThroughAParent",
     "classes:\n  A:\n    mixin: true\n  B:\n    abstract: true\n    mixins: [A]\n    attributes:\n      x:\n"
     "  C:\n    is_a: B\n",
     "interface A  " + kStub + "\n\ninterface B implements A " + kXAndStub + "\n\ntype C implements B & A " +
         kXAndStub},
    {"splitParent", "classes:\n  G:\n  C:\n    is_a: G\n    attributes:\n      x:\n  E:\n    is_a: C\n",
     "interface GInterface  " + kStub + "\n\ntype G implements GInterface " + kStub +
         "\n\ninterface CInterface implements GInterface " + kXAndStub +
         "\n\ntype C implements CInterface & GInterface " + kXAndStub +
         "\n\ntype E implements CInterface & GInterface " + kXAndStub},
    // A field of its own named "_" takes the stub's place.
    {"ownUnderscoreField", "classes:\n  A:\n    abstract: true\n  C:\n    is_a: A\n    attributes:\n      __:\n",
     "interface A  " + kStub + "\n\ntype C implements A {\n  _: String\n}"},
};

// Both tables run through the same test. The prefixes Implements and Stubs keep them apart, so a
// case name has to be unique within its own table only.
INSTANTIATE_TEST_SUITE_P(Stubs, GraphQlValidForm, testing::ValuesIn(kStubs),
                         test::namedBy([](const FormCase& c) { return c.name; }));

// Gives E a field that refers to it, since the default mode leaves out an enum that no field
// reaches. The enums key of each case follows as a new top-level key.
const std::string kEnumUser = "classes:\n  C:\n    attributes:\n      e:\n        range: E\n";

// GraphQL has no enum without values, so such an enum becomes a scalar and keeps its description.
// It also bars true, false and null as value names, which get an underscore in front. The match is
// on the exact word: True and nullable stay as they are. The YAML keys are quoted to make them
// strings and not booleans or a null.
const FormCase kEnums[] = {
    {"withoutValues", "enums:\n  E:\n    description: An open list.\n",
     "type C  {\n  e: E\n}\n\n\"\"\"\nAn open list.\n\"\"\"\nscalar E"},
    {"reservedWords",
     "enums:\n  E:\n    permissible_values:\n      'true':\n      'false':\n      'null':\n      'True':\n      nullable:\n",
     "type C  {\n  e: E\n}\n\nenum E {\n  _true\n  _false\n  _null\n  True\n  nullable\n}"},
};

class GraphQlEnumForm : public testing::TestWithParam<FormCase> {};

// Separate from GraphQlValidForm because kEnumUser has to come before the body.
TEST_P(GraphQlEnumForm, GivesTheDefinitions) {
  EXPECT_EQ(definitions(kEnumUser + GetParam().body), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Enums, GraphQlEnumForm, testing::ValuesIn(kEnums),
                         test::namedBy([](const FormCase& c) { return c.name; }));

// Each form as a golden, which graphql-js reads in the external checks.
struct GoldenCase {
  const char* golden;
  std::string body;
};

class GraphQlValidFormGolden : public testing::TestWithParam<GoldenCase> {};

// Uses graphql and not definitions, as the stored file holds the complete document with its
// header.
TEST_P(GraphQlValidFormGolden, WritesTheDocument) {
  testsupport::expectGolden(graphql(GetParam().body), std::string("graphql/") + GetParam().golden);
}

// In the first case C extends P, which splits P, and C reaches G both through P and through the
// mixin M. In the second the stub of A has to pass through B, which has a field, down to C.
INSTANTIATE_TEST_SUITE_P(
    Documents, GraphQlValidFormGolden,
    testing::Values(
        GoldenCase{"implements_reached.graphql",
                   "classes:\n  G:\n    abstract: true\n    attributes:\n      x:\n  M:\n    mixin: true\n"
                   "    is_a: G\n  P:\n    is_a: G\n  C:\n    is_a: P\n    mixins: [M]\n"},
        GoldenCase{"stub_implemented.graphql",
                   "classes:\n  A:\n    abstract: true\n  B:\n    abstract: true\n    is_a: A\n    attributes:\n"
                   "      x:\n  C:\n    is_a: B\n"},
        GoldenCase{"enum_without_values.graphql", kEnumUser + "enums:\n  E:\n    description: An open list.\n"},
        GoldenCase{"reserved_values.graphql",
                   kEnumUser + "enums:\n  E:\n    permissible_values:\n      'true':\n      'false':\n"
                               "      'null':\n      'True':\n"}),
    test::namedBy([](const GoldenCase& c) { return c.golden; }));

struct DuplicateCase {
  const char* name;
  const char* body;
  const char* error;
};

class GraphQlDuplicateName : public testing::TestWithParam<DuplicateCase> {};

// The default mode leaves out enums that no field reaches, and some bodies declare enums and types
// without any field. With "skip" these take part in the name check too.
TEST_P(GraphQlDuplicateName, FailsTheCall) {
  EXPECT_EQ(graphql(GetParam().body, R"({"pruningMode": "skip"})"), std::string("error: ") + GetParam().error);
}

// Names clash in their written form, not as the schema spells them: the classes 'a b' and 'a_b'
// both become AB, and the split of P takes the name PInterface from the class that has it.
// Classes, enums and scalars share one set of names, while fields are compared within their class
// and values within their enum. The message gives the written name once and then both schema
// names, so an aliased field appears as 'full_name' and not as its alias. The value 'true' clashes
// with _true because of its added underscore.
INSTANTIATE_TEST_SUITE_P(
    Names, GraphQlDuplicateName,
    testing::Values(
        DuplicateCase{"classes", "classes:\n  a b:\n  a_b:\n",
                      "duplicate GraphQL name 'AB': class 'a b' and class 'a_b'"},
        DuplicateCase{"classAndAnyScalar", "classes:\n  Any:\n  Thing:\n    class_uri: zareva:Any\n",
                      "duplicate GraphQL name 'Any': class 'Any' and scalar 'Any'"},
        DuplicateCase{"splitInterface", "classes:\n  P:\n  E:\n    is_a: P\n  PInterface:\n",
                      "duplicate GraphQL name 'PInterface': class 'P' and class 'PInterface'"},
        DuplicateCase{"classAndEnum", "classes:\n  Status:\nenums:\n  status:\n",
                      "duplicate GraphQL name 'Status': class 'Status' and enum 'status'"},
        DuplicateCase{"enumAndType", "enums:\n  amount:\ntypes:\n  Amount:\n    base: Decimal\n",
                      "duplicate GraphQL name 'Amount': enum 'amount' and scalar 'Amount'"},
        DuplicateCase{"values", "enums:\n  E:\n    permissible_values:\n      a-b:\n      a_b:\n",
                      "duplicate GraphQL name 'a_b': value 'a-b' of enum 'E' and value 'a_b' of enum 'E'"},
        DuplicateCase{"reservedValue", "enums:\n  E:\n    permissible_values:\n      _true:\n      'true':\n",
                      "duplicate GraphQL name '_true': value '_true' of enum 'E' and value 'true' of enum 'E'"},
        DuplicateCase{"fields", "classes:\n  C:\n    attributes:\n      a b:\n      a-b:\n",
                      "duplicate GraphQL name 'a_b': field 'a b' of class 'C' and field 'a-b' of class 'C'"},
        DuplicateCase{"aliasAndField", "classes:\n  C:\n    attributes:\n      full_name:\n        alias: fullName\n"
                                       "      fullName:\n",
                      "duplicate GraphQL name 'fullName': field 'full_name' of class 'C' and field 'fullName' of "
                      "class 'C'"}),
    test::namedBy([](const DuplicateCase& c) { return c.name; }));

}  // namespace
}  // namespace zareva::generator::graphql
