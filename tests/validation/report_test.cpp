/*
 * Checks the JSON text of validation reports and the node trees that the encoders build for
 * issues. Tests of whole reports compare text with stored files or literals, while tests of
 * encoders look at the keys, tags and texts of single nodes. Both rest on the same rules: keys are
 * alphabetical, absent slots are left out, and tags decide what is a string, a number or null. The
 * sample issues serve the stored-file comparison and the threaded test, so a change to them
 * affects both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "runtime/failure.h"
#include "runtime/uri.h"
#include "text/byte_output.h"
#include "validation/codec.h"
#include "validation/issues.h"

namespace zareva::validation {
namespace ZAREVA_TEST_UNIT {

namespace tags = yaml::tags;

std::string golden(const std::string& name) {
  // Binary mode keeps line ends as stored, so the comparison is byte for byte. A file that cannot
  // be opened gives an empty string, which then shows up as a failed comparison.
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/validation/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string written(const SchemaValidationReport& report) {
  text::StringOutput out;
  writeValidationReport(report, out);
  return out.take();
}

std::vector<std::string> keys(const yaml::Node& mapping) {
  // Entries are taken in the order the mapping holds them, without sorting, so comparing the
  // result checks key order as well as presence.
  std::vector<std::string> out;
  for (const auto& [k, v] : mapping.entries()) out.emplace_back(k->text());
  return out;
}

// One issue of each shape the report can hold, inferred where the kind allows it.
std::vector<SchemaIssue> shapes() {
  // The values cover texts outside ASCII, empty strings, an empty class list, and strings such as
  // 42, true and null that would read as other types without quotes. Positions matter: the
  // threaded test picks index 2, the InvalidSlotUsageImpl issue, and the stored report follows
  // this order.
  return {
      infer(schemaParseError("did not find expected key", "schemas/person.yaml",
                             CodeRegionImpl{.startColumn = 3, .startLine = 7})),
      infer(schemaImportError("schémas/ärger.yaml", "Datei nicht lesbar — 読めない")),
      infer(InvalidSlotUsageImpl{
          .className = "Person",
          .slotNames = {"age", "name"},
          .location = {.jsonPointer = "/classes/Person",
                       .schemaId = runtime::Uri("https://example.org/person")}}),
      MultipleTreeRootsImpl{.classNames = {},
                            .location = {.schemaId = runtime::Uri("https://example.org/person")}},
      schemaParseError(
          std::nullopt, "",
          CodeRegionImpl{.endColumn = 4, .endLine = 2, .startColumn = 1, .startLine = 1}),
      infer(InvalidUriOrCurieImpl{
          .elementName = "Person",
          .elementType = "class",
          .uriOrCurie = runtime::UriOrCurie::apply("ex:Per son"),
          .location = {.schemaId = runtime::Uri("https://example.org/person")}}),
      UndefinedPrefixImpl{.prefix = "42",
                          .location = {.jsonPointer = "", .schemaId = runtime::Uri("true")},
                          .details = "null"},
  };
}

TEST(ValidationReport, EmptyReportIsTheThreeLineArray) {
  EXPECT_EQ(written({}), golden("empty_report.json"));
  // An empty list still gets a line between its brackets, holding only the four spaces of
  // indentation.
  EXPECT_EQ(written({}), "{\n  \"issues\": [\n    \n  ]\n}");
}

TEST(ValidationReport, OneIssueOfEachShape) {
  EXPECT_EQ(written({.issues = shapes(),
                     .validationRunId = std::optional<std::string>("schemas/person")}),
            golden("shapes_report.json"));
}

TEST(ValidationReport, RunIdPresentAbsentAndNull) {
  const std::vector<SchemaIssue> one = {infer(unexpectedError("boom"))};
  // The location has no slots set, so it appears as braces around a line of eight spaces.
  const std::string issues =
      "{\n  \"issues\": [\n    {\n      \"issue_type\": \"UnexpectedError\",\n"
      "      \"location\": {\n        \n      },\n"
      "      \"message\": \"Unexpected error while loading the schema: boom\",\n"
      "      \"reason\": \"boom\",\n      \"severity\": \"FATAL\"\n    }\n  ]";
  EXPECT_EQ(written({.issues = one}), issues + "\n}");
  // Two levels of optional meet here: the outer one is set and holds an empty inner one, which
  // writes null. Leaving the slot out, as above, writes no key.
  EXPECT_EQ(written({.issues = one, .validationRunId = std::optional<std::string>()}),
            issues + ",\n  \"validation_run_id\": null\n}");
  EXPECT_EQ(written({.issues = one, .validationRunId = std::optional<std::string>("12/")}),
            issues + ",\n  \"validation_run_id\": \"12/\"\n}");
  EXPECT_EQ(validationReportJson({.issues = one}), issues + "\n}");
}

TEST(ValidationReport, IssuesKeepListOrderAndDuplicates) {
  const SchemaIssue warning = infer(NoTreeRootClassImpl{});
  const SchemaIssue fatal = infer(SchemaIdClashImpl{});
  const yaml::NodePtr node = encodeIssueList({warning, fatal, warning});
  ASSERT_EQ(node->items().size(), 3u);
  EXPECT_EQ(node->tag(), tags::kSeq);
  std::vector<std::string> severities;
  // Severity is the last entry for these two kinds because keys are alphabetical; a key sorting
  // after it, such as slot_names, would take its place.
  for (const auto& item : node->items())
    severities.emplace_back(item->entries().back().second->text());
  EXPECT_EQ(severities, (std::vector<std::string>{"WARNING", "FATAL", "WARNING"}));
}

TEST(IssueEncoding, KeysAreAlphabeticalForEveryKindAndAbsentTextsLeftOut) {
  const std::vector<SchemaIssue> issues = {
      InvalidKeyOrIdSlotTypeImpl{.className = "C", .elementName = "E"},
      InvalidRangeImpl{.actualType = "a", .rangeValue = "r"},
      NonUniqueNameImpl{.elementName = "n", .usedFor = "u"},
      UnknownReferenceImpl{.referenceValue = "r"},
      MultipleKeyOrIdSlotsImpl{.className = "C", .slotNames = {"a"}},
  };
  // Entry i belongs to issue i. The location key is there although no location was given, while
  // the unset details and message have no key.
  const std::vector<std::vector<std::string>> expected = {
      {"class_name", "element_name", "issue_type", "location", "severity"},
      {"actual_type", "issue_type", "location", "range_value", "severity"},
      {"element_name", "issue_type", "location", "severity", "used_for"},
      {"issue_type", "location", "reference_value", "severity"},
      {"class_name", "issue_type", "location", "severity", "slot_names"},
  };
  for (std::size_t i = 0; i < issues.size(); ++i) {
    EXPECT_EQ(keys(*encodeIssueItem(issues[i])), expected[i]);
  }
  // An empty details string is set, not absent, so its key stays.
  const SchemaIssue withTexts =
      InvalidRangeImpl{.actualType = "a", .rangeValue = "r", .details = "", .message = "m"};
  EXPECT_EQ(keys(*encodeIssueItem(withTexts)),
            (std::vector<std::string>{"actual_type", "details", "issue_type", "location", "message",
                                      "range_value", "severity"}));
}

TEST(IssueEncoding, KindCodecRefusesAnotherKind) {
  // A codec for a single kind does not pass the issue on to the right one: given another kind, it
  // throws.
  const IssueKindCodec& codec = issueCodec().codecOf(IssueKind::UnknownReference);
  EXPECT_THROW(codec.encode(NoTreeRootClassImpl{}), runtime::InvalidArgument);
  EXPECT_NO_THROW(codec.encode(UnknownReferenceImpl{.referenceValue = "x"}));
}

TEST(FieldEncoders, TagsDecideHowJsonShowsValues) {
  struct Case {
    yaml::NodePtr node;
    std::string text;
    std::string_view tag;
  };
  // Null and the empty string have the same text, so only the tag tells them apart. Likewise 42,
  // null and true keep the string tag when they come from a text or a Uri.
  const Case cases[] = {
      {encodeInt(0), "0", tags::kInt},
      {encodeInt(-1), "-1", tags::kInt},
      {encodeInt(INT32_MIN), "-2147483648", tags::kInt},
      {encodeInt(INT32_MAX), "2147483647", tags::kInt},
      {encodeOptionalInt(7), "7", tags::kInt},
      {encodeOptionalInt(std::nullopt), "", tags::kNull},
      {encodeOptionalText(std::string("42")), "42", tags::kStr},
      {encodeOptionalText(std::string("null")), "null", tags::kStr},
      {encodeOptionalText(std::string()), "", tags::kStr},
      {encodeOptionalText(std::nullopt), "", tags::kNull},
      {encodeOptionalUri(runtime::Uri("true")), "true", tags::kStr},
      {encodeOptionalUri(std::nullopt), "", tags::kNull},
      {encodeOptionalCodeRegion(std::nullopt), "", tags::kNull},
      {encodeSeverity(IssueSeverity::Fatal), "FATAL", tags::kStr},
      {encodeSeverity(IssueSeverity::Error), "ERROR", tags::kStr},
      {encodeSeverity(IssueSeverity::Warning), "WARNING", tags::kStr},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.node->isScalar());
    EXPECT_EQ(c.node->text(), c.text);
    EXPECT_EQ(c.node->tag(), c.tag) << c.text;
    // Nodes made by the encoders come from no document, so they have no source range.
    EXPECT_FALSE(c.node->range());
  }
}

TEST(FieldEncoders, LocationAndRegionKeys) {
  EXPECT_TRUE(keys(*encodeIssueLocation({})).empty());
  const CodeRegionImpl startOnly{.startColumn = 1, .startLine = 1};
  const CodeRegionImpl endLineOnly{.endLine = 4, .startColumn = 1, .startLine = 1};
  EXPECT_EQ(keys(*encodeCodeRegion(startOnly)),
            (std::vector<std::string>{"start_column", "start_line"}));
  EXPECT_EQ(keys(*encodeCodeRegion(endLineOnly)),
            (std::vector<std::string>{"end_line", "start_column", "start_line"}));
  EXPECT_EQ(keys(*encodeIssueLocation({.codeRegion = startOnly,
                                       .jsonPointer = "/a/",
                                       .schemaId = runtime::Uri("https://e.org/")})),
            (std::vector<std::string>{"code_region", "json_pointer", "schema_id"}));
  // Repeated and empty strings keep their places in the list.
  const yaml::NodePtr list = encodeTextList({"b", "", "b"});
  ASSERT_EQ(list->items().size(), 3u);
  EXPECT_EQ(list->items()[1]->tag(), tags::kStr);
  EXPECT_EQ(list->items()[2]->text(), "b");
}

TEST(ValidationReport, ConcurrentFirstUsesAgree) {
  const SchemaValidationReport report{.issues = shapes(),
                                      .validationRunId = std::optional<std::string>("r")};
  // Sized before the threads start, so no growth moves the strings while they are written, and
  // each thread touches only its own element.
  std::vector<std::string> texts(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < texts.size(); ++i)
    threads.emplace_back(
        [&, i] { texts[i] = written({.issues = {infer(report.issues[2])}}) + written(report); });
  // Joining every thread first means the results can be read without a lock.
  for (auto& t : threads) t.join();
  for (const auto& text : texts) EXPECT_EQ(text, texts[0]);
}

}  // namespace
}  // namespace zareva::validation
