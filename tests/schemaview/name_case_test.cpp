/*
 * Pins down how names are turned into PascalCase or camelCase and how they are escaped, using
 * tables of UTF-8 input and expected text. The first two tests take casing and escaping apart, and
 * the last chains them, escaping first, so that the underscores put in by escaping become the word
 * breaks that casing removes. Empty text separates the two steps: casing returns it unchanged,
 * escaping throws.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "schemaview/name_case.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

// One input with both results: pascal for a true flag, camel for false. They differ at most in the
// first character's case.
struct Cased {
  const char* input;
  const char* pascal;
  const char* camel;
};

// A leading run of capitals folds up to the capital that starts the next word: HTMLParser gives
// Html plus Parser, and NAMEx gives Nam plus Ex. A later run stays, as in aBC. In "_private" the
// empty piece before the underscore counts as the first word, so even camelCase capitalises the P.
TEST(Case, CamelOrPascalCase) {
  const Cased rows[] = {
      {"person_name", "PersonName", "personName"},
      {"my_slot-name", "MySlotName", "mySlotName"},
      {"Hello World", "HelloWorld", "helloWorld"},
      {"SNAKE_CASE", "SnakeCase", "snakeCase"},
      {"_private", "Private", "Private"},
      {"a__b", "AB", "aB"},
      {"2nd_place", "2ndPlace", "2ndPlace"},
      {"personName", "PersonName", "personName"},
      {"aBC", "ABC", "aBC"},
      {"HTMLParser", "HtmlParser", "htmlParser"},
      {"XMLSchemaType", "XmlSchemaType", "xmlSchemaType"},
      {"URL", "Url", "url"},
      {"ID2", "Id2", "id2"},
      {"ABc", "ABc", "aBc"},
      {"NAMEx", "NamEx", "namEx"},
      {"A", "A", "a"},
      {"___", "", ""},
      {"", "", ""},
      {"a.b", "A.b", "a.b"},
      {"XML_reader", "XmlReader", "xmlReader"},
      {"a\tb", "A\tb", "a\tb"},  // a tab is no separator
      // Simple one-to-one mappings from ICU, whatever the host locale.
      {"\xC3\x89" "COLE_normale", "\xC3\x89" "coleNormale", "\xC3\xA9" "coleNormale"},
      {"\xCE\xA3\xCE\x91\xCE\xA3", "\xCE\xA3\xCE\xB1\xCF\x83", "\xCF\x83\xCE\xB1\xCF\x83"},
      {"\xC3\x9F" "a_b", "\xC3\x9F" "aB", "\xC3\x9F" "aB"},  // no "SS"
      // Outside the BMP each half of a surrogate pair has no case: nothing is folded, and the
      // pair still separates a run of capitals.
      {"\xF0\x90\x90\x80" "bc", "\xF0\x90\x90\x80" "bc", "\xF0\x90\x90\x80" "bc"},  // Deseret capital
      {"x_\xF0\x9D\x90\x80" "B", "X\xF0\x9D\x90\x80" "b", "x\xF0\x9D\x90\x80" "b"},
      {"AB\xF0\x9F\x98\x80" "CD", "Ab\xF0\x9F\x98\x80" "CD", "ab\xF0\x9F\x98\x80" "CD"},
      {"\xF0\x9F\x98\x80_a", "\xF0\x9F\x98\x80" "A", "\xF0\x9F\x98\x80" "A"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Case::camelOrPascalCase(row.input, true), row.pascal) << row.input;
    EXPECT_EQ(Case::camelOrPascalCase(row.input, false), row.camel) << row.input;
  }
}

TEST(Case, Escaped) {
  const std::pair<const char*, const char*> rows[] = {
      {"my class", "my_class"},
      {"9lives", "_9lives"},
      {"a.b", "a_b"},
      {"\xC3\xA9", "_"},
      {"_", "_"},
      {"Gr\xC3\xB6\xC3\x9F" "e", "Gr__e"},
      {"a\xF0\x9F\x98\x80" "b", "a__b"},  // two code units, two underscores
      {"\xF0\x9F\x98\x80", "__"},
      {"\xFF", "_"},  // a malformed byte is one replacement character
  };
  for (const auto& [input, expected] : rows) EXPECT_EQ(Case::escaped(input), expected) << input;
  // The message and the exception type are checked by separate calls.
  EXPECT_EQ(fixtures::failureMessage([] { Case::escaped(""); }), "head of empty String");
  EXPECT_THROW(Case::escaped(""), runtime::NoSuchElement);
}

TEST(Case, EscapingThenCasingMakesIdentifiers) {
  // "2nd class" is escaped to "_2nd_class", whose leading underscore then vanishes in casing, so
  // the result starts with a digit again.
  const std::pair<const char*, const char*> rows[] = {
      {"2nd class", "2ndClass"},
      {"Gr\xC3\xB6\xC3\x9F" "e", "GrE"},
      {"my class", "MyClass"},
      {"my-enum", "MyEnum"},
  };
  for (const auto& [input, expected] : rows)
    EXPECT_EQ(Case::camelOrPascalCase(Case::escaped(input), true), expected) << input;
}

}  // namespace
}  // namespace zareva::schemaview
