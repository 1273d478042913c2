#pragma once
// The five metamodel enumerations. Each case has a name (its text form) and a document text
// (upper case with underscores); the two map onto each other exactly, case-sensitively.
//
//   caseName(PvFormulaOptions::FhirCoding);               // "FhirCoding"
//   fromDocumentText<PvFormulaOptions>("FHIR_CODING");    // PvFormulaOptions::FhirCoding
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/failure.h"
#include "runtime/hash.h"

namespace zareva::metamodel {

struct EnumCase {
  std::string_view name;
  std::string_view text;
};

template <class E>
struct EnumTraits;

#define ZAREVA_ENUM_TRAITS(E, TypeName, ...)                                    \
  template <>                                                                   \
  struct EnumTraits<E> {                                                        \
    static constexpr std::string_view kTypeName = TypeName;                     \
    static constexpr std::array kCases = std::to_array<EnumCase>(__VA_ARGS__);  \
  };

enum class AliasPredicateEnum { ExactSynonym, RelatedSynonym, BroadSynonym, NarrowSynonym };
ZAREVA_ENUM_TRAITS(AliasPredicateEnum, "AliasPredicateEnum",
                   {{"ExactSynonym", "EXACT_SYNONYM"},
                    {"RelatedSynonym", "RELATED_SYNONYM"},
                    {"BroadSynonym", "BROAD_SYNONYM"},
                    {"NarrowSynonym", "NARROW_SYNONYM"}})

enum class ObligationLevelEnum { Required, Recommended, Optional, Example, Discouraged };
ZAREVA_ENUM_TRAITS(ObligationLevelEnum, "ObligationLevelEnum",
                   {{"Required", "REQUIRED"},
                    {"Recommended", "RECOMMENDED"},
                    {"Optional", "OPTIONAL"},
                    {"Example", "EXAMPLE"},
                    {"Discouraged", "DISCOURAGED"}})

enum class PresenceEnum { Uncommitted, Present, Absent };
ZAREVA_ENUM_TRAITS(PresenceEnum, "PresenceEnum",
                   {{"Uncommitted", "UNCOMMITTED"}, {"Present", "PRESENT"}, {"Absent", "ABSENT"}})

enum class PvFormulaOptions { Code, Curie, Uri, FhirCoding, Label };
ZAREVA_ENUM_TRAITS(PvFormulaOptions, "PvFormulaOptions",
                   {{"Code", "CODE"},
                    {"Curie", "CURIE"},
                    {"Uri", "URI"},
                    {"FhirCoding", "FHIR_CODING"},
                    {"Label", "LABEL"}})

enum class RelationalRoleEnum { Subject, Object, Predicate, Node, OtherRole };
ZAREVA_ENUM_TRAITS(RelationalRoleEnum, "RelationalRoleEnum",
                   {{"Subject", "SUBJECT"},
                    {"Object", "OBJECT"},
                    {"Predicate", "PREDICATE"},
                    {"Node", "NODE"},
                    {"OtherRole", "OTHER_ROLE"}})

#undef ZAREVA_ENUM_TRAITS

template <class E>
concept MetamodelEnum = requires { EnumTraits<E>::kCases; };

template <MetamodelEnum E>
constexpr std::string_view caseName(E e) {
  return EnumTraits<E>::kCases[static_cast<std::size_t>(e)].name;
}
template <MetamodelEnum E>
constexpr std::string_view documentText(E e) {
  return EnumTraits<E>::kCases[static_cast<std::size_t>(e)].text;
}
// Only the exact document texts map to cases: no names, aliases or other spellings.
template <MetamodelEnum E>
constexpr std::optional<E> fromDocumentText(std::string_view text) {
  const auto& cases = EnumTraits<E>::kCases;
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (cases[i].text == text) return static_cast<E>(i);
  return std::nullopt;
}
// The text hash of the case name.
template <MetamodelEnum E>
std::int32_t enumHash(E e) {
  return runtime::textHash(caseName(e));
}

// A case has no fields: positional access fails for every index, with the index as message.
template <MetamodelEnum E>
constexpr std::size_t productArity(E) {
  return 0;
}
template <MetamodelEnum E>
[[noreturn]] void productElement(E, std::int64_t n) {
  throw runtime::IndexOutOfRange(std::to_string(n));
}

}  // namespace zareva::metamodel
