/*
 * Holds the built-in documents, read by path through Resources, against tables of expected texts
 * and counts. A parameterised suite runs three checks for each row of kDocuments: the raw bytes
 * and first line, the parsed header with its element counts, and whether the imports can be read.
 * The remaining tests look closer at single documents. Lookups through member give plain pointers
 * into a composed tree, so a test keeps the root in a local variable while it uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "case_names.h"
#include "metamodel/resources.h"
#include "yaml/compose.h"
#include "yaml/node.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using yaml::NodePtr;

// Returns the value of the first entry whose key is a scalar with this text, or null if there is
// none. Keys that are not scalars are passed over.
const yaml::Node* member(const yaml::Node& map, std::string_view key) {
  for (const auto& [k, v] : map.entries())
    if (k->isScalar() && k->text() == key) return v;
  return nullptr;
}

// An absent key counts as 0, just like an empty mapping, so a row writes 0 for both.
std::size_t entryCount(const yaml::Node& map, std::string_view key) {
  const yaml::Node* v = member(map, key);
  return v ? v->entries().size() : 0;
}

// One row per built-in document: what its header declares and how many elements of each kind
// it defines at the top level. A null text means the key is absent.
struct Expected {
  // The path need not follow the name: /array.yaml is named arrays and has the id lib/arrays, and
  // /validation.yaml is named reporting.
  const char* path;
  const char* name;
  const char* id;  // after the namespace
  const char* title;
  const char* version;
  const char* metamodelVersion;
  const char* status;
  // Bare names in document order. The header test puts "zareva:" before each, and the import test
  // turns each into a path.
  std::vector<std::string> imports;
  std::size_t classes, slots, types, enums, subsets;
};

// GoogleTest finds this by argument lookup and prints a row as its path.
void PrintTo(const Expected& e, std::ostream* os) { *os << e.path; }

// The five numbers follow the order of the members: /meta.yaml has 40 classes, 216 slots, no
// types, 5 enums and 6 subsets.
const Expected kDocuments[] = {
    {"/meta.yaml", "meta", "meta", "ZareVA Schema Metamodel", nullptr, "1.11.0", nullptr,
     {"types", "mappings", "extensions", "annotations", "units"}, 40, 216, 0, 5, 6},
    {"/types.yaml", "types", "types", "Core ZareVA metamodel types", nullptr, nullptr, nullptr,
     {}, 0, 0, 20, 0, 0},
    {"/mappings.yaml", "mappings", "mappings", "ZareVA Schema Mappings", "2.0.0", nullptr, nullptr,
     {"types"}, 0, 8, 0, 0, 0},
    {"/extensions.yaml", "extensions", "extensions", nullptr, "2.0.0", nullptr, nullptr,
     {"types"}, 3, 3, 0, 0, 0},
    {"/annotations.yaml", "annotations", "annotations", nullptr, "2.0.0", nullptr, nullptr,
     {"types", "extensions"}, 2, 1, 0, 0, 0},
    {"/units.yaml", "units", "units", nullptr, nullptr, nullptr, nullptr,
     {"types", "extensions", "annotations", "mappings"}, 1, 8, 0, 0, 0},
    {"/extended_types.yaml", "extended_types", "extended_types",
     "Core ZareVA metamodel extended types", nullptr, nullptr, nullptr, {"types"}, 1, 0, 14, 0, 0},
    {"/datasets.yaml", "datasets", "datasets", "ZareVA Datasets Datamodel", nullptr, nullptr,
     nullptr, {"types"}, 4, 34, 0, 3, 0},
    {"/array.yaml", "arrays", "lib/arrays", "ZareVA Arrays", nullptr, nullptr, "testing",
     {"types"}, 8, 11, 0, 1, 0},
    {"/validation.yaml", "reporting", "reporting", "ZareVA Report Metamodel", nullptr, nullptr,
     nullptr, {"types"}, 2, 9, 0, 2, 0},
};

// Ends in a slash because the ids are appended to it directly.
const std::string kNamespace = "https://w3id.org/zareva/";

class BuiltinDocument : public ::testing::TestWithParam<Expected> {};

TEST_P(BuiltinDocument, IsPlainAsciiWithLineFeedsAndDeclaresItsIdFirst) {
  const Expected& e = GetParam();
  const std::string_view text = Resources::read(e.path);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed; without the cast a byte such as 0xC3 would be reported as a
    // negative number instead of 195.
    const auto c = static_cast<unsigned char>(text[i]);
    // Tabs, carriage returns and 0x7f are refused too. The assertion is fatal, so only the first
    // bad byte is reported.
    ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c) << " at offset " << i;
  }
  // Guards the reads of the last two bytes below.
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text[text.size() - 2], '\n') << "more than one line feed at the end";
  EXPECT_EQ(text.substr(0, text.find('\n')), "id: " + kNamespace + e.id);
}

TEST_P(BuiltinDocument, HeaderAndTopLevelCountsMatch) {
  const Expected& e = GetParam();
  const NodePtr root = yaml::compose(Resources::read(e.path));
  ASSERT_TRUE(root->isMapping());

  // A null text demands that the key is absent, which is stricter than not checking it.
  auto expectText = [&](std::string_view key, const char* want) {
    const yaml::Node* v = member(*root, key);
    if (want == nullptr) {
      EXPECT_EQ(v, nullptr) << key;
    } else {
      // A fatal failure leaves only this lambda, so the other header keys are still checked, and
      // the null pointer is not followed below.
      ASSERT_NE(v, nullptr) << key;
      // The right text alone is not enough; the scalar must also count as a string.
      EXPECT_TRUE(v->isStringScalar()) << key;
      EXPECT_EQ(v->text(), want) << key;
    }
  };
  expectText("name", e.name);
  // The temporary string lives until the end of this statement, so the pointer stays valid
  // throughout the call.
  expectText("id", (kNamespace + e.id).c_str());
  expectText("title", e.title);
  expectText("version", e.version);
  expectText("metamodel_version", e.metamodelVersion);
  expectText("status", e.status);

  std::vector<std::string> imports;
  // A document without imports leaves the list empty, which matches a row with {}. Otherwise the
  // order counts as well.
  if (const yaml::Node* v = member(*root, "imports"))
    for (const yaml::Node* item : v->items()) imports.emplace_back(item->text());
  std::vector<std::string> want;
  for (const std::string& name : e.imports) want.push_back("zareva:" + name);
  EXPECT_EQ(imports, want);

  EXPECT_EQ(entryCount(*root, "classes"), e.classes);
  EXPECT_EQ(entryCount(*root, "slots"), e.slots);
  EXPECT_EQ(entryCount(*root, "types"), e.types);
  EXPECT_EQ(entryCount(*root, "enums"), e.enums);
  EXPECT_EQ(entryCount(*root, "subsets"), e.subsets);
}

TEST_P(BuiltinDocument, EveryImportLandsOnABuiltinPath) {
  // The import types, for example, is read as /types.yaml. The names come from the table, which
  // the header test ties to the document's own list.
  for (const std::string& name : GetParam().imports)
    EXPECT_NO_THROW(Resources::read("/" + name + ".yaml")) << name;
}

INSTANTIATE_TEST_SUITE_P(Table, BuiltinDocument, ::testing::ValuesIn(kDocuments),
    zareva::test::printedName);

TEST(BuiltinDocuments, MetamodelVersionStandsOnTheFourthLine) {
  const std::string_view text = Resources::read("/meta.yaml");
  std::size_t start = 0;
  for (int line = 1; line < 4; ++line) start = text.find('\n', start) + 1;
  EXPECT_EQ(text.substr(start, text.find('\n', start) - start), "metamodel_version: 1.11.0");
}

// Type views derive runtime and subject types from exactly these texts.
TEST(BuiltinDocuments, CoreTypesDeclareTheirBaseAndUri) {
  struct Row {
    const char* name;
    const char* base;
    const char* uri;
  };
  // Neither text identifies a type alone: float and double share a base, uriorcurie and uri share
  // a URI, so both are compared. The rows stand in document order.
  const Row rows[] = {
      {"string", "str", "xsd:string"},
      {"integer", "int", "xsd:integer"},
      {"boolean", "Bool", "xsd:boolean"},
      {"float", "float", "xsd:float"},
      {"double", "float", "xsd:double"},
      {"decimal", "Decimal", "xsd:decimal"},
      {"time", "XSDTime", "xsd:time"},
      {"date", "XSDDate", "xsd:date"},
      {"datetime", "XSDDateTime", "xsd:dateTime"},
      {"date_or_datetime", "str", "zareva:DateOrDatetime"},
      {"uriorcurie", "URIorCURIE", "xsd:anyURI"},
      {"curie", "Curie", "xsd:string"},
      {"uri", "URI", "xsd:anyURI"},
      {"ncname", "NCName", "xsd:string"},
      {"langstring", "LocalizedText", "zareva:LocalizedText"},
      {"objectidentifier", "ElementIdentifier", "shex:iri"},
      {"nodeidentifier", "NodeIdentifier", "shex:nonLiteral"},
      {"jsonpointer", "str", "xsd:string"},
      {"jsonpath", "str", "xsd:string"},
      {"sparqlpath", "str", "xsd:string"},
  };
  const NodePtr root = yaml::compose(Resources::read("/types.yaml"));
  const yaml::Node* types = member(*root, "types");
  ASSERT_NE(types, nullptr);
  // Fatal because the loop indexes both lists by the same position; the 20 rows agree with the
  // type count given for /types.yaml above.
  ASSERT_EQ(types->entries().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& [key, body] = types->entries()[i];
    EXPECT_EQ(key->text(), rows[i].name);
    const yaml::Node* base = member(*body, "base");
    const yaml::Node* uri = member(*body, "uri");
    // Stops at the first type that lacks either key, before the pointers are followed.
    ASSERT_TRUE(base && uri) << rows[i].name;
    EXPECT_EQ(base->text(), rows[i].base) << rows[i].name;
    EXPECT_EQ(uri->text(), rows[i].uri) << rows[i].name;
  }
}

TEST(BuiltinDocuments, SignedIntegerExtendsIntegerWithoutABase) {
  const NodePtr root = yaml::compose(Resources::read("/extended_types.yaml"));
  const yaml::Node* types = member(*root, "types");
  ASSERT_NE(types, nullptr);
  const yaml::Node* signedInteger = member(*types, "signedinteger");
  ASSERT_NE(signedInteger, nullptr);
  const yaml::Node* typeOf = member(*signedInteger, "typeof");
  ASSERT_NE(typeOf, nullptr);
  EXPECT_EQ(typeOf->text(), "integer");
  // Null is the wanted result: the type names integer through typeof and must not declare a base
  // of its own.
  EXPECT_EQ(member(*signedInteger, "base"), nullptr);
}

}  // namespace
}  // namespace zareva::metamodel
