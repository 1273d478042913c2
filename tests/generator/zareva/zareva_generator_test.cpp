#include "generator/zareva/zareva_generator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"
#include "metamodel/builtin_documents.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/encode/schema_encoder.h"
#include "schemaview/fixtures.h"
#include "yaml/compose.h"
#include "yaml/emit.h"
#include "yaml/json.h"

namespace zareva::generator::zareva {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;
using testsupport::readTestData;

struct GoldenCase {
  const char* fixture;
  const char* options;
  const char* golden;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class ZareVaGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ZareVaGolden, WritesTheNormalisedSchema) {
  CApi api;
  const std::int64_t handle = api.load(readTestData(std::string("zareva/") + GetParam().fixture),
                                       {{"common", readTestData("zareva/common.yaml")}});
  EXPECT_EQ(api.call(zareva_zareva, handle, GetParam().options),
            readTestData(std::string("zareva/") + GetParam().golden));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ZareVaGolden,
    testing::Values(GoldenCase{"library.yaml", nullptr, "library.golden.yaml"},
                    GoldenCase{"library.yaml", R"({"outputFormat": "json"})", "library.golden.json"},
                    GoldenCase{"library.yaml", R"({"skipClassDerivation": true})", "library.declared.golden.yaml"},
                    GoldenCase{"library.yaml", R"({"outputFormat": "json", "skipClassDerivation": true})",
                               "library.declared.golden.json"},
                    GoldenCase{"library.yaml", R"({"pruningMode": "schema"})", "library.schema.golden.yaml"},
                    GoldenCase{"synthetic_uris.yaml", R"({"outputFormat": "yml"})", "synthetic_uris.golden.yaml"}),
    test::namedBy([](const GoldenCase& c) { return c.golden; }));

TEST(ZareVaExport, FailuresWriteNothing) {
  CApi api;
  const std::int64_t handle = api.load(readTestData("zareva/library.yaml"),
                                       {{"common", readTestData("zareva/common.yaml")}});
  EXPECT_EQ(api.call(zareva_zareva, handle, R"({"pruningMode": {"treeRoot": "Widget"}})"),
            "error: Could not find class 'Widget' defined as the tree root override");
  EXPECT_EQ(api.call(zareva_zareva, handle, R"({"outputFormat": "YAML"})").rfind(
                "error: malformed options: unknown output format 'YAML', expected yaml or json", 0),
            0u);
  EXPECT_EQ(api.call(zareva_zareva, 999, "{"), "error: schema handle 999 is unknown or already closed");
}

struct TextCase {
  const char* name;
  const char* escape;  // inside a double-quoted title of the schema
  const char* yaml;    // the title's line in YAML, after "title: "
  const char* json;    // the title's line in JSON, after "\"title\": "
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ZareVaTitle : public testing::TestWithParam<TextCase> {};

// What the double-quoted escapes put into a schema comes out in the form each format has for it,
// never raw where a reader would take it for something else, never cut short.
TEST_P(ZareVaTitle, KeepsEveryCharacter) {
  CApi api;
  const std::int64_t handle =
      api.load(std::string("id: https://example.org/t\nname: t\ntitle: \"a") + GetParam().escape + "b\"\n");
  const auto line = [](const std::string& text, const std::string& key) {
    const std::size_t start = text.find(key);
    if (start == std::string::npos) return text;
    const std::size_t from = start + key.size();
    return text.substr(from, text.find('\n', from) - from);
  };
  EXPECT_EQ(line(api.call(zareva_zareva, handle, nullptr), "\ntitle: "), GetParam().yaml);
  EXPECT_EQ(line(api.call(zareva_zareva, handle, R"({"outputFormat": "json"})"), "\"title\": "), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, ZareVaTitle,
    testing::Values(TextCase{"Nul", R"(\0)", R"("a\0b")", R"("a\u0000b")"},
                    TextCase{"Substitute", R"(\x1A)", R"("a\x1Ab")", R"("a\u001ab")"},
                    TextCase{"CarriageReturn", R"(\r)", R"("a\rb")", R"("a\rb")"},
                    TextCase{"CrLf", R"(\r\n)", R"("a\r\nb")", R"("a\r\nb")"},
                    TextCase{"LineSeparator", R"(\L)", R"("a\Lb")", "\"a\xE2\x80\xA8" "b\""},
                    TextCase{"ParagraphSeparator", R"(\P)", R"("a\Pb")", "\"a\xE2\x80\xA9" "b\""},
                    TextCase{"NextLine", R"(\N)", R"("a\Nb")", "\"a\xC2\x85" "b\""},
                    TextCase{"ByteOrderMark", R"(\uFEFF)", R"("a\uFEFFb")", "\"a\xEF\xBB\xBF" "b\""},
                    TextCase{"Delete", R"(\x7F)", R"("a\x7Fb")", R"("a\u007fb")"},
                    TextCase{"Backslash", R"(\\)", R"(a\b)", R"("a\\b")"},
                    TextCase{"Quote", R"(\")", R"(a"b)", R"("a\"b")"},
                    TextCase{"ThreeQuotes", R"(\"\"\")", R"(a"""b)", R"("a\"\"\"b")"},
                    TextCase{"CommentEnd", "*/", "a*/b", R"("a*/b")"},
                    TextCase{"BeyondTheBasicPlane", R"(\U0001F600)", "a\xF0\x9F\x98\x80" "b",
                             "\"a\xF0\x9F\x98\x80" "b\""},
                    TextCase{"NoBreakSpace", R"(\_)", "a\xC2\xA0" "b", "\"a\xC2\xA0" "b\""}),
    test::namedBy([](const TextCase& c) { return c.name; }));

// Both texts read back through the document decoder give the generated schema, in the same order.
void expectReadsBack(const metamodel::SchemaDefinitionImpl& generated, const std::string& text) {
  const metamodel::SchemaDefinitionImpl back = metamodel::decodeSchemaDefinition(*yaml::compose(text));
  EXPECT_TRUE(back == generated) << text;
  EXPECT_TRUE(yaml::sameContent(*metamodel::encodeSchemaDefinition(back),
                                *metamodel::encodeSchemaDefinition(generated)));
}

std::string written(const ZareVaGenerator& generator, const ZareVaGeneratorOptions& options) {
  text::StringOutput out;
  generator.writeTo(out, options);
  return out.take();
}

struct RoundTripCase {
  const char* name;
  std::string text;
  // JSON keeps U+0085 raw, which a YAML reader takes for a line break, and gives any-values its
  // own spelling (null for ~): such a JSON text is for JSON readers only (tests/external reads
  // it so).
  bool jsonReadsAsYaml = true;
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

// The value kinds that a document holds besides plain texts: language mappings, any-values of
// every shape (compact, as mappings, nested), lists of texts and of records, settings, numbers.
const char* const kAnnotated = R"(id: https://example.org/a
name: a
title: {en: Annotated, de: Annotiert}
imports: [zareva:types]
default_range: string
settings: {width: "12"}
annotations:
  plain: word
  number: 5
  listed: {value: [1, two, {three: 3}]}
  nested: {value: {k: v}, annotations: {inner: ~}}
classes:
  Thing:
    description: A thing
    examples:
      - value: x
        description: an example
    extensions:
      ext: {value: y, extensions: {deeper: "z"}}
    attributes:
      size:
        range: integer
        minimum_value: 0
        aliases: [big, large]
        annotations: {unit: {value: {symbol: m}}}
      tags:
        multivalued: true
        rank: -3
        structured_aliases:
          - literal_form: label
            predicate: EXACT_SYNONYM
  Part:
    is_a: Thing
    slot_usage:
      size: {maximum_value: 10}
)";

class ZareVaRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ZareVaRoundTrip, BothTextsReadBackAsTheGeneratedSchema) {
  const auto view = schemaview::fixtures::load(GetParam().text, {{"common.yaml", readTestData("zareva/common.yaml")}});
  const ZareVaGenerator generator(*view);
  for (const bool declared : {false, true}) {
    SCOPED_TRACE(declared ? "declared" : "materialised");
    ZareVaGeneratorOptions options{.skipClassDerivation = declared};
    const metamodel::SchemaDefinitionImpl generated = generator.generate(options);
    expectReadsBack(generated, written(generator, options));
    options.outputFormat = OutputFormat::json;
    if (GetParam().jsonReadsAsYaml) expectReadsBack(generated, written(generator, options));
  }
}

std::string builtin(std::string_view path) {
  for (const auto& doc : metamodel::builtinDocuments())
    if (doc.path == path) return std::string(doc.text);
  ADD_FAILURE() << path;
  return {};
}

INSTANTIATE_TEST_SUITE_P(Schemas, ZareVaRoundTrip,
                         testing::Values(RoundTripCase{"synthetic_uris", readTestData("zareva/synthetic_uris.yaml")},
                                         RoundTripCase{"meta", builtin("/meta.yaml")},
                                         RoundTripCase{"hostile", readTestData("hostile/descriptions.yaml"), false},
                                         RoundTripCase{"annotated", kAnnotated, false}),
                         test::namedBy([](const RoundTripCase& c) { return c.name; }));

// Many classes whose descriptions hold characters beyond the Basic Multilingual Plane and of
// private use, so that libyaml's output comes in many pieces cut anywhere among them.
std::string manyCharacters() {
  std::string s = "id: https://example.org/c\nname: c\ndescription: \"\xF0\x9F\x98\x80 \xEE\x80\x81\"\n"
                  "imports: [zareva:types]\ndefault_range: string\nclasses:\n";
  for (int i = 0; i < 600; ++i) {
    const std::string n = std::to_string(i);
    s += "  C" + n + ":\n    description: \"class " + n + " \xF0\x9F\x98\x80\xF0\x9F\x8E\x89 and \xEE\x80\x80\"\n" +
         "    attributes: {a" + n + ": {title: \"\xF0\x90\x80\x80" + n + "\"}}\n";
  }
  return s;
}

class ZareVaStream : public testing::TestWithParam<RoundTripCase> {};

// The document is written element by element as it is made; it must be the text of the whole
// tree to the byte, in both formats and both forms of classes.
TEST_P(ZareVaStream, WritesTheWholeTreesText) {
  const auto view = schemaview::fixtures::load(GetParam().text, {{"common.yaml", readTestData("zareva/common.yaml")}});
  const ZareVaGenerator generator(*view);
  for (const bool declared : {false, true}) {
    SCOPED_TRACE(declared ? "declared" : "materialised");
    ZareVaGeneratorOptions options{.skipClassDerivation = declared};
    const yaml::NodePtr tree = metamodel::encodeSchemaDefinition(generator.generate(options));
    EXPECT_EQ(written(generator, options), yaml::emit(*tree));
    options.outputFormat = OutputFormat::json;
    EXPECT_EQ(written(generator, options), yaml::JsonUtil::yamlToJson(*tree));
  }
}

INSTANTIATE_TEST_SUITE_P(Schemas, ZareVaStream,
                         testing::Values(RoundTripCase{"library", readTestData("zareva/library.yaml")},
                                         RoundTripCase{"meta", builtin("/meta.yaml")},
                                         RoundTripCase{"characters", manyCharacters()},
                                         RoundTripCase{"annotated", kAnnotated}),
                         test::namedBy([](const RoundTripCase& c) { return c.name; }));

// JSON has no hexadecimal integers: the imported type's maximum_value 0x1F comes back as the
// string "0x1F" from the JSON text, and as it was from the YAML text.
TEST(ZareVaJsonText, JsonKeepsNoHexadecimalSpelling) {
  const auto view = schemaview::fixtures::load(readTestData("zareva/library.yaml"),
                                               {{"common.yaml", readTestData("zareva/common.yaml")}});
  const ZareVaGenerator generator(*view);
  const metamodel::SchemaDefinitionImpl generated = generator.generate({});
  expectReadsBack(generated, written(generator, {}));

  const std::string json = written(generator, {.outputFormat = OutputFormat::json});
  EXPECT_NE(json.find(R"("maximum_value": "0x1F")"), std::string::npos);
  const auto back = metamodel::decodeSchemaDefinition(*yaml::compose(json));
  const auto* fromJson = back.types().find("short_text");
  const auto* original = generated.types().find("short_text");
  ASSERT_TRUE(fromJson != nullptr && original != nullptr);
  EXPECT_FALSE(*fromJson == *original);
  metamodel::KeyedMap<metamodel::TypeDefinitionImpl>::Builder types(back.types().size());
  for (const auto& [name, type] : back.types()) types.insertOrAssign(name, name == "short_text" ? *original : type);
  const auto mended = back.with([&](auto& v) { v.types = std::move(types).build(); });
  EXPECT_TRUE(mended == generated);
}

}  // namespace
}  // namespace zareva::generator::zareva
