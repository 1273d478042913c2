#pragma once
// The model of the generated sources: the merge function of a field, its typing, the field
// itself with its three renderings, the computed fields, and the records of a class file and an
// enumeration file with their printers; `typeDef` and `prefixesFile` write the two small files.
// All are immutable values; the printers check nothing (the builders give them texts that are
// ready to stand in code). Any thread.
//
//   ScalaField f{"title", "Option[String]", "None", {}, CombineFunction::option(CombineFunction::fallback()),
//                10000, false, doc};
//   f.generateCaseClassField();          // "title: Option[String] = None,"
//   f.generateCombiningFunctionPart();   // "title = combineOption(this.title, other.title, combineFallback)"
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generator/scala/scala_doc.h"
#include "generator/util/templates.h"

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

struct ScalaClassInfo final : util::Printable {
  ScalaClassInfo(std::string name, std::string implName, std::string packageName, std::vector<ScalaField> fields,
                 std::vector<std::string> parents, std::set<std::string> ownFieldNames, bool isAbstract, bool isTrait,
                 bool isSlotDefinition, std::vector<InferredField> inferredFields, ScalaDoc doc)
      : name(std::move(name)),
        implName(std::move(implName)),
        packageName(std::move(packageName)),
        fields(std::move(fields)),
        parents(std::move(parents)),
        ownFieldNames(std::move(ownFieldNames)),
        isAbstract(isAbstract),
        isTrait(isTrait),
        isSlotDefinition(isSlotDefinition),
        inferredFields(std::move(inferredFields)),
        doc(std::move(doc)) {}

  std::string name;
  // The case class: the Pascal-case name with "Impl", quoted as a whole where it must be.
  std::string implName;
  std::string packageName;
  std::vector<ScalaField> fields;
  std::vector<std::string> parents;
  std::set<std::string> ownFieldNames;
  bool isAbstract;
  bool isTrait;
  bool isSlotDefinition;
  std::vector<InferredField> inferredFields;
  ScalaDoc doc;

  // The whole class file.
  std::string print() const override;
};

struct ScalaEnumCase {
  std::string text;
  std::string name;
  std::string enumName;
  ScalaDoc doc;
  // The doc comment, then "case object Name extends Enum", annotated with the text when the
  // name differs from it.
  std::string generateCase() const;
};

struct ScalaEnumInfo {
  std::string name;
  std::string packageName;
  std::vector<ScalaEnumCase> cases;
  bool isSealed;
  bool isTrait;
  ScalaDoc doc;
  // The whole enumeration file.
  std::string generate() const;
};

// A type-alias file: "type <name> = <type>" after the header and the doc comment.
std::string typeDef(std::string_view packageName, std::string_view name, std::string_view type, const ScalaDoc& doc);

// "Prefixes.scala" from its entry lines ("\"ex\" -> \"http://ex.org/\",\n" each).
std::string prefixesFile(std::string_view packageName, std::string_view entries);

}  // namespace zareva::generator::scala
