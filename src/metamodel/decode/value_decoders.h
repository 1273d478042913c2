#pragma once
// Decoders of single values in schema documents: each reads one node (the value under a key)
// and returns the value or raises yaml::DecodeError at that node. A node is text when it is a
// scalar tagged str, int, float or bool; its text is used exactly as the YAML reader gives it.
//
//   Int rank = decodeInteger(*node);       // "Expected 32-bit signed integer number value ..."
//   auto role = decodeEnum<RelationalRoleEnum>(*node);
#include <string>
#include <string_view>
#include <unordered_map>

#include "metamodel/enums.h"
#include "metamodel/value_types.h"
#include "runtime/never_destroyed.h"
#include "yaml/codec.h"
#include "yaml/node.h"

namespace zareva::metamodel {

// A scalar tagged str, int, float or bool.
bool isTextScalar(const yaml::Node& node);
// Any kind of node whose tag is the core-schema null tag.
bool isNullTagged(const yaml::Node& node);
bool isNullScalar(const yaml::Node& node);

Text decodeText(const yaml::Node& node);                    // "string value"
Uri decodeUri(const yaml::Node& node);                      // "string value"; text kept unchecked
ZarevaDateTime decodeDateTime(const yaml::Node& node);      // "string value"; not parsed
Int decodeInteger(const yaml::Node& node);                  // "32-bit signed integer number value"
bool decodeBoolean(const yaml::Node& node);                 // "boolean value"
UriOrCurie decodeUriOrCurie(const yaml::Node& node);        // "URI or CURIE string value"
LocalizedText decodeLocalizedText(const yaml::Node& node);  // the localized-text codec's messages
ZarevaAny decodeAny(const yaml::Node& node);                // never fails

template <class Kind>
Ref<Kind> decodeReference(const yaml::Node& node) {
  return Ref<Kind>(decodeText(node));
}

// The document names of one enumeration to its cases, built on first use and then shared.
template <MetamodelEnum E>
using EnumNameTable = std::unordered_map<std::string_view, E>;

template <MetamodelEnum E>
const EnumNameTable<E>& enumNameTable() {
  static const runtime::NeverDestroyed<EnumNameTable<E>> table([] {
    EnumNameTable<E> t;
    const auto& cases = EnumTraits<E>::kCases;
    for (std::size_t i = 0; i < cases.size(); ++i) t.emplace(cases[i].text, static_cast<E>(i));
    return t;
  }());
  return *table;
}

inline const EnumNameTable<AliasPredicateEnum>& aliasPredicateByName() {
  return enumNameTable<AliasPredicateEnum>();
}
inline const EnumNameTable<ObligationLevelEnum>& obligationLevelByName() {
  return enumNameTable<ObligationLevelEnum>();
}
inline const EnumNameTable<PvFormulaOptions>& pvFormulaByName() {
  return enumNameTable<PvFormulaOptions>();
}
inline const EnumNameTable<PresenceEnum>& presenceByName() { return enumNameTable<PresenceEnum>(); }
inline const EnumNameTable<RelationalRoleEnum>& relationalRoleByName() {
  return enumNameTable<RelationalRoleEnum>();
}

// A string scalar holding exactly one of the enumeration's document names; anything else fails
// with "enumeration string value".
template <MetamodelEnum E>
E decodeEnum(const yaml::Node& node) {
  if (node.isStringScalar()) {
    const auto& table = enumNameTable<E>();
    auto it = table.find(node.text());
    if (it != table.end()) return it->second;
  }
  yaml::decodeError("enumeration string value", node);
}

}  // namespace zareva::metamodel
