// zareva_graphql through the C interface: descriptions in the metadata language, as block strings
// where a GraphQL reader takes the block back as the text, else as quoted strings.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "generator/graphql/graphql_test_support.h"

namespace zareva::generator::graphql {
namespace ZAREVA_TEST_UNIT {

struct DescriptionCase {
  const char* name;
  const char* description;
  const char* language;
  const char* block;
};

class GraphQlDescriptions : public testing::TestWithParam<DescriptionCase> {};

TEST_P(GraphQlDescriptions, StandAboveTheDefinition) {
  const std::string options = std::string(R"({"metadataLanguage": ")") + GetParam().language + "\"}";
  EXPECT_EQ(definitions("classes:\n  C:\n    description: " + std::string(GetParam().description) + "\n",
                        options.c_str()),
            GetParam().block + std::string("type C  ") + kStub);
}

// The descriptions are YAML scalars; "\0" and "\x1A" are YAML escapes.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphQlDescriptions,
    testing::Values(DescriptionCase{"plainUnderDe", "Plain.", "de", "\"\"\"\nPlain.\n\"\"\"\n"},
                    DescriptionCase{"enDeUnderDe", "{en: Person, de: Mensch}", "de", "\"\"\"\nMensch\n\"\"\"\n"},
                    DescriptionCase{"enDeUnderFr", "{en: Person, de: Mensch}", "fr", ""},
                    DescriptionCase{"enUnderEN", "{en: Person}", "EN", ""},
                    DescriptionCase{"crlf", R"("one\r\ntwo\rthree")", "en", "\"\"\"\none\ntwo\nthree\n\"\"\"\n"},
                    DescriptionCase{"empty", "\"\"", "en", "\"\"\"\n\n\"\"\"\n"},
                    DescriptionCase{"marginLines", R"("| row\n  |x\na | b")", "en", "\"\"\"\n row\nx\na | b\n\"\"\"\n"},
                    DescriptionCase{"tripleQuotes", R"('say """hi"""')", "en", "\"\"\"\nsay \\\"\"\"hi\\\"\"\"\n\"\"\"\n"},
                    DescriptionCase{"commentEnd", R"("*/ ends")", "en", "\"\"\"\n*/ ends\n\"\"\"\n"},
                    DescriptionCase{"oneLineIndented", R"("  a\nb")", "en", "\"\"\"\n  a\nb\n\"\"\"\n"},
                    DescriptionCase{"delete", R"("a\x7Fb")", "en", "\"\"\"\na\x7F" "b\n\"\"\"\n"},
                    // A block would lose these: the reader drops blank end lines and common indentation.
                    DescriptionCase{"leadingBlanks", R"("  indented")", "en", "\"  indented\"\n"},
                    DescriptionCase{"allIndented", R"("\ta\n\tb")", "en", "\"\\ta\\n\\tb\"\n"},
                    DescriptionCase{"trailingLineBreak", R"("ends\r\n")", "en", "\"ends\\n\"\n"},
                    DescriptionCase{"leadingBlankLine", R"("  \nx")", "en", "\"  \\nx\"\n"},
                    DescriptionCase{"onlyBlanks", R"("  ")", "en", "\"  \"\n"},
                    DescriptionCase{"strippedMargin", R"("  |  x")", "en", "\"  x\"\n"},
                    // Control characters: a NUL would end the C text, and 2018 readers refuse the others.
                    DescriptionCase{"nul", R"("a\0b")", "en", "\"a\\u0000b\"\n"},
                    DescriptionCase{"substitute", R"("a\x1Ab")", "en", "\"a\\u001Ab\"\n"},
                    DescriptionCase{"escapes", R"("\0 \"q\" \\ \t \b \f \x7F \u0085 \u00FC")", "en",
                                    "\"\\u0000 \\\"q\\\" \\\\ \\t \\b \\f \\u007F \\u0085 \xC3\xBC\"\n"}),
    test::namedBy([](const DescriptionCase& c) { return c.name; }));

struct NestedCase {
  const char* name;
  bool field;  // else an enum value
  const char* description;
  const char* lines;
};

class GraphQlNestedDescriptions : public testing::TestWithParam<NestedCase> {};

TEST_P(GraphQlNestedDescriptions, StandTwoBlanksIn) {
  const std::string description = "        description: " + std::string(GetParam().description) + "\n";
  const std::string lines = GetParam().lines;
  if (GetParam().field) {
    EXPECT_EQ(definitions("classes:\n  C:\n    attributes:\n      x:\n" + description),
              "type C  {\n" + lines + "\n  x: String\n}");
  } else {
    EXPECT_EQ(definitions("classes:\n  C:\n    attributes:\n      e:\n        range: E\nenums:\n  E:\n"
                          "    permissible_values:\n      v:\n  " + description),
              "type C  {\n  e: E\n}\n\nenum E {\n" + lines + "\n  v\n}");
  }
}

// A field's lines pass three margin strippings, an enum value's two; a line that a later one
// still strips loses its indentation, and a block would then not read back.
INSTANTIATE_TEST_SUITE_P(
    Texts, GraphQlNestedDescriptions,
    testing::Values(NestedCase{"fieldBlankLine", true, R"("a\n\nb")", "  \"\"\"\n  a\n  \n  b\n  \"\"\""},
                    NestedCase{"fieldMargin", true, R"("a\n|b")", "  \"\"\"\n  a\n  b\n  \"\"\""},
                    NestedCase{"fieldMarginTwice", true, R"("a\n||b")", "  \"a\\nb\""},
                    NestedCase{"fieldIndented", true, R"("  a\n  b")", "  \"  a\\n  b\""},
                    NestedCase{"fieldNul", true, R"("a\0b")", "  \"a\\u0000b\""},
                    // The value's own stripping keeps the blanks after "|"; the enum's finds no "|" left.
                    NestedCase{"valueMargin", false, R"("a\n  |  b")", "  \"\"\"\n  a\n    b\n  \"\"\""},
                    NestedCase{"valueMarginTwice", false, R"("a\n||b")", "  \"a\\nb\""},
                    NestedCase{"valueTrailingBreak", false, R"("ends\n")", "  \"ends\\n\""}),
    test::namedBy([](const NestedCase& c) { return c.name; }));

}  // namespace
}  // namespace zareva::generator::graphql
