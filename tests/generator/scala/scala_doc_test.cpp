/*
 * Checks the doc comment that ScalaDoc::apply collects from the metadata of a schema element and
 * print() writes as Scala source. The cases feed class definitions through both steps and compare
 * the whole text, so blank lines, indentation and the order of sections all count. The last test
 * skips apply and builds records directly, which shows what print() does without the schema
 * section.
 */
#include "generator/scala/scala_doc.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "runtime/failure.h"

namespace zareva::generator::scala {
namespace ZAREVA_TEST_UNIT {

using namespace metamodel;
using runtime::PlainText;

struct DocCase {
  std::string name;
  ClassDefinitionImpl::Values element;
  std::string printed;
};

const runtime::BasicPrefixResolver& resolver() {
  static const runtime::BasicPrefixResolver r = [] {
    runtime::BasicPrefixResolver out("urn:people");
    out.add("ex", "https://example.org/");
    return out;
  }();
  return r;
}

LocalizedText germanOnly() {
  runtime::MultilingualText::Texts texts;
  texts.insertOrAssign("de", "eine Person");
  return runtime::MultilingualText(std::move(texts));
}

// Part of the expected text in each case, even for an element without metadata, since apply is
// given the schema id.
const std::string kFromSchema = "  * @see\n  *   From schema: urn:people\n";

class DocComment : public testing::TestWithParam<DocCase> {};

TEST_P(DocComment, PrintsTheMetadataInItsOrder) {
  const ScalaDoc doc = ScalaDoc::apply(ClassDefinitionImpl(GetParam().element), "urn:people", {}, resolver());
  EXPECT_EQ(doc.print(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DocComment,
    testing::Values(
        DocCase{"nothing", {.name = "c"}, "/** \n  *\n" + kFromSchema + "  */\n"},
        DocCase{"aliases and a note",
                {.name = "c",
                 .description = PlainText("a person"),
                 .aliases = List<Text>{"human", "individual"},
                 .notes = List<Text>{"keep short"}},
                "/** A person\n  *\n  * @see\n  *   Aliases: human, individual\n" + kFromSchema +
                    "  * @note\n  *   Keep short\n  */\n"},
        DocCase{"only the first letter, and only a lower-case one, changes",
                {.name = "c", .description = PlainText("\u00e9clair"), .todos = List<Text>{"1st", "fix it"}},
                "/** \u00c9clair\n  *\n" + kFromSchema + "  * @todo\n  *   1st\n  * @todo\n  *   Fix it\n  */\n"},
        DocCase{"another language only",
                {.name = "c", .description = germanOnly()},
                "/** \n  *\n" + kFromSchema + "  */\n"},
        DocCase{"see also, notes then comments, examples with both parts",
                {.name = "c",
                 .comments = List<Text>{"c1"},
                 .examples = List<ExampleImpl>{ExampleImpl({.value = "v"}), ExampleImpl({.valueDescription = "d"}),
                                               ExampleImpl({.value = "42", .valueDescription = "the answer"})},
                 .notes = List<Text>{"n1", "n2"},
                 .seeAlso = List<UriOrCurie>{UriOrCurie::apply("ex:page"), UriOrCurie::apply("https://x.org/a"),
                                             UriOrCurie::apply("no colon")}},
                "/** \n  *\n  * @see\n  *   https://example.org/page\n  * @see\n  *   https://x.org/a\n  * @see\n"
                "  *   no colon\n" +
                    kFromSchema +
                    "  * @note\n  *   N1\n  * @note\n  *   N2\n  * @note\n  *   C1\n  * @example\n"
                    "  *   `42`: the answer\n  */\n"},
        // Scala comments nest: a text must neither close the comment nor open another one, and
        // U+001A would end the source.
        DocCase{"comment marks",
                {.name = "c",
                 .description = PlainText("ends */ here\nand /* there\n | a row\x1a"),
                 .aliases = List<Text>{"*/"}},
                "/** Ends *&#47; here\nand /&#42; there\n | a row&#26;\n  *\n  * @see\n  *   Aliases: *&#47;\n" +
                    kFromSchema + "  */\n"}),
    test::namedBy([](const DocCase& c) { return c.name; }));

// The element is built outside the try block, so the failure must come from apply, where the
// prefix is resolved, and not from creating the CURIE.
TEST(DocComment, AnUndeclaredPrefixInSeeAlsoFails) {
  const ClassDefinitionImpl element({.name = "c", .seeAlso = List<UriOrCurie>{UriOrCurie::apply("nope:x")}});
  try {
    ScalaDoc::apply(element, "urn:people", {}, resolver());
    FAIL() << "no failure";
  } catch (const runtime::Failure& e) {
    EXPECT_EQ(*e.message(), "Unknown prefix 'nope' for CURIE 'nope:x' in schema 'urn:people'");
  }
}

// Without sections the separating star line is left out as well, and without a text nothing is
// printed at all. Templates can thus be given an empty record to leave out the comment.
TEST(DocComment, RecordsBuiltDirectlyMayPrintNothingOrTwoLines) {
  EXPECT_EQ(ScalaDoc("", {}, {}, {}, {}).print(), "");
  EXPECT_EQ(ScalaDoc("Text", {}, {}, {}, {}).print(), "/** Text\n  */\n");
}

}  // namespace
}  // namespace zareva::generator::scala
