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
//
// Or straight into a node stream, without a node per scalar; a caller may write some fields
// itself, each at its place in declared order:
//
//   const FieldInPlace<SlotDefinitionImpl> uri[] = {{SlotDefinitionImpl::Id::slotUri,
//       [&](yaml::NodeStream& out, const FieldKey& key) { key.writeTo(out); encodeValue(out, u); }}};
//   encodeRecord(stream, slot, true, std::span(uri));
#include <functional>
#include <span>
#include <string_view>

#include "metamodel/records.h"
#include "yaml/node.h"
#include "yaml/node_stream.h"

namespace zareva::metamodel {

template <Record R>
yaml::NodePtr encodeRecord(const R& record, bool inMap = false);

// A mapping from each entry's key to its record written as a keyed-map value.
template <Record R>
yaml::NodePtr encodeKeyedMap(const KeyedMap<R>& map);

// The document key of a field, with the core-schema tag its text reads as.
struct FieldKey {
  std::string_view text;
  std::string_view tag;
  void writeTo(yaml::NodeStream& out) const { out.scalar(text, tag); }
};

// A field the caller writes in place of the record's own value, whatever the record holds there:
// `write` writes the key and a value, or nothing (the field is then left out).
template <Record R>
struct FieldInPlace {
  typename R::Id field;
  std::function<void(yaml::NodeStream& out, const FieldKey& key)> write;
};

// The pieces of encodeRecord's node, but with the fields of `inPlace` written by their writers; a
// keyed-map value with such fields is always a mapping.
template <Record R>
void encodeRecord(yaml::NodeStream& out, const R& record, bool inMap = false,
                  std::span<const FieldInPlace<R>> inPlace = {});

// Values as a record's field of their type is written.
void encodeValue(yaml::NodeStream& out, const runtime::Uri& value);
void encodeValue(yaml::NodeStream& out, const runtime::UriOrCurie& value);

}  // namespace zareva::metamodel
