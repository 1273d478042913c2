/*
 * Tables of cases pin down how indent fills a template: the text parts alternate with arguments,
 * and the part before an argument decides whether the argument's later lines are indented. The
 * same rules are then checked through the two other routes, IndentedText, which takes the pairs
 * one at a time, and appendPlaced, which writes straight into a string. stripMargin has its own
 * table and is also the yardstick for appendPlaced, whose output must equal indent followed by
 * stripMargin. The failure tests cover null arguments, a throwing print and a wrong number of
 * parts.
 */
#include "generator/util/templates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "case_names.h"
#include "runtime/failure.h"

namespace zareva::generator::util {
namespace ZAREVA_TEST_UNIT {

// Prints two lines, so that a test shows whether the second one gets the indentation.
class Fields final : public Printable {
 public:
  std::string print() const override { return "x: Int\ny: Int"; }
};

class Broken final : public Printable {
 public:
  std::string print() const override { throw std::runtime_error("cannot print"); }
};

// The call is held as a function because the cases differ in the number and types of their
// arguments. It runs inside the test body, so a throw there fails that one case.
struct IndentCase {
  const char* name;
  std::function<std::string()> fill;
  std::string expected;
};

class Indent : public testing::TestWithParam<IndentCase> {};

TEST_P(Indent, FillsTheTemplate) { EXPECT_EQ(GetParam().fill(), GetParam().expected); }

// The same text as Fields::print gives, so that a plain string and a Printable can be held to the
// same rules.
const std::string kFields = "x: Int\ny: Int";

// A column exists where the part ends in a margin character and blanks, or where the first part is
// blanks alone or empty. Later lines then get those blanks, without the margin, and their line
// ends become line feeds: after "  |  ", "a\n\nb" gives "a\n  \n  b", the empty line included.
// Without a column the inner line ends stay, as in "type a\r\nb {". White space at both ends of an
// argument goes in either case.
INSTANTIATE_TEST_SUITE_P(
    Placement, Indent,
    testing::Values(
        IndentCase{"AfterMarginAndBlanks", [] { return indent("L\n  |  ", kFields, "\n  |}"); },
                   "L\n  |  x: Int\n  y: Int\n  |}"},
        IndentCase{"SurroundingWhiteSpaceStripped",
                   [] { return indent("L\n  |  ", "\n  \nx: Int\ny: Int\n", "\n  |}"); },
                   "L\n  |  x: Int\n  y: Int\n  |}"},
        IndentCase{"EmptyInnerLineGetsTheBlanks", [] { return indent("  |  ", "a\n\nb", ""); },
                   "  |  a\n  \n  b"},
        IndentCase{"OpeningPlaceholderMakesLineFeeds", [] { return indent("", "a\r\nb\rc\n", "!"); },
                   "a\nb\nc!"},
        IndentCase{"OpeningBlanksIndentLaterLines", [] { return indent("    ", "a\nb", ""); },
                   "    a\n    b"},
        IndentCase{"BlanksAfterTheFirstPlaceholderDoNotIndent",
                   [] { return indent("", "a", "  ", "b\r\nc", ""); }, "a  b\r\nc"},
        IndentCase{"AfterTextInsertedAsItIs", [] { return indent("type ", "a\r\nb", " {"); },
                   "type a\r\nb {"},
        IndentCase{"MarginWithoutBlanksIndentsByNothing", [] { return indent("x\n|", "a\r\nb", ""); },
                   "x\n|a\nb"},
        IndentCase{"MarginThenOtherTextIsNoColumn", [] { return indent("|x  ", "a\nb", ""); },
                   "|x  a\nb"},
        IndentCase{"TabIsNoBlank", [] { return indent("|\t", "a\nb", ""); }, "|\ta\nb"},
        IndentCase{"EmptyArgument", [] { return indent("  |  ", "", "."); }, "  |  ."},
        IndentCase{"WhiteSpaceOnlyArgument", [] { return indent("  |  ", " \r\n\t ", "."); }, "  |  ."},
        IndentCase{"NoArguments", [] { return indent("a\n  |b"); }, "a\n  |b"},
        IndentCase{"PrintableByItsPrint", [] { return indent("  |  ", Fields(), ""); },
                   "  |  x: Int\n  y: Int"},
        IndentCase{"PrintablePointer",
                   [] {
                     // A named object, because the pointer passed to indent must stay valid during
                     // the call.
                     const Fields fields;
                     return indent("|", &fields, "");
                   },
                   "|x: Int\ny: Int"},
        IndentCase{"UnitIsNothing", [] { return indent("a", unit, "b"); }, "ab"},
        IndentCase{"Numbers",
                   [] {
                     // The two limits lie outside each other's type, so one common 64-bit type
                     // could not print both.
                     return indent("", -42, " ", std::numeric_limits<std::int64_t>::min(), " ",
                                   std::numeric_limits<std::uint64_t>::max(), "");
                   },
                   "-42 -9223372036854775808 18446744073709551615"},
        IndentCase{"Booleans", [] { return indent("", true, "/", false, ""); }, "true/false"},
        IndentCase{"TextKinds",
                   [] {
                     // The blanks around s must go even though no column is involved.
                     const std::string s = " s ";
                     const std::string_view v = "v";
                     const char* c = "c";
                     return indent("", s, "", v, "", c, "", std::string("t"), "");
                   },
                   "svct"},
        // U+3000, U+2028, U+1680 and the control U+001F are white space; U+00A0, U+2007,
        // U+202F and U+0085 are not.
        IndentCase{"UnicodeWhiteSpace",
                   [] { return indent("[", "\u3000\u2028\u1680\x1F\u00A0x\u2007\u202F\u0085\u2029\u205F", "]"); },
                   "[\u00A0x\u2007\u202F\u0085]"},
        IndentCase{"MalformedBytesKept", [] { return indent("[", " \xE3\x80 \xFF ", "]"); }, "[\xE3\x80 \xFF]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IndentFailures, NullArgumentsFail) {
  // Typed null pointers, so that the text and the Printable forms of an argument are each reached.
  const char* text = nullptr;
  const Printable* printable = nullptr;
  EXPECT_THROW(indent("a", text, "b"), runtime::NullReference);
  EXPECT_THROW(indent("a", printable, "b"), runtime::NullReference);
}

TEST(IndentFailures, PrintFailurePassesUnchanged) {
  EXPECT_THROW(indent("a", Broken(), "b"), std::runtime_error);
}

TEST(IndentFailures, PartsMustOutnumberArgumentsByOne) {
  // Two parts need exactly one argument between them, and none is given.
  const std::string_view parts[] = {"a", "b"};
  EXPECT_THROW(indentParts(parts, {}), runtime::InvalidArgument);
}

TEST(IndentedText, PairsAddedOneByOneAsIndentDoes) {
  IndentedText t;
  t.add("object ", "E").add(" {\n  |  ", "case A\ncase B");
  // finish adds the last part, which has no argument after it, and is called on the moved builder,
  // so t is not used again.
  EXPECT_EQ(std::move(t).finish("\n  |}"), indent("object ", "E", " {\n  |  ", "case A\ncase B", "\n  |}"));
}

// Only the first part may set a column with blanks alone.
TEST(IndentedText, FirstFlagCleared) {
  IndentedText t;
  // The first "  " indents b. The second is also blanks alone but is no longer the first part, so
  // d starts at the line's beginning.
  t.add("  ", "a\nb").add("  ", "c\nd");
  EXPECT_EQ(std::move(t).finish(""), "  a\n  b  c\nd");
}

struct MarginCase {
  const char* name;
  std::string text;
  std::string expected;
};

class StripMargin : public testing::TestWithParam<MarginCase> {};

TEST_P(StripMargin, RemovesMargins) { EXPECT_EQ(stripMargin(GetParam().text), GetParam().expected); }

// On each line, leading blanks and the first margin character go together, and a line without a
// margin keeps its blanks. CR LF, a lone CR and LF each start a new line and are kept as they are.
// Blanks here are ASCII only, controls included, so U+3000 before a margin makes it ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Lines, StripMargin,
    testing::Values(MarginCase{"Template", "L\n  |  x: Int\n  y: Int\n  |}", "L\n  x: Int\n  y: Int\n}"},
                    MarginCase{"EveryLineEnd", "  |a\r\n\t|b\r |c\n|d", "a\r\nb\rc\nd"},
                    MarginCase{"ControlsCountAsBlanks", "\x01\x1F|a", "a"},
                    MarginCase{"OnlyTheFirstMargin", " ||a|", "|a|"},
                    MarginCase{"TextBeforeTheMargin", " x|a\n", " x|a\n"},
                    MarginCase{"BlankLineEndsBeforeTheNext", "  \n|a", "  \na"},
                    MarginCase{"NonAsciiBlankIsText", "\u3000|a", "\u3000|a"},
                    MarginCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// With '#' as the margin, '|' is plain text and its line stays whole.
TEST(StripMargin, OtherMarginCharacter) { EXPECT_EQ(stripMargin("a\n  #b\n  |c", '#'), "a\nb\n  |c"); }

// A value placed in place ends as the template and the margin stripping leave it.
class Placed : public testing::TestWithParam<std::string> {};

// Margins inside the value count too. For "a\n  | b" in column 2, indent gives "L {\n  |  a\n    |
// b" and stripping leaves "L {\n  a\n b", so appendPlaced must also drop the blanks and margin of
// later lines.
TEST_P(Placed, AsTheStrippedTemplateHasIt) {
  const std::string& value = GetParam();
  // The column's two blanks are already in the text, as the 2 passed below only concerns the later
  // lines.
  std::string reindented = "L {\n  ";
  appendPlaced(reindented, value, 2);
  EXPECT_EQ(reindented, stripMargin(indent("L {\n  |  ", value, "")));
  std::string inserted = "L [[";
  // Without a column, later lines get no blanks and keep their line ends, but still lose their
  // margins.
  appendPlaced(inserted, value, std::nullopt);
  EXPECT_EQ(inserted, stripMargin(indent("L [[", value, "")));
}

// The last value separates the two ideas of white space: U+3000 and U+2028 are trimmed from the
// ends of the value, while the inner U+3000 keeps the margin after it from being stripped.
INSTANTIATE_TEST_SUITE_P(Values, Placed,
                         testing::Values("", "a", "  a,\n@b\nc  ", "a\r\nb\rc\n\nd", "a\n  | b\n\x01|c",
                                         "a\n   \n\t\nb", "\u3000a\n\u3000|b\u2028"),
                         test::printedName);

}  // namespace
}  // namespace zareva::generator::util
