/*
 * Checks how importers turn text into a schema record or into a reported problem, and which
 * failures escape as exceptions instead. Texts come from an in-memory map, from a reader that
 * throws on purpose, or from files in the test data directory. Parsing yields a parse problem for
 * bad YAML or undecodable content, while a failing read yields an import problem. Two helpers
 * unpack the expected kind of problem from the result, and the tests then compare its fields.
 */
#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "runtime/failure.h"
#include "metamodel/decode/schema_decoder.h"
#include "schemaview/file_system_importer.h"
#include "schemaview/importer.h"
#include "test_importer.h"
#include "validation/issues.h"
#include "yaml/codec.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using testing::MapImporter;
using testing::Texts;
using validation::CodeRegionImpl;
using validation::SchemaImportErrorImpl;
using validation::SchemaParseErrorImpl;

// Ends in a slash because file names are appended to it directly.
const std::string kFiles = std::string(ZAREVA_TEST_DATA) + "/schemaview/files/";

// Returns a value, so it cannot use the fatal ASSERT macros, which need a void function. On a
// mismatch it records a failure and returns an empty problem, and the caller's own comparisons
// still run.
SchemaParseErrorImpl parseProblem(const SourceResult& r) {
  const auto* issue = std::get_if<validation::SchemaIssue>(&r);
  if (issue == nullptr || !issue->as<SchemaParseErrorImpl>()) {
    ADD_FAILURE() << "not a parse problem";
    return {};
  }
  return *issue->as<SchemaParseErrorImpl>();
}

SchemaImportErrorImpl importProblem(const SourceResult& r) {
  const auto* issue = std::get_if<validation::SchemaIssue>(&r);
  if (issue == nullptr || !issue->as<SchemaImportErrorImpl>()) {
    ADD_FAILURE() << "not an import problem";
    return {};
  }
  return *issue->as<SchemaImportErrorImpl>();
}

TEST(CodeRegion, CountsFromOneAndKeepsAMissingEnd) {
  yaml::SourceRange open{.start = {.offset = 0, .line = 0, .column = 0}, .end = std::nullopt, .lines = {}};
  EXPECT_EQ(Importer::codeRegion(open), (CodeRegionImpl{.startColumn = 1, .startLine = 1}));
  yaml::SourceRange closed{.start = {.offset = 9, .line = 2, .column = 4},
                           .end = yaml::Position{.offset = 20, .line = 3, .column = 0},
                           .lines = {}};
  EXPECT_EQ(Importer::codeRegion(closed),
            (CodeRegionImpl{.endColumn = 1, .endLine = 4, .startColumn = 5, .startLine = 3}));
}

struct YamlErrorCase {
  const char* name;
  std::string text;
  std::optional<CodeRegionImpl> region;
};

class ParseYamlError : public ::testing::TestWithParam<YamlErrorCase> {};

