// zareva_graphql through the C interface: goldens, the class translation, names, type mapping,
// and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "generator/graphql/graphql_test_support.h"

namespace zareva::generator::graphql {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::readTestData;

// Cases give the file name alone; the graphql/ folder is added here. The inner call has to stay
// qualified, since the bare name would find this function again and recurse.
void expectGolden(const std::string& document, const std::string& golden) {
  testsupport::expectGolden(document, "graphql/" + golden);
}

// The literal repeats the header instead of using kHeader, so this test also fixes the text that
// the other cases take from that constant. The third line feed is the one that ends the document.
TEST(GraphQlDocument, NothingCoveredIsTheHeaderAndALineFeed) {
  CApi api;
  EXPECT_EQ(api.call(zareva_graphql, api.load(readTestData("graphql/nothing.yaml")), nullptr),
            "# GENERATED FROM ZAREVA\n\n\n");
}

struct GoldenCase {
  // A file below graphql/ in the test data, or "" for the bare kPreamble. It must not be null,
  // because its first character is read to tell the two apart.
  const char* fixture;
  const char* options;
  const char* golden;
};

class GraphQlGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(GraphQlGolden, WritesTheDocument) {
  CApi api;
  const std::int64_t handle =
      GetParam().fixture[0] == '\0'
          ? api.load(kPreamble)
          : api.load(readTestData(std::string("graphql/") + GetParam().fixture));
  expectGolden(api.call(zareva_graphql, handle, GetParam().options), GetParam().golden);
}

// document.yaml is written twice, with and without options, so the cases are named by their
// golden, the one member that differs in all four.
INSTANTIATE_TEST_SUITE_P(
    Documents, GraphQlGolden,
    testing::Values(GoldenCase{"document.yaml", nullptr, "document.graphql"},
                    GoldenCase{"document.yaml", R"({"metadataLanguage": "de", "pruningMode": "skip"})",
                               "document_skip.graphql"},
                    GoldenCase{"", R"({"pruningMode": "skip"})", "types_skip.graphql"},
                    GoldenCase{"hostile_descriptions.yaml", nullptr, "hostile_descriptions.graphql"}),
    test::namedBy([](const GoldenCase& c) { return c.golden; }));

TEST(GraphQlDocument, MetamodelDocumentsAreRepeatable) {
  CApi api;
  const std::int64_t handle = api.load(
      "id: https://example.org/m\nname: m\nprefixes:\n  zareva: https://w3id.org/zareva/\nimports:\n  - zareva:meta\n");
  for (const std::string mode : {"skip", "schema"}) {
    const std::string optionsText = R"({"pruningMode": ")" + mode + "\"}";
    const char* options = optionsText.c_str();
    const std::string document = api.call(zareva_graphql, handle, options);
    // An error text would equal itself on the second call, so the comparison below proves
    // something only once the header has been seen. A failure prints at most 300 characters of the
    // document.
    ASSERT_EQ(document.rfind(kHeader, 0), 0U) << document.substr(0, 300);
    EXPECT_EQ(document, api.call(zareva_graphql, handle, options));
  }
}

// body follows kPreamble, so it starts at a top-level key, and an attribute without a range gets
// the preamble's default, string. expected is a std::string because cases join kStub into it.
struct TranslationCase {
  const char* name;
  const char* body;
  const char* options;
  std::string expected;
};

class GraphQlTranslation : public testing::TestWithParam<TranslationCase> {};

// definitions drops the header and the last line feed but hands an error text back whole, so a
// failing call shows its message in the mismatch.
TEST_P(GraphQlTranslation, GivesTheDefinitions) {
  EXPECT_EQ(definitions(GetParam().body, GetParam().options), GetParam().expected);
}

