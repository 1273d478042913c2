#pragma once
// What the generators ask of a schema type: which kind of value its base implements
// (`RuntimeType`) and in which form its values name a resource (`SubjectType`). Both are plain
// immutable values, safe to share between threads.
//
//   runtimeTypeOf(TypeDefinitionImpl({.name = "n", .base = "int"}));   // RuntimeType::IntegerType
//   SubjectType::implicitPrefix("http://example.org/").toString();    // "implicitPrefix(http://example.org/)"
#include <cstdint>
#include <string>
#include <string_view>

#include "metamodel/records.h"

namespace zareva::schemaview {

// The first seven cases are the core types. Nothing depends on the order of the cases.
enum class RuntimeType {
  AnyType,
  BooleanType,
  DecimalType,
  DoubleType,
  FloatType,
  IntegerType,
  StringType,
  CurieType,
  DateTimeType,
  DateType,
  LocalizedTextType,
  NcNameType,
  TimeType,
  UnknownType,
  UriOrCurieType,
  UriType,
};

bool isCoreType(RuntimeType type);
// The case name, "IntegerType" say: the text form and the product prefix.
std::string_view caseName(RuntimeType type);
// The text hash of the case name.
std::int32_t hashCode(RuntimeType type);

// The kind that the type's own `base` names, by exact text; no base, or a text not known, is
// UnknownType. "float" is DoubleType only when the type's `type_uri` is written "xsd:double".
// Never AnyType: that kind is only for generators to use.
RuntimeType runtimeTypeOf(const metamodel::TypeDefinitionImpl& type);

class SubjectType {
 public:
  enum class Kind { base, uri, curie, uriOrCurie, implicitPrefix };

  static SubjectType base() { return SubjectType(Kind::base, {}); }
  static SubjectType uri() { return SubjectType(Kind::uri, {}); }
  static SubjectType curie() { return SubjectType(Kind::curie, {}); }
  static SubjectType uriOrCurie() { return SubjectType(Kind::uriOrCurie, {}); }
  // `ns` is the namespace text that the implicit prefix stands for, not the prefix name.
  static SubjectType implicitPrefix(std::string ns) {
    return SubjectType(Kind::implicitPrefix, std::move(ns));
  }

  Kind kind() const { return kind_; }
  // The namespace of an implicit prefix; empty for the other kinds.
  const std::string& prefix() const { return prefix_; }

  // "base", "uri", "curie", "uriOrCurie" or "implicitPrefix".
  std::string_view productPrefix() const;
  // The case name; "implicitPrefix(<namespace>)" for an implicit prefix.
  std::string toString() const;
  // The text hash of the case name; the product hash over name and namespace for an implicit
  // prefix.
  std::int32_t hashCode() const;
  // 1 for an implicit prefix (its namespace), else 0.
  std::int64_t productArity() const { return kind_ == Kind::implicitPrefix ? 1 : 0; }
  // The namespace for 0 of an implicit prefix; otherwise fails with IndexOutOfRange whose
  // message is n in decimal.
  const std::string& productElement(std::int64_t n) const;

  friend bool operator==(const SubjectType&, const SubjectType&) = default;

 private:
  SubjectType(Kind kind, std::string prefix) : kind_(kind), prefix_(std::move(prefix)) {}

  Kind kind_;
  std::string prefix_;
};

}  // namespace zareva::schemaview
