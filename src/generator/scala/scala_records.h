#pragma once
// The model of a generated field: its merge function, its typing, the field itself with its
// three renderings, and the computed fields. Immutable values; the renderings check nothing (the
// builders give them texts that are ready to stand in code). Any thread.
//
//   ScalaField f{"title", "Option[String]", "None", {}, CombineFunction::option(CombineFunction::fallback()),
//                10000, false, doc};
//   f.generateCaseClassField();          // "title: Option[String] = None,"
//   f.generateCombiningFunctionPart();   // "title = combineOption(this.title, other.title, combineFallback)"
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/scala/scala_doc.h"

namespace zareva::generator::scala {

// The annotations of a field, in order: a key annotation, a naming annotation and that of the
// field's typing make at most three. Kept in place, as views of texts that outlive the field
// (literals, or those of the generation's `NameCache`), since every field of every class has
// some. A fifth fails with InvalidArgument.
class Annotations {
 public:
  Annotations() = default;
  Annotations(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) push_back(text);
  }

  void push_back(std::string_view text);
  const std::string_view* begin() const { return texts_.data(); }
  const std::string_view* end() const { return texts_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const Annotations& a, const Annotations& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  std::array<std::string_view, 4> texts_{};
  std::size_t size_ = 0;
};

class CombineFunction {
 public:
  enum class Kind { Fallback, Boolean, Seq, Map, Pattern, Range, Min, Max, Option };
  static CombineFunction fallback() { return CombineFunction(Kind::Fallback); }
  static CombineFunction boolean() { return CombineFunction(Kind::Boolean); }
  static CombineFunction seq() { return CombineFunction(Kind::Seq); }
  static CombineFunction map() { return CombineFunction(Kind::Map); }
  static CombineFunction of(Kind kind) { return CombineFunction(kind); }
  // The options around a case without fields are shared values, made once.
  static CombineFunction option(const CombineFunction& inner);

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
  Annotations annotations;
  CombineFunction combineFunction;
  friend bool operator==(const TypedDefault&, const TypedDefault&) = default;
};

struct ScalaField {
  std::string name;
  std::string scalaType;
  std::optional<std::string> defaultValue;
  Annotations annotations;
  CombineFunction combineFunction;
  std::int32_t rank;
  bool inherited;
  ScalaDoc doc;
  // The slot's own name, for messages only.
  std::string schemaSlotName;

  // The case class parameter: the annotations on lines of their own, then "name: Type = d,".
  std::string generateCaseClassField() const;
  void appendCaseClassField(std::string& out) const;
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