// An abstract class or a mixin becomes an interface. A concrete class that another one extends, by
// is_a or as a mixin, is split into an interface with the suffix Interface and an object type, and
// a field that ranges over it names the interface. The object type lists its own interface first,
// then those of its ancestors: with E below P below G, P implements PInterface & GInterface. The
// split looks at the whole schema, so P stays split when treeRoot P prunes E. The two blanks in
// "type C  {" stand where the implements list is empty.
const TranslationCase kTranslations[] = {
    {"anyClass", "classes:\n  A:\n    class_uri: zareva:Any\n", nullptr,
     "\"Scalar definition for a zareva:Any class\"\nscalar Any"},
    {"anyRangeAndTwoAnyClasses",
     "classes:\n  A:\n    class_uri: zareva:Any\n  B:\n    class_uri: zareva:Any\n  C:\n    attributes:\n"
     "      x:\n        range: A\n",
     nullptr, "type C  {\n  x: Any\n}\n\n\"Scalar definition for a zareva:Any class\"\nscalar Any"},
    {"anyClassNotReached", "classes:\n  A:\n    class_uri: zareva:Any\n  C:\n", R"({"pruningMode": {"treeRoot": "C"}})",
     "type C  " + kStub},
    {"abstractExtended",
     "classes:\n  A:\n    abstract: true\n    attributes:\n      x:\n        range: integer\n  B:\n    is_a: A\n"
     "  R:\n    attributes:\n      a:\n        range: A\n",
     nullptr, "interface A  {\n  x: Int\n}\n\ntype B implements A {\n  x: Int\n}\n\ntype R  {\n  a: A\n}"},
    {"mixin", "classes:\n  M:\n    mixin: true\n  C:\n    mixins: [M]\n", nullptr,
     "interface M  " + kStub + "\n\ntype C implements M " + kStub},
    {"abstractMixin", "classes:\n  M:\n    mixin: true\n    abstract: true\n", nullptr, "interface M  " + kStub},
    {"split",
     "classes:\n  P:\n    attributes:\n      x:\n  E:\n    is_a: P\n  R:\n    attributes:\n      p:\n"
     "        range: P\n        required: true\n",
     nullptr,
     "interface PInterface  {\n  x: String\n}\n\ntype P implements PInterface {\n  x: String\n}\n\n"
     "type E implements PInterface {\n  x: String\n}\n\ntype R  {\n  p: PInterface!\n}"},
    {"splitSubclassPruned", "classes:\n  P:\n    attributes:\n      x:\n  E:\n    is_a: P\n",
     R"({"pruningMode": {"treeRoot": "P"}})",
     "interface PInterface  {\n  x: String\n}\n\ntype P implements PInterface {\n  x: String\n}"},
    {"splitByConcreteMixin", "classes:\n  M:\n  C:\n    mixins: [M]\n", nullptr,
     "interface MInterface  " + kStub + "\n\ntype M implements MInterface " + kStub +
         "\n\ntype C implements MInterface " + kStub},
    {"splitByAbstractChild", "classes:\n  P:\n  A:\n    is_a: P\n    abstract: true\n", nullptr,
     "interface PInterface  " + kStub + "\n\ntype P implements PInterface " + kStub +
         "\n\ninterface A implements PInterface " + kStub},
    {"splitWithParents", "classes:\n  G:\n  P:\n    is_a: G\n  E:\n    is_a: P\n", nullptr,
     "interface GInterface  " + kStub + "\n\ntype G implements GInterface " + kStub +
         "\n\ninterface PInterface implements GInterface " + kStub +
         "\n\ntype P implements PInterface & GInterface " + kStub + "\n\ntype E implements PInterface & GInterface " +
         kStub},
    {"parentOrder",
     "classes:\n  A:\n  M1:\n    mixin: true\n  M2:\n    abstract: true\n  C:\n    is_a: A\n    mixins: [M1, M2]\n",
     nullptr,
     "interface AInterface  " + kStub + "\n\ntype A implements AInterface " + kStub + "\n\ninterface M1  " + kStub +
         "\n\ninterface M2  " + kStub + "\n\ntype C implements AInterface & M1 & M2 " + kStub},
    {"plain", "classes:\n  C:\n", nullptr, "type C  " + kStub},
    {"fields",
     "classes:\n  C:\n    attributes:\n      full_name:\n        alias: fullName\n      __type:\n"
     "        required: true\n      2nd-value:\n        multivalued: true\n      all:\n        multivalued: true\n"
     "        required: true\n        range: boolean\n",
     nullptr, "type C  {\n  fullName: String\n  _type: String!\n  _2nd_value: [String]!\n  all: [Boolean]!\n}"},
    {"enums",
     "classes:\n  C:\n    attributes:\n      s:\n        range: 2nd state\nenums:\n  2nd state:\n"
     "    permissible_values:\n      on:\n      Off-ish:\n  unused:\n",
     nullptr, "type C  {\n  s: _2ndState\n}\n\nenum _2ndState {\n  on\n  Off_ish\n}"},
    {"enumWithoutValues", "classes:\n  C:\n    attributes:\n      e:\n        range: empty\nenums:\n  empty:\n", nullptr,
     "type C  {\n  e: Empty\n}\n\nscalar Empty"},
};

