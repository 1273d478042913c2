#pragma once
// The record decoders of schema documents: one rule over the record descriptors, instantiated
// for each of the 32 record types, under the names the documents' records go by.
//
// A record reached through a keyed map gets the entry's key as `idHint`: it is the identifier
// unless the body names its own, and compact-form records (prefixes, settings, alternative
// descriptions, annotations, extensions, local names, unique keys) then also read a scalar as
// their one required field. Without `idHint` a record is read as a list element or a nested value.
// Every decoder returns the whole record or raises yaml::DecodeError at the first bad node in
// declared field order.
//
//   ClassDefinitionImpl person = decodeClassDefinition(*node, "Person");
//   KeyedMap<PrefixImpl> prefixes = decodeKeyedMap<PrefixImpl>(*prefixesNode);
#include <optional>
#include <string>

#include "metamodel/records.h"
#include "yaml/node.h"

namespace zareva::metamodel {

template <Record R>
R decodeRecord(const yaml::Node& node, const std::optional<std::string>& idHint = std::nullopt);

// A mapping of keys to record bodies, or a null scalar for the empty map.
template <Record R>
KeyedMap<R> decodeKeyedMap(const yaml::Node& node);

// A sequence of records, a null scalar for none; a lone mapping is refused.
template <Record R>
List<R> decodeRecordList(const yaml::Node& node);

using IdHint = std::optional<std::string>;

inline ClassDefinitionImpl decodeClassDefinition(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<ClassDefinitionImpl>(n, id);
}
inline SlotDefinitionImpl decodeSlotDefinition(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<SlotDefinitionImpl>(n, id);
}
inline TypeDefinitionImpl decodeTypeDefinition(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<TypeDefinitionImpl>(n, id);
}
inline SubsetDefinitionImpl decodeSubsetDefinition(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<SubsetDefinitionImpl>(n, id);
}
inline EnumDefinitionImpl decodeEnumDefinition(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<EnumDefinitionImpl>(n, id);
}
inline PermissibleValueImpl decodePermissibleValue(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<PermissibleValueImpl>(n, id);
}
inline TypeMappingImpl decodeTypeMapping(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<TypeMappingImpl>(n, id);
}
inline UniqueKeyImpl decodeUniqueKey(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<UniqueKeyImpl>(n, id);
}
inline LocalNameImpl decodeLocalName(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<LocalNameImpl>(n, id);
}
inline PrefixImpl decodePrefix(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<PrefixImpl>(n, id);
}
inline SettingImpl decodeSetting(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<SettingImpl>(n, id);
}
inline AltDescriptionImpl decodeAltDescription(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<AltDescriptionImpl>(n, id);
}
inline AnnotationImpl decodeAnnotation(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<AnnotationImpl>(n, id);
}
inline ExtensionImpl decodeExtension(const yaml::Node& n, const IdHint& id) {
  return decodeRecord<ExtensionImpl>(n, id);
}

inline AnonymousSlotExpressionImpl decodeAnonymousSlotExpression(const yaml::Node& n) {
  return decodeRecord<AnonymousSlotExpressionImpl>(n);
}
inline AnonymousClassExpressionImpl decodeAnonymousClassExpression(const yaml::Node& n) {
  return decodeRecord<AnonymousClassExpressionImpl>(n);
}
inline AnonymousTypeExpressionImpl decodeAnonymousTypeExpression(const yaml::Node& n) {
  return decodeRecord<AnonymousTypeExpressionImpl>(n);
}
inline AnonymousEnumExpressionImpl decodeAnonymousEnumExpression(const yaml::Node& n) {
  return decodeRecord<AnonymousEnumExpressionImpl>(n);
}
inline EnumExpressionImpl decodeEnumExpression(const yaml::Node& n) {
  return decodeRecord<EnumExpressionImpl>(n);
}
inline EnumBindingImpl decodeEnumBinding(const yaml::Node& n) {
  return decodeRecord<EnumBindingImpl>(n);
}
inline ArrayExpressionImpl decodeArrayExpression(const yaml::Node& n) {
  return decodeRecord<ArrayExpressionImpl>(n);
}
inline DimensionExpressionImpl decodeDimensionExpression(const yaml::Node& n) {
  return decodeRecord<DimensionExpressionImpl>(n);
}
inline ExampleImpl decodeExample(const yaml::Node& n) { return decodeRecord<ExampleImpl>(n); }
inline StructuredAliasImpl decodeStructuredAlias(const yaml::Node& n) {
  return decodeRecord<StructuredAliasImpl>(n);
}
inline PatternExpressionImpl decodePatternExpression(const yaml::Node& n) {
  return decodeRecord<PatternExpressionImpl>(n);
}
inline PathExpressionImpl decodePathExpression(const yaml::Node& n) {
  return decodeRecord<PathExpressionImpl>(n);
}
inline ExtraSlotsExpressionImpl decodeExtraSlotsExpression(const yaml::Node& n) {
  return decodeRecord<ExtraSlotsExpressionImpl>(n);
}
inline ClassRuleImpl decodeClassRule(const yaml::Node& n) { return decodeRecord<ClassRuleImpl>(n); }
inline MatchQueryImpl decodeMatchQuery(const yaml::Node& n) {
  return decodeRecord<MatchQueryImpl>(n);
}
inline ReachabilityQueryImpl decodeReachabilityQuery(const yaml::Node& n) {
  return decodeRecord<ReachabilityQueryImpl>(n);
}
inline UnitOfMeasureImpl decodeUnitOfMeasure(const yaml::Node& n) {
  return decodeRecord<UnitOfMeasureImpl>(n);
}

}  // namespace zareva::metamodel
