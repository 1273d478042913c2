#include "generator/scala/scala_records.h"

#include "generator/util/scala_names.h"

namespace zareva::generator::scala {

using util::scalaStringLiteral;
namespace {

std::string_view caseName(CombineFunction::Kind kind) {
  using K = CombineFunction::Kind;
  switch (kind) {
    case K::Fallback: return "combineFallback";
    case K::Boolean: return "combineBoolean";
    case K::Seq: return "combineSeq";
    case K::Map: return "combineMap";
    case K::Pattern: return "combinePattern";
    case K::Range: return "combineRange";
    case K::Min: return "combineMin";
    case K::Max: return "combineMax";
    case K::Option: return "combineOption";
  }
  return "";
}

}  // namespace

std::string CombineFunction::toString() const {
  if (kind_ == Kind::Option) return "combineOption(" + inner_->toString() + ")";
  return std::string(caseName(kind_));
}

std::string CombineFunction::generate(std::string_view field, std::string_view left, std::string_view right) const {
  const std::string f(field);
  std::string args = std::string(left) + "." + f + ", " + std::string(right) + "." + f;
  if (kind_ == Kind::Option) return "combineOption(" + args + ", " + inner_->toString() + ")";
  return std::string(caseName(kind_)) + "(" + args + ")";
}

std::string ScalaField::generateCaseClassField() const {
  std::string out;
  for (const auto& annotation : annotations) out += annotation + "\n";
  out += name + ": " + scalaType;
  if (defaultValue) out += " = " + *defaultValue;
  return out + ",";
}

std::string ScalaField::generateInterfaceField() const { return doc.print() + "def " + name + ": " + scalaType; }

std::string ScalaField::generateCombiningFunctionPart() const {
  return name + " = " + combineFunction.generate(name, "this", "other");
}

std::string InferredField::assignment() const {
  return name + (optional ? " = inferOptional(" : " = inferRequired(") + scalaStringLiteral(schemaSlotName) + ", " +
         name + ", " + expression + ")";
}

}  // namespace zareva::generator::scala
