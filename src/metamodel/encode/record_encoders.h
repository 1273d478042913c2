#pragma once
// The record encoders of schema documents: one rule over the record descriptors, instantiated
// for each of the 32 record types; what the decoders of decode/record_decoders.h read back.
//
// A record is written as a mapping of its set fields in declared order, under their document
// keys. Written as a keyed-map value (`inMap`), it leaves out its identifier, which the entry's
// key carries, and the six small records (prefixes, settings, alternative descriptions, local
// names, annotations, extensions) are then the bare scalar of their value when nothing else is
// set. Encoding never fails; an any-value whose text does not read as YAML is the null scalar.
//
//   yaml::NodePtr node = encodeRecord(slot);                  // "name" first
//   yaml::NodePtr map = encodeKeyedMap(schema.prefixes());    // {zareva: https://...}
#include "metamodel/records.h"
#include "yaml/node.h"

namespace zareva::metamodel {

template <Record R>
yaml::NodePtr encodeRecord(const R& record, bool inMap = false);

// A mapping from each entry's key to its record written as a keyed-map value.
template <Record R>
yaml::NodePtr encodeKeyedMap(const KeyedMap<R>& map);

}  // namespace zareva::metamodel
