#pragma once
// The one record-encoding rule, written once over the record descriptors, and the writers of
// every kind of field value it calls. Only the encoder's own sources include this; everyone else
// calls the encoders of record_encoders.h.
//
// A record becomes a mapping: its identifier first unless the record is a keyed-map value (the
// entry's key carries it), then every other field in declared order under its document key. A
// key or required field is always written; an optional one only when it differs from its absent
// value (absent, empty list or map, false), so a present empty text or a present 0 is written.
// Each field's writer is chosen by its C++ type. Recursion follows the record's nesting, which
// the decoder bounds; each level's frame stays small.
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "metamodel/compact_entries.h"
#include "metamodel/records.h"
#include "yaml/node.h"
#include "yaml/value_codecs.h"

namespace zareva::metamodel::encoding {

using yaml::Node;
using yaml::NodePtr;

// The shared nodes: immutable, made on first use.
const NodePtr& trueScalar();
// A key node: the text with the tag the core schema resolves it to.
NodePtr keyNode(std::string_view key);

template <Record R>
NodePtr encodeRecordNode(const R& record, bool inMap);
template <Record R>
NodePtr encodeKeyedValue(const R& record);

// --- single values ---
NodePtr stringScalar(std::string text);
inline NodePtr encodeAs(const Text& v) { return stringScalar(v); }
inline NodePtr encodeAs(const Uri& v) { return stringScalar(v.original()); }
inline NodePtr encodeAs(const UriOrCurie& v) { return yaml::uriOrCurieCodec().encode(v); }
inline NodePtr encodeAs(const ZarevaDateTime& v) { return stringScalar(v.text()); }
inline NodePtr encodeAs(const LocalizedText& v) { return yaml::localizedTextCodec().encode(v); }
// The stored text composed again; a text that does not compose is the null scalar.
inline NodePtr encodeAs(const ZarevaAny& v) { return yaml::anythingCodec().encode(v); }
// The decimal text, tagged as the core schema reads it back (int).
NodePtr encodeAs(Int v);
// Only true flags are written.
inline NodePtr encodeAs(bool) { return trueScalar(); }
template <class Kind>
NodePtr encodeAs(const Ref<Kind>& v) {
  return stringScalar(v.name());
}
template <MetamodelEnum E>
NodePtr encodeAs(E e) {
  return stringScalar(std::string(documentText(e)));
}
// A list element or an optional nested record: written whole, with its identifier.
template <Record R>
NodePtr encodeAs(const R& r) {
  return encodeRecordNode<R>(r, false);
}

// --- optional values: asked for only when present ---
template <class T>
NodePtr encodeAs(const Opt<T>& v) {
  if (!v) return yaml::AnythingCodec::nullScalar();
  return encodeAs(*v);
}
template <Record R>
NodePtr encodeAs(const Nested<R>& v) {
  if (!v) return yaml::AnythingCodec::nullScalar();
  return encodeRecordNode<R>(*v, false);
}

// --- lists: always a sequence, element by element, also for one element or none ---
template <class T>
NodePtr encodeAs(const List<T>& list) {
  std::vector<NodePtr> items;
  items.reserve(list.size());
  for (const T& item : list) items.push_back(encodeAs(item));
  return Node::sequence(std::move(items));
}

// --- keyed maps: entries in the map's order, each keyed by its identifier as a string ---
template <Record R>
NodePtr encodeAs(const KeyedMap<R>& map) {
  std::vector<yaml::Entry> entries;
  entries.reserve(map.size());
  for (const auto& [key, record] : map)
    entries.emplace_back(stringScalar(key), encodeKeyedValue<R>(record));
  return Node::mapping(std::move(entries));
}

// --- one field of a record; one instance per field type, reached through the record's table,
// so that a record's frame holds no code per field ---
template <Record R>
using FieldEncoder = NodePtr (*)(const R&, std::size_t field);

template <Record R, class T>
NodePtr encodeField(const R& r, std::size_t field) {
  return encodeAs(r.template get<T>(field));
}

template <Record R>
inline constexpr auto kFieldEncoders = [] {
  std::array<FieldEncoder<R>, productArity<R>()> out{};
  R::forEachFieldType([&]<class T, std::size_t I>() { out[I] = &encodeField<R, T>; });
  return out;
}();

// The key nodes of a record type's fields, by field.
template <Record R>
const std::array<NodePtr, productArity<R>()>& keyNodes() {
  static const auto nodes = [] {
    std::array<NodePtr, productArity<R>()> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = keyNode(R::kFields[i].key);
    return out;
  }();
  return nodes;
}

// Whether field i is written: the identifier unless the key of a keyed-map entry carries it, a
// required field always, any other when it holds more than its absent value.
template <Record R>
bool isWritten(const R& r, std::size_t i, bool inMap) {
  const FieldFlag flag = R::kFields[i].flag;
  if (flag == FieldFlag::Key) return !inMap;
  return flag == FieldFlag::Required || r.has(i);
}

// The record's mapping; `second`, when given, is the node already made for field 1.
template <Record R>
NodePtr encodeFields(const R& r, bool inMap, NodePtr second) {
  const auto written = [&](std::size_t i) { return isWritten(r, i, inMap); };
  std::size_t count = 0;
  for (std::size_t i = 0; i < productArity<R>(); ++i) count += written(i) ? 1 : 0;
  const auto& keys = keyNodes<R>();
  std::vector<yaml::Entry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < productArity<R>(); ++i) {
    if (!written(i)) continue;
    if (i == 1 && second)
      entries.emplace_back(keys[i], std::move(second));
    else
      entries.emplace_back(keys[i], kFieldEncoders<R>[i](r, i));
  }
  return Node::mapping(std::move(entries));
}

template <Record R>
NodePtr encodeRecordNode(const R& r, bool inMap) {
  return encodeFields<R>(r, inMap, nullptr);
}

// A keyed-map value: the record without its identifier; a scalar-entry record with nothing set
// besides its value is that value's node alone when it is a scalar. A unique key's slot list is
// a sequence, so a unique key is always a mapping.
template <Record R>
NodePtr encodeKeyedValue(const R& r) {
  if constexpr (kScalarEntry<R>) {
    static_assert(R::kFields[0].flag == FieldFlag::Key &&
                  R::kFields[1].flag == FieldFlag::Required);
    NodePtr value = kFieldEncoders<R>[1](r, 1);
    bool othersSet = false;
    for (std::size_t i = 2; i < productArity<R>(); ++i) othersSet = othersSet || r.has(i);
    if (value->isScalar() && !othersSet) return value;
    return encodeFields<R>(r, true, std::move(value));
  }
  return encodeFields<R>(r, true, nullptr);
}

// The rule is instantiated once per record type, spread over a few sources so that none of them
// grows too large to compile comfortably.
#define ZAREVA_RECORD_ENCODER_INSTANCES(R)                          \
  template NodePtr encodeRecordNode<R>(const R& record, bool inMap); \
  template NodePtr encodeKeyedValue<R>(const R& record);
#define ZAREVA_EXTERN_RECORD_ENCODERS(R, FIELDS)                            \
  extern template NodePtr encodeRecordNode<R>(const R& record, bool inMap); \
  extern template NodePtr encodeKeyedValue<R>(const R& record);

ZAREVA_RECORD_TYPES(ZAREVA_EXTERN_RECORD_ENCODERS)

}  // namespace zareva::metamodel::encoding