// In the case "fields" a list is non-null whether or not it is required, [Boolean]! as well as
// [String]!, while a single value gets the mark when it is required: _type: String! beside
// fullName: String. In "enums", the enum that no field refers to is left out.
INSTANTIATE_TEST_SUITE_P(Classes, GraphQlTranslation, testing::ValuesIn(kTranslations),
                         test::namedBy([](const TranslationCase& c) { return c.name; }));

// The subclass lives in an imported schema that the default mode leaves out: the root's class is
// split all the same.
TEST(GraphQlTranslation, SplitByAnImportedSubclass) {
  CApi api;
  // kPreamble ends inside its imports list, so a body that starts with "  - sub" adds an import
  // before the classes begin. The second argument supplies the schema text for that name.
  const std::int64_t handle = api.load(kPreamble + "  - sub\nclasses:\n  P:\n    attributes:\n      x:\n",
                                       {{"sub", "id: https://example.org/sub\nname: sub\nclasses:\n  E:\n    is_a: P\n"}});
  // E causes the split but is not written itself. The expected text needs the header and the last
  // line feed, because definitions has no way to pass an imported schema along.
  EXPECT_EQ(api.call(zareva_graphql, handle, nullptr),
            kHeader + "interface PInterface  {\n  x: String\n}\n\ntype P implements PInterface {\n  x: String\n}\n");
}

struct TypeCase {
  const char* name;
  const char* definition;
  const char* fieldType;
  // True when a scalar definition must follow the class. Types that map onto String or Float have
  // none.
  bool declared;
};

class GraphQlTypes : public testing::TestWithParam<TypeCase> {};

TEST_P(GraphQlTypes, MapOntoBuiltInOrCustomScalars) {
  // The type is the range of v, so it is reached, and a custom scalar has to be declared. For Age
  // the field is v: Age and the document ends with scalar Age.
  const std::string document = definitions("types:\n  " + std::string(GetParam().name) + ":\n" +
                                           GetParam().definition + "classes:\n  C:\n    attributes:\n      v:\n" +
                                           "        range: " + GetParam().name + "\n");
  std::string expected = "type C  {\n  v: " + std::string(GetParam().fieldType) + "\n}";
  if (GetParam().declared) expected += "\n\nscalar " + std::string(GetParam().fieldType);
  EXPECT_EQ(document, expected);
}

// The base decides, and its case matters: str gives String, Str a custom scalar. Age has just a
// typeof and stays a scalar of its own instead of becoming Int. Custom names are escaped but not
// capitalised: amount stays amount, 1size becomes _1size. __meta occurs with two bases, so the
// test name needs the definition as well.
INSTANTIATE_TEST_SUITE_P(
    Types, GraphQlTypes,
    testing::Values(TypeCase{"Age", "    typeof: integer\n", "Age", true},
                    TypeCase{"code", "    base: NCName\n", "String", false},
                    TypeCase{"ratio", "    base: double\n", "Float", false},
                    TypeCase{"weight", "    base: float\n    uri: xsd:float\n", "Float", false},
                    TypeCase{"amount", "    base: Decimal\n", "amount", true},
                    TypeCase{"label", "    base: Str\n", "label", true},
                    TypeCase{"__meta", "    base: str\n", "String", false},
                    TypeCase{"__meta", "    base: URI\n", "_meta", true},
                    TypeCase{"1size", "    base: Curie\n", "_1size", true}),
    test::namedBy([](const TypeCase& c) { return std::string(c.name) + c.definition; }));

