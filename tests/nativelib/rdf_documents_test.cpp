// zareva_rdfs and zareva_shacl through the exported functions: goldens in both formats (read
// back by rapper and rdflib in CTest too) and the entry points' own rules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

using Export = char* (*)(zareva_thread*, int64_t, const char*, char**);

// A path that cannot be opened reads as an empty string instead of failing here, so a missing
// golden shows up as a mismatch in the test that compares with it. Binary mode keeps the line ends
// as they are on disk.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string rdfData(const std::string& name) { return readFile(std::string(ZAREVA_TEST_DATA) + "/rdf/" + name); }

// Every test gets an isolate of its own, and its handles are not closed one by one: TearDown ends
// the isolate they were loaded in.
class RdfDocuments : public testing::Test {
 protected:
  // An ASSERT, so that the test body does not run with a null thread.
  void SetUp() override { ASSERT_EQ(zareva_isolate_create(&isolate_, &thread_), ZAREVA_OK); }
  void TearDown() override { zareva_isolate_tear_down(thread_); }

  // Loads schemas/<root>.yaml with schemas/<import>.yaml for each import name.
  int64_t load(const std::string& root, const std::vector<std::string>& imports = {}) {
    // All texts are in place before a pointer into them is taken. A push_back that grows the
    // vector moves its strings, and c_str() of a short string points into the string object
    // itself, so filling both lists in one loop would leave dangling pointers.
    std::vector<std::string> texts;
    for (const std::string& name : imports) texts.push_back(rdfData("schemas/" + name + ".yaml"));
    // Parallel lists: names[i] is the import's name and bodies[i] its text, with names.size() as
    // the count of both.
    std::vector<const char*> names;
    std::vector<const char*> bodies;
    for (std::size_t i = 0; i < imports.size(); ++i) {
      names.push_back(imports[i].c_str());
      bodies.push_back(texts[i].c_str());
    }
    const std::string text = rdfData("schemas/" + root + ".yaml");
    char* report = nullptr;
    char* error = nullptr;
    const int64_t handle = zareva_load_string(thread_, nullptr, text.c_str(), names.data(), bodies.data(),
                                              static_cast<int32_t>(names.size()), nullptr, &report, &error);
    // An EXPECT, so that after a failed load the texts are still freed and the caller goes on with
    // handle 0. The message copies both texts before they are freed.
    EXPECT_NE(handle, 0) << root << ": " << (report ? report : "") << (error ? error : "");
    zareva_free(thread_, report);
    zareva_free(thread_, error);
    return handle;
  }
  // Asks for neither report nor error text, so a failed load shows only as handle 0.
  int64_t loadText(const char* text) {
    const int64_t handle = zareva_load_string(thread_, nullptr, text, nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    EXPECT_NE(handle, 0);
    return handle;
  }

  // The document, or "error: " and the error text.
  std::string call(Export document, int64_t handle, const char* options) {
    // Starts as null so that a call that fails without setting a text reads as "error: <NULL>".
    // The result is a copy, which lets both C strings be freed before returning.
    char* error = nullptr;
    char* text = document(thread_, handle, options, &error);
    std::string result = text != nullptr ? std::string(text) : "error: " + std::string(error ? error : "<NULL>");
    zareva_free(thread_, text);
    zareva_free(thread_, error);
    return result;
  }

  zareva_isolate* isolate_ = nullptr;
  zareva_thread* thread_ = nullptr;
};

// One export of one schema. The options are JSON members without the braces, because the test adds
// the format member to them; an empty string stands for none and must not be null.
struct GoldenCase {
  const char* name;  // the golden's name, <name>.ttl and <name>.nt
  Export document;
  const char* root;
  std::vector<std::string> imports;
  const char* options;  // without the format
};

class RdfGoldenDocuments : public RdfDocuments, public testing::WithParamInterface<GoldenCase> {};

// One handle serves both formats, so the second document comes from a schema that has already been
// exported once.
TEST_P(RdfGoldenDocuments, InBothFormats) {
  const GoldenCase& c = GetParam();
  const int64_t handle = load(c.root, c.imports);
  for (const char* format : {"ttl", "nt"}) {
    // The comma is added only after existing members: "" gives {"format": "ttl"}, while
    // "onlyClassesFromRootSchema": true gives {"onlyClassesFromRootSchema": true, "format":
    // "ttl"}.
    const std::string options =
        std::string("{") + c.options + (*c.options ? ", " : "") + "\"format\": \"" + format + "\"}";
    const std::string golden = std::string(c.name) + "." + format;
    EXPECT_EQ(call(c.document, handle, options.c_str()), rdfData(golden)) << golden;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RdfGoldenDocuments,
    testing::Values(GoldenCase{"rdfs_vocabulary", zareva_rdfs, "vocabulary", {}, ""},
                    GoldenCase{"rdfs_root_only", zareva_rdfs, "root_only", {"same_id", "other_id"},
                               "\"onlyClassesFromRootSchema\": true"},
                    GoldenCase{"shacl_shapes", zareva_shacl, "shapes", {}, ""},
                    GoldenCase{"shacl_root_only", zareva_shacl, "root_only", {"same_id", "other_id"},
                               "\"onlyClassesFromRootSchema\": true"}),
    zareva::test::namedBy([](const GoldenCase& c) { return c.name; }));

// Has neither classes nor imports, so nothing but the namespaces can reach a document.
constexpr const char* kEmpty = "id: https://example.org/e\nname: e\n";

struct EntryPoint {
  const char* name;
  Export document;
};

class RdfEntryPoints : public RdfDocuments, public testing::WithParamInterface<EntryPoint> {};

// The document made with null options is the yardstick: an empty string, an empty object and the
// alias turtle must all give the same bytes. The checks of the form rfind(text, 0) == 0 test that
// a string starts with the text.
TEST_P(RdfEntryPoints, DefaultOptionsAliasesAndFailures) {
  const Export document = GetParam().document;
  const int64_t handle = load("vocabulary");
  const std::string ttl = call(document, handle, nullptr);
  EXPECT_EQ(ttl.rfind("PREFIX ", 0), 0u) << ttl;
  EXPECT_EQ(call(document, handle, ""), ttl);
  EXPECT_EQ(call(document, handle, "{}"), ttl);
  EXPECT_EQ(call(document, handle, "{\"format\": \"turtle\"}"), ttl);
  const std::string nt = call(document, handle, "{\"format\": \"nt\"}");
  EXPECT_EQ(call(document, handle, "{\"format\": \"ntriples\"}"), nt);
  EXPECT_EQ(nt.find("PREFIX"), std::string::npos);

  // Format names are case-sensitive. The offset 0x12 is 18: the value's opening quote is at 11,
  // Turtle fills 12 to 17, and 18 is the closing quote.
  EXPECT_EQ(call(document, handle, "{\"format\": \"Turtle\"}"),
            "error: malformed options: unknown RDF format 'Turtle', expected nt or ttl, offset: 0x00000012");
  // A single blank is not the same as an empty string: it is parsed as JSON and refused.
  EXPECT_EQ(call(document, handle, " ").rfind("error: malformed options: ", 0), 0u);
  // Both the handle and the options are bad here, and the error names the handle, so the handle is
  // checked first.
  EXPECT_EQ(call(document, 99, "{\"format\": 1"), "error: schema handle 99 is unknown or already closed");
  EXPECT_EQ(call(document, 0, nullptr), "error: schema handle 0 is unknown or already closed");

  // A schema without classes: the namespaces alone, or nothing.
  const int64_t empty = loadText(kEmpty);
  // N-Triples has no prefix declarations, so without classes the text is empty. That is still a
  // success, since a failure would read as "error: ".
  EXPECT_EQ(call(document, empty, "{\"format\": \"nt\"}"), "");
  EXPECT_NE(call(document, empty, nullptr).find("PREFIX xsd: <http://www.w3.org/2001/XMLSchema#>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Exports, RdfEntryPoints,
                         testing::Values(EntryPoint{"rdfs", zareva_rdfs}, EntryPoint{"shacl", zareva_shacl}),
                         zareva::test::namedBy([](const EntryPoint& e) { return e.name; }));

// The load accepts the schema, as loadText expects a handle; the prefix is resolved only when the
// RDFS document is made.
TEST_F(RdfDocuments, RdfsFailsOnAnUndeclaredSeeAlsoPrefix) {
  const int64_t handle = loadText(
      "id: https://example.org/f\nname: f\nprefixes:\n  ex: https://example.org/f/\ndefault_prefix: ex\n"
      "classes:\n  C:\n    see_also: [nope:x]\n");
  EXPECT_EQ(call(zareva_rdfs, handle, nullptr),
            "error: Unknown prefix 'nope' for CURIE 'nope:x' in schema 'https://example.org/f'");
}

// Searches for the literal rather than a predicate, so the shapes schema must give no other true
// boolean. Finding it in the closed document first shows that the option is what removes it.
TEST_F(RdfDocuments, ShaclOpenLeavesEveryShapeOpen) {
  const int64_t handle = load("shapes");
  const std::string closed = call(zareva_shacl, handle, "{\"format\": \"nt\"}");
  const std::string open = call(zareva_shacl, handle, "{\"format\": \"nt\", \"open\": true}");
  const std::string isTrue = "\"true\"^^<http://www.w3.org/2001/XMLSchema#boolean>";
  EXPECT_NE(closed.find(isTrue), std::string::npos);
  EXPECT_EQ(open.find(isTrue), std::string::npos);
}

// A range naming a slot never reaches the generator: the load refuses the schema.
TEST_F(RdfDocuments, ARangeThatNamesASlotIsRefusedByTheLoad) {
  // Calls the export directly because load and loadText expect a handle. The refusal is read from
  // the report, and no error text is asked for.
  char* report = nullptr;
  const int64_t handle = zareva_load_string(
      thread_, nullptr,
      "id: https://example.org/f\nname: f\nprefixes:\n  ex: https://example.org/f/\ndefault_prefix: ex\n"
      "imports:\n  - zareva:types\nclasses:\n  C:\n    attributes:\n      t:\n        any_of:\n"
      "          - range: s\nslots:\n  s:\n",
      nullptr, nullptr, 0, nullptr, &report, nullptr);
  EXPECT_EQ(handle, 0);
  const std::string text = report ? report : "";
  zareva_free(thread_, report);
  EXPECT_NE(text.find("\"message\": \"Invalid range 's' at /classes/C/attributes/t/any_of/0/range/\""),
            std::string::npos)
      << text;
}

// The slot without a rank is numbered after the largest one given. 2147483647 is the largest
// signed 32-bit value, so the next order, 2147483648, would turn negative if it were counted in 32
// bits.
TEST_F(RdfDocuments, ShaclOrdersCountOnPastTheLargestRank) {
  const int64_t handle = loadText(
      "id: https://example.org/f\nname: f\nprefixes:\n  ex: https://example.org/f/\ndefault_prefix: ex\n"
      "imports:\n  - zareva:types\nclasses:\n  C:\n    attributes:\n      top:\n        rank: 2147483647\n"
      "      next:\n");
  const std::string nt = call(zareva_shacl, handle, "{\"format\": \"nt\"}");
  const std::string order = "<http://www.w3.org/ns/shacl#order> ";
  EXPECT_NE(nt.find(order + "\"2147483647\"^^"), std::string::npos) << nt;
  EXPECT_NE(nt.find(order + "\"2147483648\"^^"), std::string::npos) << nt;
}

}  // namespace