// The message is the YAML library's own; the region is the found token's or the failed
// characters' place, and absent for the kinds without one.
TEST_P(ParseYamlError, IsAParseProblemWithItsRegion) {
  // The expected message is taken from composing the same text directly, so the test does not
  // depend on the library's wording.
  std::string libraryMessage;
  try {
    yaml::compose(GetParam().text);
    FAIL() << "composed";
  } catch (const yaml::YamlError& e) {
    libraryMessage = *e.message();
  }
  const MapImporter importer(Texts{});
  const SchemaParseErrorImpl p = parseProblem(importer.parseSchema(GetParam().text, "src.yaml"));
  EXPECT_EQ(p.parserMessage, libraryMessage);
  EXPECT_EQ(p.sourceUri, "src.yaml");
  // Comparing the whole location also shows that nothing but the region is filled in.
  EXPECT_EQ(p.location, (validation::IssueLocationImpl{.codeRegion = GetParam().region}));
  EXPECT_EQ(p.message, std::nullopt);
  EXPECT_EQ(p.details, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParseYamlError,
    ::testing::Values(
        YamlErrorCase{"scanner", "id: x\nname: @n\n", CodeRegionImpl{.startColumn = 7, .startLine = 2}},
        YamlErrorCase{"parser", "id: x\nname: [a, b\n", CodeRegionImpl{.startColumn = 1, .startLine = 3}},
        YamlErrorCase{"parserAtStart", "]", CodeRegionImpl{.startColumn = 1, .startLine = 1}},
        YamlErrorCase{"composer", "id: x\nname: *nowhere\n", std::nullopt},
        YamlErrorCase{"reader", "id: x\nname: \x01\n", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty source URI must stay an empty string and not turn into an absent one.
TEST(ParseSchema, KeepsAnEmptySourceUri) {
  const MapImporter importer(Texts{});
  EXPECT_EQ(parseProblem(importer.parseSchema("a: [", "")).sourceUri, "");
}

TEST(ParseSchema, DecodesAValidDocument) {
  const MapImporter importer(Texts{});
  const SourceResult r = importer.parseSchema(testing::schemaText("s", {"zareva:types"}), "s.yaml");
  ASSERT_TRUE(std::holds_alternative<metamodel::SchemaDefinitionImpl>(r));
  const auto& s = std::get<metamodel::SchemaDefinitionImpl>(r);
  EXPECT_EQ(s.name(), "s");
  EXPECT_EQ(s.id().original(), "https://example.org/s");
  ASSERT_EQ(s.imports().size(), 1u);
  // The import keeps its written prefixed form; decoding does not expand it.
  EXPECT_EQ(s.imports()[0].original(), "zareva:types");
}

// A null text is thrown as an exception and not returned as a problem, unlike malformed text.
TEST(ParseSchema, AnAbsentTextIsANullReference) {
  const MapImporter importer(Texts{});
  EXPECT_THROW(importer.parseSchema(std::nullopt, "s.yaml"), runtime::NullReference);
}

TEST(StringImporterReadSchema, AFailingReadIsAnImportProblemWithItsMessage) {
  const MapImporter importer(Texts{});
  const SchemaImportErrorImpl p = importProblem(importer.readSchema("a.yaml"));
  EXPECT_EQ(p, (SchemaImportErrorImpl{.importUri = "a.yaml", .reason = "no text for a.yaml"}));
}

// The text is left unclosed on purpose, since the source URI can be read back from the parse
// problem.
TEST(StringImporterReadSchema, ParsesWithTheReferenceAsSourceUri) {
  const MapImporter importer(Texts{{"a.yaml", "name: [a"}});
  EXPECT_EQ(parseProblem(importer.readSchema("a.yaml")).sourceUri, "a.yaml");
}

// Fails in a way chosen by the kind: 0 is a failure without a message, 1 a standard exception with
// one, and any other number is exhausted memory.
class ThrowingReader final : public StringImporter {
 public:
  explicit ThrowingReader(int kind) : kind_(kind) {}
  std::optional<std::string> read(const std::string&) const override {
    if (kind_ == 0) throw runtime::NoSuchElement();
    if (kind_ == 1) throw std::runtime_error("disk on fire");
    throw std::bad_alloc();
  }

 private:
  int kind_;
};

// The reason is the message of the failure, and stays absent when there is none. Exhausted memory
// is not turned into an import problem but passes through to the caller.
TEST(StringImporterReadSchema, FailuresOfReadAndTheirMessages) {
  EXPECT_EQ(importProblem(ThrowingReader(0).readSchema("r.yaml")).reason, std::nullopt);
  EXPECT_EQ(importProblem(ThrowingReader(1).readSchema("r.yaml")).reason, "disk on fire");
  EXPECT_THROW(ThrowingReader(2).readSchema("r.yaml"), std::bad_alloc);
  // An absent text is not a missing document: the parse refuses it.
  const MapImporter absent(Texts{{"a.yaml", std::nullopt}});
  EXPECT_THROW(absent.readSchema("a.yaml"), runtime::NullReference);
}

TEST(FileSystemImporter, AMissingFileIsAnImportProblemNamingThePath) {
  const std::string path = kFiles + "missing.yaml";
  const SchemaImportErrorImpl p = importProblem(FileSystemImporter::instance().readSchema(path));
  EXPECT_EQ(p, (SchemaImportErrorImpl{.importUri = path, .reason = path + " (No such file or directory)"}));
}

// The undecodable byte in the name becomes U+FFFD, whose UTF-8 form is EF BF BD, and the document
// still loads.
TEST(FileSystemImporter, ReadsMalformedUtf8AsReplacementCharacters) {
  const SourceResult r = FileSystemImporter::instance().readSchema(kFiles + "latin1.yaml");
  ASSERT_TRUE(std::holds_alternative<metamodel::SchemaDefinitionImpl>(r));
  EXPECT_EQ(std::get<metamodel::SchemaDefinitionImpl>(r).name(), "caf\xEF\xBF\xBD");
}

TEST(FileSystemImporter, AYamlErrorNamesTheFileAndItsRegion) {
  const std::string path = kFiles + "broken_yaml.yaml";
  const SchemaParseErrorImpl p = parseProblem(FileSystemImporter::instance().readSchema(path));
  EXPECT_EQ(p.sourceUri, path);
  ASSERT_TRUE(p.parserMessage.has_value());
  // Only a fragment of the message is checked, so other changes to the library's wording do not
  // break the test.
  EXPECT_NE(p.parserMessage->find("flow sequence"), std::string::npos) << *p.parserMessage;
  EXPECT_EQ(p.location.codeRegion, (CodeRegionImpl{.startColumn = 12, .startLine = 3}));
}

}  // namespace
}  // namespace zareva::schemaview

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

TEST(ParseSchema, ADecodeErrorIsAParseProblemWithTheNodesRegion) {
  const std::string text = "id: https://example.org/x\nname: x\nclasses: 5\n";
  std::string decoderMessage;
  try {
    metamodel::decodeSchemaDefinition(*yaml::compose(text));
    FAIL() << "decoded";
  } catch (const yaml::DecodeError& e) {
    decoderMessage = *e.message();
  }
  const MapImporter importer(Texts{{"x.yaml", text}});
  const SchemaParseErrorImpl p = parseProblem(importer.readSchema("x.yaml"));
  EXPECT_EQ(p.parserMessage, decoderMessage);
  EXPECT_EQ(p.sourceUri, "x.yaml");
  EXPECT_EQ(p.location.codeRegion,
            (CodeRegionImpl{.endColumn = 11, .endLine = 3, .startColumn = 10, .startLine = 3}));
}

}  // namespace
}  // namespace zareva::schemaview
