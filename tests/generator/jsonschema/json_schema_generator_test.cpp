/*
 * Checks the generator's JSON Schema documents along two paths. The exported call
 * zareva_json_schema takes a loaded schema's handle and options as JSON text, and gives back
 * either the document or a text that starts with "error: ", so the same string comparison serves
 * success and failure. The C++ class JsonSchemaGenerator is used directly where a test needs the
 * model itself or compares its two ways of writing. Small schemas are compared with golden files
 * or inline texts; the metamodel is also generated and left in the test output folder. Most tests
 * are tables of cases run through one parameterized body.
 */
#include "generator/jsonschema/json_schema_generator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "generator/jsonschema/schema_encoder.h"
#include "metamodel/builtin_documents.h"
#include "schemaview/fixtures.h"

namespace zareva::generator::jsonschema {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::readTestData;

std::string fixture(const std::string& name) { return readTestData("jsonschema/generator/" + name); }

// One call with its options and the golden file it must match. Null options go to the call as a
// null pointer, which stands for the defaults, not for an empty JSON text.
struct GoldenCase {
  const char* fixture;
  const char* options;
  const char* golden;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class JsonSchemaGolden : public testing::TestWithParam<GoldenCase> {};

// Every golden is also checked against the 2020-12 meta-schema (CTest json_schema_meta_schema).
TEST_P(JsonSchemaGolden, WritesTheDocument) {
  CApi api;
  // The load is not checked on its own. The comparison below is with the call's whole text, so a
  // generation error shows up in the diff as its "error: " message in place of the document.
  const std::int64_t handle = api.load(fixture(GetParam().fixture));
  EXPECT_EQ(api.call(zareva_json_schema, handle, GetParam().options),
            readTestData(std::string("jsonschema/generator/") + GetParam().golden));
}

// Five cases share container.yaml and differ in their options alone, so the golden's name, not the
// fixture's, is what tells them apart in test names and messages. A new case therefore needs a
// golden file of its own.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonSchemaGolden,
    testing::Values(
        GoldenCase{"slot_types.yaml", nullptr, "slot_types.schema.json"},
        GoldenCase{"container.yaml", nullptr, "container.schema.json"},
        GoldenCase{"container.yaml", R"({"treeRootInlineType": "list"})", "container.list.schema.json"},
        GoldenCase{"container.yaml", R"({"treeRootInlineType": "optional", "open": true})",
                   "container.optional_open.schema.json"},
        GoldenCase{"container.yaml", R"({"treeRoot": "Entry", "treeRootInlineType": "simple_dict"})",
                   "container.entry_dict.schema.json"},
        GoldenCase{"container.yaml", R"({"indentationStep": 0, "metadataLanguage": "de"})",
                   "container.de_compact.schema.json"}),
    test::namedBy([](const GoldenCase& c) { return c.golden; }));

// A call that must fail, with the full error text it must give. An empty schema text stands for
// the fixture container.yaml, used where the options are at fault and not the schema.
struct FailureCase {
  const char* name;
  const char* schema;
  const char* options;
  const char* error;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class JsonSchemaFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(JsonSchemaFailure, FailsTheCall) {
  CApi api;
  const std::string schema = GetParam().schema[0] == '\0' ? fixture("container.yaml") : GetParam().schema;
  const std::int64_t handle = api.load(schema);
  // The whole message is compared, so a change of wording in the generator has to be made here
  // too. The table holds the text without the "error: " prefix, which is added here.
  EXPECT_EQ(api.call(zareva_json_schema, handle, GetParam().options), std::string("error: ") + GetParam().error);
}

// Builds a schema by joining adjacent string literals, so the body must itself be a literal. It
// starts on a new line at column 0: its top-level keys, such as classes, must not be indented, or
// they would not be siblings of id and name.
#define ZAREVA_SCHEMA(body) "id: https://example.org/s\nname: s\nimports: [zareva:types]\n" body

// Two cases fix the order of checks. A step of -1 with a sound schema reports the step, but with a
// class and an enum both called Color it reports the duplicate, since the definitions are built
// first. The name clashes are found on the final JSON names, not the schema's: my_thing becomes
// MyThing, both "a-b" and "a b" become a_b, and an alias counts as the name. ClassAndExtra gives X
// the alias E__simple_dict_value, which is also the extra definition made for E, a class with an
// identifier and one other attribute.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonSchemaFailure,
    testing::Values(
        FailureCase{"UnknownTreeRoot", "", R"({"treeRoot": "Widget"})",
                    "Could not find class 'Widget' defined as the tree root override"},
        FailureCase{"TreeRootWithoutThatForm", "", R"({"treeRootInlineType": "simpleDict"})",
                    "invalid argument: Class 'Container' has 'tree_root_as: simpleDict', but it cannot be inlined in simpleDict form"},
        FailureCase{"UnknownTreeRootAs", ZAREVA_SCHEMA("classes: {C: {tree_root: true, extensions: {tree_root_as: {tag: tree_root_as, value: bag}}}}\n"),
                    nullptr, "invalid argument: Class 'C' has unknown 'tree_root_as' extension value: 'bag'"},
        FailureCase{"NegativeIndentationAfterGeneration", "", R"({"indentationStep": -1})",
                    "invalid argument: 'indentionStep' should be not less than 0"},
        FailureCase{"IndentationAboveItsBound", "", R"({"indentationStep": 17})",
                    "invalid argument: 'indentionStep' should be not more than 16"},
        FailureCase{"HugeIndentation", "", R"({"indentationStep": 100000000})",
                    "invalid argument: 'indentionStep' should be not more than 16"},
        FailureCase{"GenerationFailsBeforeIndentation", ZAREVA_SCHEMA("classes: {Color: {}}\nenums: {Color: {}}\n"),
                    R"({"indentationStep": -1})",
                    "duplicate JSON Schema definition name 'Color': class 'Color' and enum 'Color'"},
        FailureCase{"ClassAndEnum", ZAREVA_SCHEMA("classes: {Color: {}}\nenums: {Color: {}}\n"), nullptr,
                    "duplicate JSON Schema definition name 'Color': class 'Color' and enum 'Color'"},
        FailureCase{"TwoClasses", ZAREVA_SCHEMA("classes: {my_thing: {}, MyThing: {}}\n"), nullptr,
                    "duplicate JSON Schema definition name 'MyThing': class 'my_thing' and class 'MyThing'"},
        FailureCase{"ClassAndExtra",
                    ZAREVA_SCHEMA("classes:\n  E: {attributes: {k: {identifier: true}, v: {}}}\n"
                                  "  H: {tree_root: true, attributes: {es: {range: E, multivalued: true, inlined: true},\n"
                                  "     x: {range: X, inlined: true}}}\n"
                                  "  X: {alias: E__simple_dict_value}\n"),
                    nullptr,
                    "duplicate JSON Schema definition name 'E__simple_dict_value': class 'X' and extra "
                    "definition of class 'E'"},
        FailureCase{"TwoProperties", ZAREVA_SCHEMA("classes: {C: {attributes: {x: {}, y: {alias: x}}}}\n"), nullptr,
                    "duplicate JSON Schema property name 'x' in class 'C': slot 'x' and slot 'y'"},
        FailureCase{"EscapedPropertyNames", ZAREVA_SCHEMA("classes: {C: {attributes: {a-b: {}, a b: {}}}}\n"),
                    nullptr, "duplicate JSON Schema property name 'a_b' in class 'C': slot 'a-b' and slot 'a b'"},
        FailureCase{"NameAsWrittenAfterAnEscapedOne", ZAREVA_SCHEMA("classes: {C: {attributes: {a-b: {}, a_b: {}}}}\n"),
                    nullptr, "duplicate JSON Schema property name 'a_b' in class 'C': slot 'a-b' and slot 'a_b'"},
        FailureCase{"InheritedPropertyMeetsAnAlias",
                    ZAREVA_SCHEMA("classes: {P: {attributes: {x: {}}}, C: {is_a: P, attributes: {y: {alias: x}}}}\n"),
                    nullptr, "duplicate JSON Schema property name 'x' in class 'C': slot 'y' and slot 'x'"}),
    test::namedBy([](const FailureCase& c) { return c.name; }));

// One spelling of the tree_root_as extension. The value is pasted into YAML as it stands, so any
// quotes, escapes or block markers belong to the test text.
struct TreeRootAsCase {
  const char* name;
  const char* value;     // the extension's value as the schema spells it
  const char* expected;  // a part of the document, or "error: " and the error text
};
void PrintTo(const TreeRootAsCase& c, std::ostream* os) { *os << c.name; }

class TreeRootAs : public testing::TestWithParam<TreeRootAsCase> {};

// The extension is read as its value, whatever the YAML spelling, without the white space
// around it.
TEST_P(TreeRootAs, ShapesTheRootValue) {
  CApi api;
  // The value is pasted after "value: ", whose key stands at column 8. The lines of a block scalar
  // must be indented deeper than that, as the 10 blanks in the BlockScalar case are. Entry has an
  // identifier and one further attribute, so the list, compact dict and simple dict forms are all
  // open to it.
  const std::int64_t handle = api.load(ZAREVA_SCHEMA(
      "classes:\n  Entry:\n    tree_root: true\n    attributes: {key: {identifier: true}, value: {range: integer}}\n"
      "    extensions:\n      tree_root_as:\n        tag: tree_root_as\n        value: ") + std::string(GetParam().value) +
                                       "\n");
  const std::string document = api.call(zareva_json_schema, handle, nullptr);
  // The prefix of the expected text picks the check: an error must match in full, while for a
  // document it is enough that the part occurs somewhere in it.
  if (std::string_view(GetParam().expected).starts_with("error: ")) {
    EXPECT_EQ(document, GetParam().expected);
  } else {
    EXPECT_NE(document.find(GetParam().expected), std::string::npos) << document;
  }
}

// These parts include line breaks and indentation, so they depend on the default step of 2. The
// indentation also ties them to the root: the "$ref" stands 4 blanks deep, just below a key of the
// root object, and the same keys inside a definition would stand deeper and not match.
constexpr const char* kSimpleDict = "\"additionalProperties\": {\n    \"$ref\": \"#/$defs/Entry__simple_dict_value\"";
constexpr const char* kCompactDict = "\"additionalProperties\": {\n    \"$ref\": \"#/$defs/Entry__identifier_optional\"";
constexpr const char* kList = "\"type\": \"array\",\n  \"items\": {\n    \"$ref\": \"#/$defs/Entry\"";

// Letter case and the mark between words may vary, since "simple dict", "compactDict" and "List"
// are all accepted, but the word boundary must be there: "simpledict" is unknown. A value that is
// not a scalar is turned into YAML text first, so [list] is reported as '- list'.
INSTANTIATE_TEST_SUITE_P(
    Spellings, TreeRootAs,
    testing::Values(
        TreeRootAsCase{"Plain", "simple_dict", kSimpleDict},
        TreeRootAsCase{"DoubleQuotedWithBlanks", R"("  simple dict ")", kSimpleDict},
        TreeRootAsCase{"SingleQuotedWithBlanks", "' compactDict '", kCompactDict},
        TreeRootAsCase{"EscapedTabAndLineFeed", R"("\tList\n")", kList},
        TreeRootAsCase{"BlockScalar", "|\n          list\n", kList},
        TreeRootAsCase{"QuotedUnknown", R"("simpledict")",
                       "error: invalid argument: Class 'Entry' has unknown 'tree_root_as' extension value: "
                       "'simpledict'"},
        TreeRootAsCase{"SequenceIsItsYaml", "[list]",
                       "error: invalid argument: Class 'Entry' has unknown 'tree_root_as' extension value: "
                       "'- list'"}),
    test::namedBy([](const TreeRootAsCase& c) { return c.name; }));

// The metamodel's document is too large for a golden: it is written into the build folder, where
// the CTest json_schema_meta_schema checks it against the 2020-12 meta-schema after running this.
TEST(JsonSchemaOfMeta, DefinesEveryClassAndEnum) {
  // If no built-in document had this path, the text would stay empty and the checks below would
  // fail on it.
  std::string meta;
  for (const auto& doc : metamodel::builtinDocuments())
    if (doc.path == "/meta.yaml") meta = std::string(doc.text);
  CApi api;
  const std::string document = api.call(zareva_json_schema, api.load(meta), nullptr);
  // Renamed into place whole: the check may read it while another process writes it anew.
  std::filesystem::create_directories(ZAREVA_TEST_OUTPUT);
  // The process id gives each process its own part file, so two runs at once don't write into each
  // other's. The part lies in the same folder as the target, which keeps the rename within one
  // file system.
  const std::string part = ZAREVA_TEST_OUTPUT "/meta.schema.json." + std::to_string(getpid());
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before the rename; a named stream would still be open at that point, perhaps with text in
  // its buffer.
  std::ofstream(part, std::ios::binary) << document;
  std::filesystem::rename(part, ZAREVA_TEST_OUTPUT "/meta.schema.json");

  const auto view = schemaview::fixtures::load(meta);
  const Schema model = JsonSchemaGenerator(*view).generate({});
  // This is an ASSERT because the lines below dereference model.defs. The metamodel has no tree
  // root, so the document must have no reference at its root and carry definitions alone.
  ASSERT_TRUE(view->treeRoot() == nullptr && !model.ref && model.defs);
  for (const auto& [name, enumView] : view->enums()) EXPECT_TRUE(model.defs->contains(name)) << name;
  EXPECT_TRUE(model.defs->contains("SlotDefinition"));
  // Extras are the additional definitions made for a class's dict forms, told by their suffix;
  // each match adds 1. With them taken off, one definition must remain for each class and each
  // enum, so a class that is left out shows up as a wrong total. The check for more than 0 makes
  // sure that the metamodel has such extras at all.
  std::size_t extras = 0;
  for (const auto& [name, schema] : *model.defs) extras += name.ends_with("__identifier_optional") || name.ends_with("__simple_dict_value");
  EXPECT_GT(extras, 0u);
  EXPECT_EQ(model.defs->size() - extras, view->classes().size() + view->enums().size());
}

// The document is written class by class as it is made; it must be the model's text to the byte.
struct StreamCase {
  // The options here are the C++ struct and not JSON text, since this test doesn't pass through
  // the exported call.
  const char* name;
  const char* fixture;  // empty: the metamodel
  JsonSchemaGeneratorOptions options;
};
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class JsonSchemaStream : public testing::TestWithParam<StreamCase> {};

TEST_P(JsonSchemaStream, WritesTheModelsText) {
  std::string text;
  if (GetParam().fixture[0] == '\0') {
    for (const auto& doc : metamodel::builtinDocuments())
      if (doc.path == "/meta.yaml") text = std::string(doc.text);
  } else {
    text = fixture(GetParam().fixture);
  }
  const auto view = schemaview::fixtures::load(text);
  const JsonSchemaGenerator generator(*view);
  text::StringOutput model, streamed;
  // The same options go both ways: generate builds the whole model and writeSchema then writes it,
  // while writeTo writes directly. The step has to be handed to writeSchema separately, because
  // the model doesn't carry it; a default used here in its place would break the cases with a step
  // of 0 or 16.
  writeSchema(generator.generate(GetParam().options), model, GetParam().options.indentationStep);
  generator.writeTo(streamed, GetParam().options);
  EXPECT_EQ(streamed.text(), model.text());
}

// The cases cover a document without a tree root (the metamodel) and roots in the simple dict,
// compact dict and list forms. The steps include 0 and 16, the two ends of the accepted range.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonSchemaStream,
    testing::Values(StreamCase{"Metamodel", "", {}},
                    StreamCase{"MetamodelCompact", "", {.treeRoot = {}, .treeRootInlineType = {}, .indentationStep = 0}},
                    StreamCase{"DictTreeRoot", "container.yaml", {.treeRoot = "Entry", .treeRootInlineType = "simple_dict"}},
                    StreamCase{"CompactDictTreeRoot", "container.yaml",
                               {.treeRoot = "Person", .treeRootInlineType = "compact_dict", .indentationStep = 16}},
                    StreamCase{"OpenList", "container.yaml", {.open = true, .treeRoot = {}, .treeRootInlineType = "list"}}),
    test::namedBy([](const StreamCase& c) { return c.name; }));

// No schema has been loaded when handle 42 is used, and the options are wrong as well, as open
// takes a boolean and not a text. The handle's error must win. The second call repeats the same
// options with a valid handle, which proves that they do fail by themselves.
TEST(JsonSchemaExport, UnknownHandleWinsOverMalformedOptions) {
  CApi api;
  EXPECT_EQ(api.call(zareva_json_schema, 42, "{\"open\": \"yes\"}"),
            "error: schema handle 42 is unknown or already closed");
  const std::int64_t handle = api.load(fixture("container.yaml"));
  // Searching backwards from position 0 can match at the very start alone, so a result of 0 means
  // that the text begins with this prefix. The rest of the message is left open.
  EXPECT_EQ(api.call(zareva_json_schema, handle, "{\"open\": \"yes\"}").rfind("error: malformed options: ", 0), 0u);
}

}  // namespace
}  // namespace zareva::generator::jsonschema