struct ClassNameCase {
  const char* alias;
  bool split;
  const char* expected;
};

class GraphQlClassNames : public testing::TestWithParam<ClassNameCase> {};

TEST_P(GraphQlClassNames, NameTheDefinitionsAndReferences) {
  std::string body = "classes:\n  person:\n";
  if (GetParam().alias != nullptr) body += "    alias: " + std::string(GetParam().alias) + "\n";
  // A subclass is what splits person into an interface and an object type; being abstract does not
  // stop the child from counting.
  if (GetParam().split) body += "  child:\n    is_a: person\n    abstract: true\n";
  // Compares as many characters as expected has and leaves the rest unchecked. Without an alias,
  // person is capitalised to Person. An alias is escaped but keeps its case, so "the person" gives
  // the_person, and the suffix comes after that: the_personInterface.
  EXPECT_EQ(definitions(body).substr(0, std::string(GetParam().expected).size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, GraphQlClassNames,
    testing::Values(ClassNameCase{nullptr, false, "type Person  {"},
                    ClassNameCase{nullptr, true, "interface PersonInterface  {\n  \"Empty class stub\"\n  _: String\n}"
                                                 "\n\ntype Person implements PersonInterface {"},
                    ClassNameCase{"the person", false, "type the_person  {"},
                    ClassNameCase{"the person", true,
                                  "interface the_personInterface  {\n  \"Empty class stub\"\n  _: String\n}\n\n"
                                  "type the_person implements the_personInterface {"}),
    test::namedBy([](const ClassNameCase& c) {
      return std::string(c.alias != nullptr ? c.alias : "noAlias") + (c.split ? " split" : "");
    }));

struct FailureCase {
  const char* name;
  const char* body;
  const char* options;
  const char* error;
};

class GraphQlFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(GraphQlFailure, ReturnsTheErrorAndNoDocument) {
  EXPECT_EQ(graphql(GetParam().body, GetParam().options), std::string("error: ") + GetParam().error);
}

// An empty alias fails for an interface and for an object type alike. An explicit null does not
// count as a missing pruningMode: offset 0x10 is 16, the position of the n of null in the options,
// counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Refusals, GraphQlFailure,
    testing::Values(
        FailureCase{"emptyAliasInterface", "classes:\n  C:\n    abstract: true\n    alias: ''\n", nullptr,
                    "no such element: head of empty String"},
        FailureCase{"emptyAliasType", "classes:\n  C:\n    alias: ''\n", nullptr,
                    "no such element: head of empty String"},
        FailureCase{"unknownTreeRoot", "classes:\n  C:\n", R"({"pruningMode": {"treeRoot": "Nope"}})",
                    "Could not find class 'Nope' defined as the tree root override"},
        FailureCase{"nullPruningMode", "classes:\n  C:\n", R"({"pruningMode": null})",
                    "malformed options: expected '\"', offset: 0x00000010"}),
    test::namedBy([](const FailureCase& c) { return c.name; }));

// Loads refuse a slot named as a range, but not one named as the default range.
TEST(GraphQlFailure, InvalidDefaultRange) {
  CApi api;
  // x names no range and takes the default s, which is a slot. The load accepts this, and the
  // generator call reports it by class and attribute. kPreamble does not fit here, as it sets a
  // default_range itself.
  const std::int64_t handle = api.load(
      "id: https://example.org/r\nname: r\ndefault_range: s\nslots:\n  s:\nclasses:\n  C:\n    attributes:\n      x:\n");
  EXPECT_EQ(api.call(zareva_graphql, handle, nullptr), "error: Invalid range: C.x -> s");
}

}  // namespace
}  // namespace zareva::generator::graphql
