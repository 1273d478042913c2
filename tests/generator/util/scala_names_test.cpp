/*
 * Checks how texts from a schema are turned into pieces of Scala source. Literals and comments
 * escape the characters that would break them, whereas names are written plainly, put in
 * backquotes, or refused with a failure when backquotes cannot hold them. Type paths and packages
 * apply such rules to each part between dots, and file names are made from finished identifiers.
 * The tests compare refusals through failure(), which turns the exception into its message.
 */
#include "generator/util/scala_names.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "runtime/failure.h"

namespace zareva::generator::util {
namespace ZAREVA_TEST_UNIT {

// Catches only RuntimeFailure; another exception leaves the helper and fails the test. The
// fallback text equals none of the expected messages, so a refusal that does not happen shows up
// as a mismatch.
std::string failure(auto&& f) {
  try {
    f();
  } catch (const runtime::RuntimeFailure& e) {
    return *e.message();
  }
  return "<no failure>";
}

struct LiteralCase {
  std::string text;
  std::string literal;
};

class StringLiteral : public testing::TestWithParam<LiteralCase> {};

TEST_P(StringLiteral, EscapesWhatWouldEndOrBreakTheLiteral) {
  EXPECT_EQ(scalaStringLiteral(GetParam().text), GetParam().literal);
}

// A dollar sign stays because the result is a plain literal, not an interpolated one. The last
// case passes lengths explicitly, since its NUL would otherwise end the string early: 4 characters
// go in and 11 come out, as U+001A grows to six and two quotes are added.
INSTANTIATE_TEST_SUITE_P(Cases, StringLiteral,
                         testing::Values(LiteralCase{"", R"("")"}, LiteralCase{"plain text", R"("plain text")"},
                                         LiteralCase{"a\"b", R"("a\"b")"},
                                         // A backslash and n stay two characters, not a line feed.
                                         LiteralCase{R"(a\nb)", R"("a\\nb")"},
                                         LiteralCase{"l1\nl2\r\tx", R"("l1\nl2\r\tx")"},
                                         LiteralCase{"$x \u00e9 \x01", "\"$x \u00e9 \x01\""},
                                         // U+001A would end the source; a NUL may stand as it is.
                                         LiteralCase{std::string("a\x1a\0b", 4), std::string("\"a\\u001a\0b\"", 11)}),
                         test::namedBy([](const LiteralCase& c) { return c.literal; }));

struct IdentifierCase {
  std::string text;
  std::string written;  // empty: refused
};

class Identifier : public testing::TestWithParam<IdentifierCase> {};

// The message quotes the third argument, not the refused text, so each refused row expects the
// same wording.
TEST_P(Identifier, IsPlainOrBackquotedOrRefused) {
  const auto& [text, written] = GetParam();
  if (written.empty()) {
    EXPECT_EQ(failure([&] { scalaIdentifier(text, "field", "the slot"); }), "cannot name field 'the slot' in Scala");
  } else {
    EXPECT_EQ(scalaIdentifier(text, "field", "the slot"), written);
  }
}

// Letters beyond ASCII count as plain, and keywords are matched by case: forSome is quoted,
// forsome is not. Refused are the empty text and texts with a backquote, a line break or U+001A;
// other control characters such as NUL and U+007F are merely quoted.
INSTANTIATE_TEST_SUITE_P(Cases, Identifier,
                         testing::Values(IdentifierCase{"name", "name"}, IdentifierCase{"_x9", "_x9"},
                                         IdentifierCase{"\u00e9t\u00e9", "\u00e9t\u00e9"},
                                         IdentifierCase{"type", "`type`"}, IdentifierCase{"forSome", "`forSome`"},
                                         IdentifierCase{"forsome", "forsome"}, IdentifierCase{"private", "`private`"},
                                         IdentifierCase{"then", "`then`"}, IdentifierCase{"given", "`given`"},
                                         IdentifierCase{"true", "`true`"}, IdentifierCase{"1", "`1`"},
                                         IdentifierCase{"C++", "`C++`"}, IdentifierCase{"_", "`_`"},
                                         IdentifierCase{"a b", "`a b`"}, IdentifierCase{"macro", "`macro`"},
                                         // "a_: T" would read as the operator name "a_:".
                                         IdentifierCase{"a_", "`a_`"}, IdentifierCase{"a\\b", "`a\\b`"},
                                         IdentifierCase{"a\x7f", "`a\x7f`"},
                                         IdentifierCase{std::string("a\0b", 3), std::string("`a\0b`", 5)},
                                         IdentifierCase{"", ""}, IdentifierCase{"a`b", ""}, IdentifierCase{"a\nb", ""},
                                         IdentifierCase{"a\rb", ""}, IdentifierCase{"a\x1a", ""}),
                         test::namedBy([](const IdentifierCase& c) { return c.text + " " + c.written; }));

// The suffix has to go in before the quotes: 1st with Impl gives one name, `1stImpl`, while
// quoting first would leave Impl outside the backquotes. File names are stricter than identifiers,
// since a slash or a control character is refused even between backquotes.
TEST(Identifier, ImplIsAppendedBeforeQuotingAndFilesAreNamedWithoutBackquotes) {
  EXPECT_EQ(typeIdentifier("my class", "class"), "MyClass");
  EXPECT_EQ(typeIdentifier("1st", "class", "Impl"), "`1stImpl`");
  EXPECT_EQ(fileName("`1st`", "class", "1st"), "1st.scala");
  EXPECT_EQ(failure([] { fileName("`a/b`", "class", "a/b"); }), "cannot name class 'a/b' in Scala");
  EXPECT_EQ(failure([] { fileName("`a\x01`", "class", "a\x01"); }), "cannot name class 'a\x01' in Scala");
  EXPECT_EQ(slotName("my-slot"), "mySlot");
  EXPECT_EQ(slotName("type"), "`type`");
}

// The text is split at its dots and only the parts that need it are quoted, as in my.`type`.Thing.
// A leading, trailing or doubled dot leaves an empty part, which is refused, and so is the empty
// text.
TEST(TypePath, EverySegmentIsAnIdentifier) {
  EXPECT_EQ(typePath("java.time.LocalDate", "type", "t"), "java.time.LocalDate");
  EXPECT_EQ(typePath("my.type.Thing", "type", "t"), "my.`type`.Thing");
  EXPECT_EQ(typePath("my base", "type", "t"), "`my base`");
  for (const std::string bad : {"", "a..b", ".a", "a.", "a.b`c"}) {
    EXPECT_EQ(failure([&] { typePath(bad, "type", "t"); }), "cannot name type 't' in Scala") << bad;
  }
}

TEST(CommentText, NoTextOpensClosesOrEndsTheSource) {
  EXPECT_EQ(commentText("a */ b /* c"), "a *&#47; b /&#42; c");
  EXPECT_EQ(commentText("/*/"), "/&#42;/");
  EXPECT_EQ(commentText("**//"), "**&#47;/");
  EXPECT_EQ(commentText("2 * 3 / 4"), "2 * 3 / 4");
  EXPECT_EQ(commentText(std::string("a\x1a\0b\r", 5)), std::string("a&#26;\0b\r", 9));
}

// Unlike in a type path, nothing is quoted or trimmed here: my.type is refused because of its
// keyword, and a leading blank is enough to reject " my.model".
TEST(Package, MustBeDotSeparatedPlainIdentifiers) {
  for (const std::string ok : {"zantrel.zareva.metamodel", "a", "_a.b1"}) EXPECT_EQ(checkedPackage(ok), ok);
  for (const std::string bad : {"", " my.model", "a..b", "a.", "my.type", "my-model", "a;b", "a\nb"}) {
    EXPECT_EQ(failure([&] { checkedPackage(bad); }), "package '" + bad + "' is not a Scala package name") << bad;
  }
}

}  // namespace
}  // namespace zareva::generator::util
