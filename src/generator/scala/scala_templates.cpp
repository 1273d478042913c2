/*
 * Fills in Scala source text from finished class, enumeration, alias and prefix records. A class
 * file is the header, then the case class unless the class is abstract, then the trait or abstract
 * class, all appended to one string in that order. The case class is placed piece by piece with
 * explicit indents, while the other bodies are written with `|` margins that a `stripMargin` call
 * removes. Fields render themselves, and a callback that returns an empty string leaves its field
 * out of the joined list.
 */
#include "generator/scala/scala_templates.h"

#include <algorithm>

#include "generator/util/scala_names.h"

namespace zareva::generator::scala {

using util::scalaStringLiteral;
namespace {

using util::indent;
using util::stripMargin;

constexpr std::string_view kSlotCombiningAddress = "https://w3id.org/zareva/docs/derived-schemas#slot-combining";

// An item that renders as empty leaves neither a line nor a separator: "a", "" and "b" joined with
// ",\n" give "a,\nb". Callers rely on this to filter fields.
template <class T, class F>
std::string joinLines(const std::vector<T>& items, std::string_view separator, F&& render) {
  std::string out;
  for (const T& item : items) {
    std::string line = render(item);
    if (line.empty()) continue;
    if (!out.empty()) out += separator;
    out += line;
  }
  return out;
}

// Shared by class and alias files only. The enumeration and prefixes templates spell out their own
// package and marker lines, so a change here has to be repeated there.
std::string header(std::string_view packageName) {
  return "package " + std::string(packageName) + "\n\n// GENERATED FROM ZAREVA\n\nimport zantrel.zareva.runtime.*\n";
}

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string mergeMethod(const ScalaClassInfo& c, std::string_view which, std::string_view method,
                        const std::string& assignments) {
  return indent(
      "/** Unfolded slot combining procedure `for metaslot in metaslots` from the ZareVA documentation. This variant\n"
      "  |  * merges ",
      which, "\n  |  * @see\n  |  *   ", kSlotCombiningAddress,
      "\n  |  * @param combineRange\n"
      "  |  *   Injected range combination function to resolve a circular dependency between metamodel and\n"
      "  |  *   schema view\n  |  */\n  |def ",
      method, "(other: ", c.implName,
      ", combineRange: (Reference[Element], Reference[Element]) => Reference[Element]): ", c.implName,
      " =\n  |  copy(\n  |    ", assignments, "\n  |  )");
}

// `combineInherited` names only the inherited fields in its `copy` call, and Scala's `copy` keeps
// the current value of each parameter it is not given. A field that is not inherited therefore
// keeps the value of `this`.
std::string mergeMethods(const ScalaClassInfo& c) {
  const auto all = joinLines(c.fields, ",\n", [](const ScalaField& f) { return f.generateCombiningFunctionPart(); });
  const auto inherited = joinLines(c.fields, ",\n", [](const ScalaField& f) {
    return f.inherited ? f.generateCombiningFunctionPart() : std::string();
  });
  return stripMargin(mergeMethod(c, "ALL SlotDefinition slots.", "combineWith", all) + "\n\n" +
                     mergeMethod(c, "INHERITED SlotDefinition slots only.", "combineInherited", inherited));
}

// The case class, filled in place: it holds every field, so it is most of the file.
void appendImplementation(std::string& out, const ScalaClassInfo& c) {
  // The trim further down searches the whole of `out`, which already holds the file header. `head`
  // is the floor it may not cut below, even if nothing is found and `npos + 1` wraps to 0.
  const std::size_t head = out.size();
  out += "/** Base implementation of the [[";
  util::appendPlaced(out, c.name, std::nullopt);
  out += "]] ZareVA class\n  * \n  * @inheritdoc\n  */\nfinal case class ";
  util::appendPlaced(out, c.implName, std::nullopt);
  out += "(\n    ";
  std::string params;
  for (const ScalaField& f : c.fields) {
    // Only a line break goes between parameters, because each field's text brings its own comma.
    // Scala accepts the last one before a closing parenthesis on a new line.
    if (!params.empty()) params += '\n';
    f.appendCaseClassField(params);
  }
  util::appendPlaced(out, params, 4);
  out += "\n) extends ";
  util::appendPlaced(out, c.name, std::nullopt);
  // The head is trimmed; only an empty name leaves a blank to trim.
  out.resize(std::max(head, out.find_last_not_of(kBlanks) + 1));
  out += " {\n  ";
  // The merge methods arrive with their margins already stripped. The 2 matches the blanks just
  // written, as the 4 does for the parameters and the inference.
  util::appendPlaced(out, c.isSlotDefinition ? mergeMethods(c) : "", 2);
  out += "\n  override def infer(): ";
  util::appendPlaced(out, c.implName, std::nullopt);
  out += " =\n    ";
  // Without inferred fields `infer` returns the object itself. The separator carries two blanks
  // since `joinLines` does not indent: assignments a and b give "copy(\n  a,\n  b\n)".
  std::string inference = "this";
  if (!c.inferredFields.empty()) {
    inference = "copy(\n  " +
                joinLines(c.inferredFields, ",\n  ", [](const InferredField& f) { return f.assignment(); }) + "\n)";
  }
  util::appendPlaced(out, inference, 4);
  out += "\n}\n\n";
}

std::string base(const ScalaClassInfo& c) {
  std::string parents;
  for (const auto& parent : c.parents) parents += (parents.empty() ? "extends " : ", ") + parent;
  // The case class lists every field, but only those in `ownFieldNames` are declared here.
  const auto members = joinLines(c.fields, "\n", [&](const ScalaField& f) {
    return c.ownFieldNames.contains(f.name) ? f.generateInterfaceField() : std::string();
  });
  return stripMargin(indent(
      "", c.doc, "\n  |", c.isTrait ? "trait" : "abstract class", " ", c.name, " ", parents, " {\n  |  ", members,
      "\n  |\n"
      "  |  /** Fill in the slots that have an `equals_expression` with their computed values, and\n"
      "  |    * check that the values already present agree with what their expressions infer.\n"
      "  |    *\n"
      "  |    * @throws zantrel.zareva.runtime.InferenceException\n"
      "  |    *   if a slot's value contradicts the value inferred for it, or if an expression\n"
      "  |    *   references a slot that has no value\n"
      "  |    */\n"
      "  |  def infer(): ",
      c.name, "\n  |}\n"));
}

}  // namespace

std::string ScalaClassInfo::print() const {
  std::string out;
  printTo(out);
  return out;
}

void ScalaClassInfo::printTo(std::string& out) const {
  out += header(packageName);
  if (!isAbstract) appendImplementation(out, *this);
  out += base(*this);
}

std::string ScalaEnumCase::generateCase() const {
  std::string out = doc.print();
  // The text may hold characters that are special in Scala, so it is written as an escaped
  // literal.
  if (name != text) out += "@named(" + scalaStringLiteral(text) + ") ";
  return out + "case object " + name + " extends " + enumName;
}

std::string ScalaEnumInfo::generate() const {
  // `isSealed` adds both the keyword and the derives clause: a sealed trait named ColorEnum gives
  // "sealed trait ColorEnum derives Stringify".
  const std::string declaration = std::string(isSealed ? "sealed " : "") + (isTrait ? "trait" : "abstract class") +
                                  " " + name + (isSealed ? " derives Stringify" : "");
  std::string caseBlock;
  for (const auto& c : cases) caseBlock += (caseBlock.empty() ? "" : "\n") + c.generateCase();
  return stripMargin(
      indent("package ", packageName,
             "\n    |\n    |// GENERATED FROM ZAREVA\n    |\n    |import zantrel.zareva.runtime.*\n    |\n    |", doc,
             "\n    |", declaration, "\n    |\n    |object ", name, " {\n    |  ", caseBlock, "\n    |}\n"));
}

std::string typeDef(std::string_view packageName, std::string_view name, std::string_view type, const ScalaDoc& doc) {
  return stripMargin(header(packageName) + doc.print() + "\ntype " + std::string(name) + " = " + std::string(type) +
                     "\n");
}

std::string prefixesFile(std::string_view packageName, std::string_view entries) {
  return stripMargin(indent("package ", packageName,
                            "\n  |\n  |// GENERATED FROM ZAREVA\n  |\n"
                            "  |/** Prefixes emitted from the `emit_prefixes` schema slot.\n  |  */\n"
                            "  |object Prefixes {\n  |  val map: Map[String, String] = Map(\n  |    ",
                            entries, "\n  |  )\n  |}\n"));
}

}  // namespace zareva::generator::scala
