/*
 * Checks the value types that records hold: references, free-form YAML values, date-times and
 * localized texts. Most tests pin down what counts as equal and that the hash follows the same
 * rule, since equal values must hash alike. Two helpers build the inputs, one from tag and text
 * pairs and one by composing and decoding a YAML document.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "runtime/any_value.h"
#include "runtime/failure.h"
#include "runtime/localized_text.h"
#include "runtime/reference.h"
#include "yaml/compose.h"
#include "yaml/value_codecs.h"

namespace zareva::runtime {
namespace ZAREVA_TEST_UNIT {

TEST(Reference, KindTakesNoPartInEqualityOrHash) {
  Reference<ref::ClassDefinition> cls("Person");
  Reference<ref::Element> element("Person");
  // The operands have different template arguments, so equality has to work across kinds; the name
  // alone decides, case included.
  EXPECT_TRUE(cls == element);
  EXPECT_EQ(cls.hashCode(), element.hashCode());
  EXPECT_FALSE(cls == Reference<ref::Element>("person"));
  EXPECT_EQ(cls.toString(), "Reference(Person)");
}

TEST(Reference, EmptyNameIsAName) {
  Reference<ref::SlotDefinition> empty("");
  EXPECT_EQ(empty.toString(), "Reference()");
  EXPECT_TRUE(empty == Reference<ref::TypeDefinition>(""));
  EXPECT_FALSE(empty == Reference<ref::TypeDefinition>(" "));
}

// Entry order is kept, which toString shows. A repeated tag would overwrite the earlier text, and
// an empty list makes the MultilingualText constructor throw.
LocalizedText multilingual(std::vector<std::pair<std::string, std::string>> entries) {
  MultilingualText::Texts texts;
  for (auto& [tag, text] : entries) texts.insertOrAssign(tag, text);
  return MultilingualText(std::move(texts));
}

// The result of compose is dereferenced unchecked, so the document must yield a node.
ZarevaAny anyOf(const char* document) { return yaml::anythingCodec().decode(*yaml::compose(document)); }

TEST(ZarevaAny, KeepsTheScalarsType) {
  EXPECT_EQ(anyOf("5").toString(), "5\n");
  // The string is written back in quotes, so it can't be read again as the number 5.
  EXPECT_EQ(anyOf("'5'").yaml(), "\"5\"\n");
  EXPECT_FALSE(anyOf("5") == anyOf("'5'"));
  EXPECT_EQ(anyOf("~").yaml(), "~\n");
}

TEST(ZarevaAny, MappingsCompareByTextSoOrderCounts) {
  // Flow and block style give the same text once written out, so only content and key order remain
  // to differ.
  EXPECT_TRUE(anyOf("{a: 1, b: [x, y]}") == anyOf("a: 1\nb:\n  - x\n  - y\n"));
  EXPECT_FALSE(anyOf("{a: 1, b: 2}") == anyOf("{b: 2, a: 1}"));
  EXPECT_EQ(anyOf("{a: 1}").hashCode(), anyOf("a: 1").hashCode());
}

// The text is not parsed, so month 13 is accepted, and "Z" and "+00:00" differ although they name
// the same instant.
TEST(ZarevaDateTime, HeldAsWrittenAndComparedByText) {
  ZarevaDateTime bad("2021-13-45T99:00:00Z");
  EXPECT_EQ(bad.text(), "2021-13-45T99:00:00Z");
  EXPECT_EQ(bad.toString(), "ZarevaDateTime(2021-13-45T99:00:00Z)");
  EXPECT_FALSE(ZarevaDateTime("2021-03-04T10:00:00Z") == ZarevaDateTime("2021-03-04T10:00:00+00:00"));
  EXPECT_TRUE(ZarevaDateTime("x") == ZarevaDateTime("x"));
}

TEST(ZarevaDateTime, NeverEqualsAnAnyValueWithTheSameText) {
  ZarevaAny any("x");
  ZarevaDateTime date("x");
  // Compared from both sides, so that neither operand's equality can ignore the other's type.
  EXPECT_FALSE(any == date);
  EXPECT_FALSE(date == any);
  EXPECT_NE(any.hashCode(), date.hashCode());
}

struct PlainCase {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string plain;
};

// gtest finds this by argument-dependent lookup, so it must stay in PlainCase's namespace. It
// writes the tags only, not the texts.
void PrintTo(const PlainCase& c, std::ostream* os) {
  for (const auto& [tag, text] : c.entries) *os << tag << " ";
}

class LocalizedPlain : public testing::TestWithParam<PlainCase> {};

// An exact "en" wins even if its text is empty. Otherwise the tag smallest in UTF-16 order is
// taken, wherever it stands: "en-GB" beats "en-US", "pt" beats the longer "pt-BR", and "EN" beats
// "fr" because capitals sort first.
TEST_P(LocalizedPlain, PicksEnElseSmallestTag) {
  EXPECT_EQ(multilingual(GetParam().entries).plain(), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, LocalizedPlain,
    testing::Values(PlainCase{{{"de", "Hallo"}, {"en", "Hello"}}, "Hello"},
                    PlainCase{{{"en", "Hello"}, {"de", "Hallo"}}, "Hello"},
                    PlainCase{{{"fr", "Salut"}, {"de", "Hallo"}}, "Hallo"},
                    PlainCase{{{"en-US", "color"}, {"en-GB", "colour"}}, "colour"},
                    PlainCase{{{"fr", "Salut"}, {"EN", "HELLO"}}, "HELLO"},
                    PlainCase{{{"pt-BR", "Oi"}, {"pt", "Ola"}}, "Ola"},
                    PlainCase{{{"de", "Hallo"}, {"en", ""}}, ""},
                    // By code point U+1F600 sorts after U+FF5E, by UTF-16 units before it.
                    PlainCase{{{"\xEF\xBD\x9E", "a"}, {"\xF0\x9F\x98\x80", "b"}}, "b"}),
    zareva::test::printedName);

TEST(LocalizedText, InLanguageIsAnExactMatch) {
  LocalizedText text = multilingual({{"en-US", "color"}, {"en-GB", "colour"}});
  EXPECT_EQ(text.inLanguage("en-GB"), "colour");
  EXPECT_EQ(text.inLanguage("en"), std::nullopt);
  EXPECT_EQ(text.inLanguage("en-gb"), std::nullopt);
  LocalizedText plain = PlainText("x");
  // Plain text carries no tag, so it answers for whatever language is asked.
  EXPECT_EQ(plain.inLanguage("no language at all"), "x");
  EXPECT_EQ(plain.plain(), "x");
}

TEST(LocalizedText, EqualityAndHashIgnoreEntryOrder) {
  LocalizedText a = multilingual({{"de", "a"}, {"en", "b"}});
  LocalizedText b = multilingual({{"en", "b"}, {"de", "a"}});
  EXPECT_TRUE(a == b);
  // The hash must not depend on position, or these two equal texts would land in different
  // buckets.
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_EQ(a.toString(), "MultilingualText(de -> a, en -> b)");
  EXPECT_EQ(b.toString(), "MultilingualText(en -> b, de -> a)");
  EXPECT_FALSE(a == multilingual({{"de", "a"}, {"en", "c"}}));
}

TEST(LocalizedText, PlainNeverEqualsMultilingual) {
  LocalizedText plain = PlainText("x");
  LocalizedText multi = multilingual({{"en", "x"}});
  EXPECT_FALSE(plain == multi);
  EXPECT_NE(plain.hashCode(), multi.hashCode());
  EXPECT_EQ(plain.toString(), "PlainText(x)");
}

TEST(LocalizedText, EmptyMultilingualTextIsRefused) {
  try {
    // Braces matter here: with parentheses this line would declare a function and construct
    // nothing.
    MultilingualText empty{MultilingualText::Texts()};
    FAIL() << "created an empty multilingual text";
  } catch (const InvalidArgument& e) {
    EXPECT_EQ(std::string(e.typeName()), "invalid argument");
    // Only the prefix is compared, so the rest of the message may change freely.
    EXPECT_TRUE(e.message()->starts_with("requirement failed: ")) << *e.message();
  }
}

}  // namespace
}  // namespace zareva::runtime
