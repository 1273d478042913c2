/*
 * Writes the small pieces of Scala text that make up a generated record: a case class parameter,
 * an interface member, one argument of the merging call and one inferred assignment. The parts of
 * a ScalaField are pasted in as they stand, so names, types and defaults must already be valid
 * Scala.
 */
#include "generator/scala/scala_records.h"

#include <array>

#include "generator/util/scala_names.h"
#include "runtime/failure.h"
#include "runtime/never_destroyed.h"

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

// The storage is a fixed array; one annotation too many throws instead of growing it.
void Annotations::push_back(std::string_view text) {
  if (size_ == texts_.size()) {
    throw runtime::InvalidArgument("requirement failed: a field has at most four annotations");
  }
  texts_[size_++] = text;
}

// Simple kinds carry no data, so one shared instance of each serves as inner function, built on
// first use. The array is indexed by kind and sized by Option, so Option must stay the last
// enumerator. A nested Option has an inner function of its own and is copied instead.
CombineFunction CombineFunction::option(const CombineFunction& inner) {
  using Inner = std::shared_ptr<const CombineFunction>;
  using Shared = std::array<Inner, static_cast<std::size_t>(Kind::Option)>;
  static const runtime::NeverDestroyed<Shared> shared([] {
    Shared out;
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = Inner(new CombineFunction(static_cast<Kind>(k)));
    return out;
  }());
  return CombineFunction(Kind::Option, inner.kind_ == Kind::Option ? std::make_shared<const CombineFunction>(inner)
                                                                   : (*shared)[static_cast<std::size_t>(inner.kind_)]);
}

std::string CombineFunction::toString() const {
  if (kind_ == Kind::Option) return "combineOption(" + inner_->toString() + ")";
  return std::string(caseName(kind_));
}

// Option takes its inner function as a third argument: for field tags and inner Seq the result is
// combineOption(this.tags, other.tags, combineSeq).
std::string CombineFunction::generate(std::string_view field, std::string_view left, std::string_view right) const {
  const std::string f(field);
  std::string args = std::string(left) + "." + f + ", " + std::string(right) + "." + f;
  if (kind_ == Kind::Option) return "combineOption(" + args + ", " + inner_->toString() + ")";
  return std::string(caseName(kind_)) + "(" + args + ")";
}

std::string ScalaField::generateCaseClassField() const {
  std::string out;
  appendCaseClassField(out);
  return out;
}

// Appends to out without clearing it. Each annotation takes a line above the field; the text ends
// in a comma with no line feed, which is left to the caller.
void ScalaField::appendCaseClassField(std::string& out) const {
  for (const auto& annotation : annotations) {
    out += annotation;
    out += '\n';
  }
  out += name;
  out += ": ";
  out += scalaType;
  if (defaultValue) {
    out += " = ";
    out += *defaultValue;
  }
  out += ',';
}

std::string ScalaField::generateInterfaceField() const { return doc.print() + "def " + name + ": " + scalaType; }

// Gives a named argument, such as tags = combineSeq(this.tags, other.tags).
std::string ScalaField::generateCombiningFunctionPart() const {
  return name + " = " + combineFunction.generate(name, "this", "other");
}

// The schema name goes in as a literal and the field's present value as the second argument:
// fullName = inferRequired("full_name", fullName, expression).
std::string InferredField::assignment() const {
  return name + (optional ? " = inferOptional(" : " = inferRequired(") + scalaStringLiteral(schemaSlotName) + ", " +
         name + ", " + expression + ")";
}

}  // namespace zareva::generator::scala
