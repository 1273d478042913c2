/*
 * Maps a metamodel type to the kind of runtime value it stands for, and gives the subject forms
 * their text, hash and product view. runtimeTypeOf settles "float" by the type URI and looks up
 * other bases in a table. The names come from an array indexed by enumerator value, and hashes are
 * built from those names, so a renamed case also changes its hash.
 */
#include "schemaview/type_kinds.h"

#include <array>
#include <cstddef>
#include <utility>

#include "runtime/failure.h"
#include "runtime/hash.h"

namespace zareva::schemaview {
namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, 16> kRuntimeTypeNames = {
    "AnyType",     "BooleanType",       "DecimalType", "DoubleType",  "FloatType",  "IntegerType",
    "StringType",  "CurieType",         "DateTimeType", "DateType",   "LocalizedTextType",
    "NcNameType",  "TimeType",          "UnknownType", "UriOrCurieType", "UriType"};

// The metamodel's base names; "float" depends on the type URI as well.
constexpr std::array<std::pair<std::string_view, RuntimeType>, 13> kBases = {{
    {"Bool", RuntimeType::BooleanType},
    {"Decimal", RuntimeType::DecimalType},
    {"double", RuntimeType::DoubleType},
    {"int", RuntimeType::IntegerType},
    {"str", RuntimeType::StringType},
    {"Curie", RuntimeType::CurieType},
    {"XSDDateTime", RuntimeType::DateTimeType},
    {"XSDDate", RuntimeType::DateType},
    {"LocalizedText", RuntimeType::LocalizedTextType},
    {"NCName", RuntimeType::NcNameType},
    {"XSDTime", RuntimeType::TimeType},
    {"URIorCURIE", RuntimeType::UriOrCurieType},
    {"URI", RuntimeType::UriType},
}};

}  // namespace

// Compares declaration order: AnyType to StringType, values 0 to 6, are core. A case inserted
// before StringType becomes core as well.
bool isCoreType(RuntimeType type) { return type <= RuntimeType::StringType; }

std::string_view caseName(RuntimeType type) {
  // The enumerator value is the index, so a new case needs its name at the same position in the
  // array; UnknownType is 13 and reads the fourteenth name.
  return kRuntimeTypeNames[static_cast<std::size_t>(type)];
}

std::int32_t hashCode(RuntimeType type) { return runtime::textHash(caseName(type)); }

RuntimeType runtimeTypeOf(const metamodel::TypeDefinitionImpl& type) {
  const auto& base = type.base();
  if (!base) return RuntimeType::UnknownType;
  // Handled ahead of the table, which has no "float" entry, because the answer also needs the type
  // URI.
  if (*base == "float") {
    // The written text only: the expanded XML Schema double URI does not count.
    const auto& uri = type.typeUri();
    return uri && uri->original() == "xsd:double" ? RuntimeType::DoubleType : RuntimeType::FloatType;
  }
  // The match is case-sensitive: "Bool" is found, while "bool" runs through the table and ends as
  // UnknownType.
  for (const auto& [text, runtimeType] : kBases)
    if (*base == text) return runtimeType;
  return RuntimeType::UnknownType;
}

std::string_view SubjectType::productPrefix() const {
  switch (kind_) {
    case Kind::base: return "base";
    case Kind::uri: return "uri";
    case Kind::curie: return "curie";
    case Kind::uriOrCurie: return "uriOrCurie";
    case Kind::implicitPrefix: break;
  }
  return "implicitPrefix";
}

std::string SubjectType::toString() const {
  std::string out(productPrefix());
  if (kind_ == Kind::implicitPrefix) out += "(" + prefix_ + ")";
  return out;
}

std::int32_t SubjectType::hashCode() const {
  // These kinds have no elements, so the hash is that of the bare name, the same text toString
  // gives.
  if (kind_ != Kind::implicitPrefix) return runtime::textHash(productPrefix());
  return runtime::ProductHash(productPrefix()).mix(runtime::textHash(prefix_)).finish(1);
}

const std::string& SubjectType::productElement(std::int64_t n) const {
  // Only index 0 of an implicit prefix passes, in step with productArity. The reference points
  // into this object and lives no longer than it does.
  if (n != 0 || kind_ != Kind::implicitPrefix) throw runtime::IndexOutOfRange(std::to_string(n));
  return prefix_;
}

}  // namespace zareva::schemaview
