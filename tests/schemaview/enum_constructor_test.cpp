/*
 * Evaluates expressions of the form Name(value) against an enum of a small schema and checks
 * either the value found or the exact failure message. Each table row carries the expression, the
 * expected string and the enum to resolve against; the parameterized test looks that enum up in a
 * shared view and runs the evaluation. The message helpers build the three kinds of failure text,
 * so a row also fixes which check fails first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "fixtures.h"
#include "schemaview/element_view.h"
#include "schemaview/enum_constructor.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;

// Color: red, green, two values with parentheses, and one stored under a key unlike its text.
// Blank has a value whose key is empty.
const SchemaView& colors() {
  // Built on first use and kept for the rest of the run, so references that tests take into the
  // view stay valid.
  static const auto sv = [] {
    const auto value = [](const char* text) { return PermissibleValueImpl({.text = text}); };
    auto s = schema("https://example.org/colors");
    s.enums = byName(std::vector{
        EnumDefinitionImpl({.name = "Color",
                            .permissibleValues = KeyedMap<PermissibleValueImpl>::of(
                                {{"red", value("red")},
                                 {"green", value("green")},
                                 {"a(b)", value("a(b)")},
                                 {"a)b", value("a)b")},
                                 {"crimson", value("dark red")}})}),
        EnumDefinitionImpl(
            {.name = "Blank", .permissibleValues = KeyedMap<PermissibleValueImpl>::of({{"", value("")}})}),
    });
    return SchemaView::createUnchecked({s});
  }();
  return *sv;
}

struct Case {
  const char* name;
  std::string expression;
  std::string result;  // the found record's text, or the failure's message
  const char* enumName = "Color";
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string invalid(const std::string& expression) {
  return "Invalid enum constructor expression: '" + expression + "'";
}
std::string otherEnum(const std::string& expression, const char* enumName = "Color") {
  return "Enum constructor expression '" + expression + "' does not match the expected enum type '" +
         enumName + "'";
}
std::string noValue(const std::string& value, const char* enumName = "Color") {
  return "Value '" + value + "' not found in enum '" + enumName + "'";
}

class EnumConstructor : public ::testing::TestWithParam<Case> {};

// Success and failure end in the same string, so a row that expects a text also fails when the
// call throws, and the reverse. An exception of another type is not caught here and fails the
// test.
TEST_P(EnumConstructor, Evaluate) {
  const auto& c = GetParam();
  const EnumView& expected = colors().enums().at(c.enumName);
  std::string result;
  try {
    result = ConstructorExpression::evaluateEnum(c.expression, expected).text();
  } catch (const ConstructorExpression::EvaluationException& e) {
    EXPECT_STREQ(e.typeName(), "EvaluationException");
    result = *e.message();
  }
  EXPECT_EQ(result, c.result);
}

// The form is checked first, then the enum name, then the value: Colour(purple) reports the wrong
// enum, not the missing value. The value runs up to the last closing parenthesis, so Color(a)b)
// asks for "a)b". Exactly one line terminator may follow, with CR LF counting as one, while LF CR
// counts as two and is refused. Values are looked up by key and answered by text: crimson gives
// "dark red", and asking for "dark red" finds nothing.
INSTANTIATE_TEST_SUITE_P(
    ConstructorExpression, EnumConstructor,
    ::testing::Values(
        Case{"found", "Color(red)", "red"},
        Case{"enumNameCaseMatters", "color(red)", otherEnum("color(red)")},
        Case{"otherEnumBeforeMissingValue", "Colour(purple)", otherEnum("Colour(purple)")},
        Case{"digitsAndUnderscoresInName", "_Color_2(red)", otherEnum("_Color_2(red)")},
        Case{"valueCaseMatters", "Color(Red)", noValue("Red")},
        Case{"emptyValue", "Color()", noValue("")},
        Case{"emptyKey", "Blank()", "", "Blank"},
        Case{"leadingBlank", " Color(red)", invalid(" Color(red)")},
        Case{"trailingBlank", "Color(red) ", invalid("Color(red) ")},
        Case{"blankBeforeParenthesis", "Color (red)", invalid("Color (red)")},
        Case{"noClosingParenthesis", "Color(red", invalid("Color(red")},
        Case{"noOpeningParenthesis", "Colorred)", invalid("Colorred)")},
        Case{"textAfterParenthesis", "Color(red)x", invalid("Color(red)x")},
        Case{"nameStartsWithDigit", "9Color(red)", invalid("9Color(red)")},
        Case{"noName", "(red)", invalid("(red)")},
        Case{"nonAsciiName", "Cölor(red)", invalid("Cölor(red)")},
        Case{"empty", "", invalid("")},
        Case{"lineBreakInValue", "Color(re\nd)", invalid("Color(re\nd)")},
        Case{"lineSeparatorInValue", "Color(re\u2028d)", invalid("Color(re\u2028d)")},
        Case{"finalLf", "Color(red)\n", "red"},
        Case{"finalCrLf", "Color(red)\r\n", "red"},
        Case{"finalCr", "Color(red)\r", "red"},
        Case{"finalNextLine", "Color(red)\u0085", "red"},
        Case{"finalLineSeparator", "Color(red)\u2028", "red"},
        Case{"finalParagraphSeparator", "Color(red)\u2029", "red"},
        Case{"twoFinalLfs", "Color(red)\n\n", invalid("Color(red)\n\n")},
        Case{"finalLfCr", "Color(red)\n\r", invalid("Color(red)\n\r")},
        Case{"blankAfterFinalLf", "Color(red)\n ", invalid("Color(red)\n ")},
        Case{"nestedParentheses", "Color(a(b))", "a(b)"},
        Case{"lastClosingParenthesisEnds", "Color(a)b)", "a)b"},
        Case{"foundByKey", "Color(crimson)", "dark red"},
        Case{"notFoundByText", "Color(dark red)", noValue("dark red")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::schemaview
