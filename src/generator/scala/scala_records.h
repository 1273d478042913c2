#pragma once
// The model of a generated field: its merge function, its typing, the field itself with its
// three renderings, and the computed fields. Immutable values; the renderings check nothing (the
// builders give them texts that are ready to stand in code). Any thread.
//
//   ScalaField f{"title", "Option[String]", "None", {}, CombineFunction::option(CombineFunction::fallback()),
//                10000, false, doc};
//   f.generateCaseClassField();          // "title: Option[String] = None,"
//   f.generateCombiningFunctionPart();   // "title = combineOption(this.title, other.title, combineFallback)"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generator/scala/scala_doc.h"

namespace zareva::generator::scala {

class CombineFunction {
 public:
  enum class Kind { Fallback, Boolean, Seq, Map, Pattern, Range, Min, Max, Option };
  static CombineFunction fallback() { return CombineFunction(Kind::Fallback); }
  static CombineFunction boolean() { return CombineFunction(Kind::Boolean); }
  static CombineFunction seq() { return CombineFunction(Kind::Seq); }
  static CombineFunction map() { return CombineFunction(Kind::Map); }
  static CombineFunction of(Kind kind) { return CombineFunction(kind); }
  static CombineFunction option(const CombineFunction& inner) {
    return CombineFunction(Kind::Option, std::make_shared<const CombineFunction>(inner));
  }

  Kind kind() const { return kind_; }
  // "combineFallback", "combineOption(combineRange)", ...
  std::string toString() const;
  // The merge call of field `f`: "combineSeq(this.f, other.f)".
  std::string generate(std::string_view field, std::string_view left, std::string_view right) const;

  friend bool operator==(const CombineFunction& a, const CombineFunction& b) {
    return a.kind_ == b.kind_ && (a.inner_ == b.inner_ || (a.inner_ && b.inner_ && *a.inner_ == *b.inner_));
  }

 private:
  explicit CombineFunction(Kind kind, std::shared_ptr<const CombineFunction> inner = nullptr)
      : kind_(kind), inner_(std::move(inner)) {}
  Kind kind_;
  std::shared_ptr<const CombineFunction> inner_;
};

struct TypedDefault {
  std::string scalaType;
  std::optional<std::string> defaultValue;
  std::vector<std::string> annotations;
  CombineFunction combineFunction;
  friend bool operator==(const TypedDefault&, const TypedDefault&) = default;
};

struct ScalaField {
  std::string name;
  std::string scalaType;
  std::optional<std::string> defaultValue;
  std::vector<std::string> annotations;
  CombineFunction combineFunction;
  std::int32_t rank;
  bool inherited;
  ScalaDoc doc;
  // The slot's own name, for messages only.
  std::string schemaSlotName;

  // The case class parameter: the annotations on lines of their own, then "name: Type = d,".
  std::string generateCaseClassField() const;
  // The doc comment, then "def name: Type".
  std::string generateInterfaceField() const;
  // "name = <merge call>".
  std::string generateCombiningFunctionPart() const;
};

struct InferredField {
  std::string name;
  std::string schemaSlotName;
  bool optional;
  std::string expression;
  // name = inferRequired("slot", name, expression), or inferOptional.
  std::string assignment() const;
  friend bool operator==(const InferredField&, const InferredField&) = default;
};

}  // namespace zareva::generator::scala
