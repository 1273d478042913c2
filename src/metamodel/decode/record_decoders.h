#pragma once
// The record decoders of schema documents: one rule over the record descriptors, instantiated
// for each of the 32 record types.
//
// A record reached through a keyed map gets the entry's key as `idHint`: it is the identifier
// unless the body names its own, and compact-form records (prefixes, settings, alternative
// descriptions, annotations, extensions, local names, unique keys) then also read a scalar as
// their one required field. Without `idHint` a record is read as a list element or a nested value.
// Every decoder returns the whole record or raises yaml::DecodeError at the first bad node in
// declared field order.
//
//   ClassDefinitionImpl person = decodeRecord<ClassDefinitionImpl>(*node, "Person");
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

}  // namespace zareva::metamodel
