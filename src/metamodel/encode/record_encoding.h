#pragma once
// The one record-encoding rule, written once over the record descriptors, and the writers of
// every kind of field value it calls. Only the encoder's own sources include this; everyone else
// calls the encoders of record_encoders.h.
//
// A record becomes a mapping: its identifier first unless the record is a keyed-map value (the
// entry's key carries it), then every other field in declared order under its document key. A
// key or required field is always written; an optional one only when it differs from its absent
// value (absent, empty list or map, false), so a present empty text or a present 0 is written.
// Each field's writer is chosen by its C++ type. Everything goes straight into a node stream:
// only the values that are YAML of their own (any-values) are composed into nodes. Recursion
// follows the record's nesting, which the decoder bounds; each level's frame stays small.
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "metamodel/compact_entries.h"
#include "metamodel/encode/record_encoders.h"
#include "metamodel/records.h"
#include "yaml/node.h"
#include "yaml/node_stream.h"
#include "yaml/resolve.h"
#include "yaml/value_codecs.h"

namespace zareva::metamodel::encoding {

using yaml::NodeStream;

// `inPlace`: fields the caller writes itself (record_encoders.h); a keyed-map value with none is
// written in its compact form where it has one.
template <Record R>
void encodeTo(NodeStream& out, const R& record, bool inMap, std::span<const FieldInPlace<R>> inPlace);

// --- single values ---
inline void writeString(NodeStream& out, std::string_view text) { out.scalar(text, yaml::tags::kStr); }
inline void writeValue(NodeStream& out, const Text& v) { writeString(out, v); }
inline void writeValue(NodeStream& out, const Uri& v) { writeString(out, v.original()); }
inline void writeValue(NodeStream& out, const UriOrCurie& v) { writeString(out, v.original()); }
inline void writeValue(NodeStream& out, const ZarevaDateTime& v) { writeString(out, v.text()); }
inline void writeValue(NodeStream& out, const LocalizedText& v) {
  if (const auto* plain = v.asPlainText()) {
    writeString(out, plain->text());
  } else {
    out.node(yaml::localizedTextCodec().encode(v));
  }
}
// The stored text composed again; a text that does not compose is the null scalar.
inline void writeValue(NodeStream& out, const ZarevaAny& v) { out.node(yaml::anythingCodec().encode(v)); }
// The decimal text, tagged as the core schema reads it back (int).
inline void writeValue(NodeStream& out, Int v) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  out.scalar(text, yaml::resolvePlainScalar(text));
}
// Only true flags are written.
inline void writeValue(NodeStream& out, bool) { out.scalar("true", yaml::tags::kBool); }
template <class Kind>
void writeValue(NodeStream& out, const Ref<Kind>& v) {
  writeString(out, v.name());
}
template <MetamodelEnum E>
void writeValue(NodeStream& out, E e) {
  writeString(out, documentText(e));
}
// A list element or an optional nested record: written whole, with its identifier.
template <Record R>
void writeValue(NodeStream& out, const R& r) {
  encodeTo<R>(out, r, false, {});
}

// --- optional values: asked for only when present ---
template <class T>
void writeValue(NodeStream& out, const Opt<T>& v) {
  if (!v) return out.node(yaml::AnythingCodec::nullScalar());
  writeValue(out, *v);
}
template <Record R>
void writeValue(NodeStream& out, const Nested<R>& v) {
  if (!v) return out.node(yaml::AnythingCodec::nullScalar());
  encodeTo<R>(out, *v, false, {});
}

// --- lists: always a sequence, element by element, also for one element or none ---
template <class T>
void writeValue(NodeStream& out, const List<T>& list) {
  out.beginSequence();
  for (const T& item : list) writeValue(out, item);
  out.endSequence();
}

// --- keyed maps: entries in the map's order, each keyed by its identifier as a string ---
template <Record R>
void writeValue(NodeStream& out, const KeyedMap<R>& map) {
  out.beginMapping();
  for (const auto& [key, record] : map) {
    writeString(out, key);
    encodeTo<R>(out, record, true, {});
  }
  out.endMapping();
}

// --- one field of a record; one instance per field type, reached through the record's table,
// so that a record's frame holds no code per field ---
template <Record R>
using FieldWriter = void (*)(NodeStream&, const R&, std::size_t field);

template <Record R, class T>
void writeField(NodeStream& out, const R& r, std::size_t field) {
  writeValue(out, r.template get<T>(field));
}

