/*
 * Compares complete generated Scala files for classes, enums and type aliases with their expected
 * text. The records are filled by hand instead of being derived from a schema, so only the
 * templates are under test. Since whole strings are compared, trailing spaces and blank lines are
 * part of the expectation.
 */
#include "generator/scala/scala_templates.h"

#include <gtest/gtest.h>

namespace zareva::generator::scala {
namespace ZAREVA_TEST_UNIT {

// Prints as an empty string, so the empty lines left around it in the expected texts belong to the
// templates.
const ScalaDoc kNoDoc("", {}, {}, {}, {});

// Names the package p, so each record compared with it must use p too.
const std::string kHeader = "package p\n\n// GENERATED FROM ZAREVA\n\nimport zantrel.zareva.runtime.*\n";
const std::string kInferDoc =
    "  /** Fill in the slots that have an `equals_expression` with their computed values, and\n"
    "    * check that the values already present agree with what their expressions infer.\n"
    "    *\n"
    "    * @throws zantrel.zareva.runtime.InferenceException\n"
    "    *   if a slot's value contradicts the value inferred for it, or if an expression\n"
    "    *   references a slot that has no value\n"
    "    */\n";

// Empty parts leave their surroundings in place: a blank parameter line in EImpl, and two spaces
// after "abstract class E" where a class with parents has its extends clause.
TEST(ClassFile, AConcreteClassWithoutFieldsOrParentsKeepsItsBlankLines) {
  const ScalaClassInfo info("E", "EImpl", "p", {}, {}, {}, false, false, false, {}, kNoDoc);
  EXPECT_EQ(info.print(), kHeader +
                              "/** Base implementation of the [[E]] ZareVA class\n  * \n  * @inheritdoc\n  */\n"
                              "final case class EImpl(\n    \n) extends E {\n  \n"
                              "  override def infer(): EImpl =\n    this\n}\n\n"
                              "\nabstract class E  {\n  \n\n" +
                              kInferDoc + "  def infer(): E\n}\n");
}

// Of the fields a and b only b is listed as the class's own, so only b is declared; no
// implementation class is printed. The bar in "| a row" disappears both in the class doc and in
// the indented field doc.
TEST(ClassFile, AMixinIsATraitWithItsOwnMembersOnly) {
  const ScalaDoc doc("Line one\n| a row", {"From schema: urn:x"}, {}, {}, {});
  std::vector<ScalaField> fields{{"a", "String", std::nullopt, {}, CombineFunction::fallback(), 1, false, doc, "a"},
                                 {"b", "Int", std::nullopt, {}, CombineFunction::fallback(), 2, false, doc, "b"}};
  const ScalaClassInfo info("M", "MImpl", "p", fields, {"P", "Q"}, {"b"}, true, true, false, {}, doc);
  // Margin stripping reaches the lines of descriptions too.
  EXPECT_EQ(info.print(), kHeader +
                              "/** Line one\n a row\n  *\n  * @see\n  *   From schema: urn:x\n  */\n"
                              "trait M extends P, Q {\n"
                              "  /** Line one\n a row\n    *\n    * @see\n    *   From schema: urn:x\n    */\n"
                              "  def b: Int\n\n" +
                              kInferDoc + "  def infer(): M\n}\n");
}

// Only the sealed forms derive Stringify; the trait flag merely swaps the keyword.
TEST(EnumFile, DeclarationsBySealedAndTrait) {
  const auto declaration = [](bool sealed, bool trait) {
    const ScalaEnumInfo info{"E", "p", {}, sealed, trait, kNoDoc};
    // The fixed offset below works only because kNoDoc prints nothing. A real doc comment would
    // move the declaration further down.
    const std::string text = info.generate();
    const auto start = kHeader.size() + 2;  // after the empty line and the empty doc line
    return text.substr(start, text.find('\n', start) - start);
  };
  EXPECT_EQ(declaration(true, false), "sealed abstract class E derives Stringify");
  EXPECT_EQ(declaration(true, true), "sealed trait E derives Stringify");
  EXPECT_EQ(declaration(false, false), "abstract class E");
  EXPECT_EQ(declaration(false, true), "trait E");
  const ScalaEnumInfo empty{"E", "p", {}, true, false, kNoDoc};
  EXPECT_EQ(empty.generate(), kHeader + "\n\nsealed abstract class E derives Stringify\n\nobject E {\n  \n}\n");
}

// The line break between the header and the alias is there even though the doc contributes no
// characters.
TEST(TypeAliasFile, AnEmptyDocLeavesOneEmptyLine) {
  EXPECT_EQ(typeDef("p", "T", "String", kNoDoc), kHeader + "\ntype T = String\n");
}

}  // namespace
}  // namespace zareva::generator::scala