template <Record R>
inline constexpr auto kFieldWriters = [] {
  std::array<FieldWriter<R>, productArity<R>()> out{};
  R::forEachFieldType([&]<class T, std::size_t I>() { out[I] = &writeField<R, T>; });
  return out;
}();

using FieldMask = std::array<std::uint64_t, 2>;

// The fields of R whose flag is `flag`, one bit each.
template <Record R>
constexpr FieldMask fieldsFlagged(FieldFlag flag) {
  static_assert(R::kWords <= 2, "masks of two words");
  FieldMask mask{};
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].flag == flag) mask[i / 64] |= std::uint64_t{1} << (i % 64);
  return mask;
}

// The key of field i, as its document key reads in the core schema.
template <Record R>
FieldKey fieldKey(std::size_t i) {
  static const auto tags = [] {
    std::array<std::string_view, productArity<R>()> out;
    for (std::size_t f = 0; f < out.size(); ++f) out[f] = yaml::resolvePlainScalar(R::kFields[f].key);
    return out;
  }();
  return FieldKey{R::kFields[i].key, tags[i]};
}

// The record's mapping; `second`, when given, is the node already made for field 1. Only the
// written fields are visited: a record holds few of its many fields.
template <Record R>
void encodeFields(NodeStream& out, const R& r, bool inMap, const yaml::NodePtr* second,
                  std::span<const FieldInPlace<R>> inPlace) {
  static constexpr FieldMask kKeys = fieldsFlagged<R>(FieldFlag::Key);
  static constexpr FieldMask kRequired = fieldsFlagged<R>(FieldFlag::Required);
  FieldMask placed{};
  for (const FieldInPlace<R>& f : inPlace) {
    const auto i = static_cast<std::size_t>(f.field);
    placed[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  out.beginMapping();
  for (std::size_t w = 0; w < R::kWords; ++w) {
    const std::uint64_t held = r.body() ? detail::bitsOf(r.body())[w] : 0;
    std::uint64_t written = (held & ~kKeys[w]) | kRequired[w] | (inMap ? 0 : kKeys[w]) | placed[w];
    for (; written != 0; written &= written - 1) {
      const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(written));
      const FieldKey key = fieldKey<R>(i);
      if ((placed[w] >> (i % 64)) & 1U) {
        for (const FieldInPlace<R>& f : inPlace)
          if (static_cast<std::size_t>(f.field) == i) f.write(out, key);
        continue;
      }
      key.writeTo(out);
      if (i == 1 && second != nullptr)
        out.node(*second);
      else
        kFieldWriters<R>[i](out, r, i);
    }
  }
  out.endMapping();
}

// A keyed-map value: the record without its identifier; a scalar-entry record with nothing set
// besides its value is that value's node alone when it is a scalar. A unique key's slot list is
// a sequence, so a unique key is always a mapping.
template <Record R>
void encodeTo(NodeStream& out, const R& r, bool inMap, std::span<const FieldInPlace<R>> inPlace) {
  if constexpr (kScalarEntry<R>) {
    if (inMap && inPlace.empty()) {
      static_assert(R::kFields[0].flag == FieldFlag::Key &&
                    R::kFields[1].flag == FieldFlag::Required);
      bool othersSet = false;
      for (std::size_t i = 2; i < productArity<R>(); ++i) othersSet = othersSet || r.has(i);
      using Value = FieldType<R, 1>;
      if constexpr (std::is_same_v<Value, ZarevaAny>) {
        const yaml::NodePtr value = yaml::anythingCodec().encode(r.template get<Value>(1));
        if (value->isScalar() && !othersSet) return out.node(value);
        return encodeFields<R>(out, r, true, &value, inPlace);
      } else {
        static_assert(std::is_same_v<Value, Text> || std::is_same_v<Value, Uri>, "always a scalar");
        if (!othersSet) return writeValue(out, r.template get<Value>(1));
      }
    }
  }
  encodeFields<R>(out, r, inMap, nullptr, inPlace);
}

// The rule is instantiated once per record type, spread over a few sources so that none of them
// grows too large to compile comfortably.
#define ZAREVA_RECORD_ENCODER_INSTANCES(R) \
  template void encodeTo<R>(NodeStream&, const R&, bool, std::span<const FieldInPlace<R>>);
#define ZAREVA_EXTERN_RECORD_ENCODERS(R, FIELDS) \
  extern template void encodeTo<R>(NodeStream&, const R&, bool, std::span<const FieldInPlace<R>>);

ZAREVA_RECORD_TYPES(ZAREVA_EXTERN_RECORD_ENCODERS)

}  // namespace zareva::metamodel::encoding
