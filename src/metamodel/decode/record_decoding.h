#pragma once
// The one record-decoding rule, written once over the record descriptors, and the generic
// decoders of every kind of field value it calls. Only the decoder's own sources include this;
// everyone else calls the decoders of record_decoders.h.
//
// A record node is a mapping or a null scalar (every field absent). The mapping's keys are read
// once each: a string key finds its field through the record's key table, built at compile time
// (a repeated key takes its later value, other keys are skipped). The fields found are then
// decoded in declared order, a missing field taking its absent value, the identifier the key
// handed down, a required one failing: the first failure in declared order ends the decoding,
// whatever the order of the document. Recursion follows the document's nesting, which the
// composer bounds; each level's frame stays small.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "metamodel/compact_entries.h"
#include "metamodel/decode/value_decoders.h"
#include "metamodel/records.h"
#include "yaml/codec.h"

namespace zareva::metamodel::decoding {

using detail::BodyBuilder;
using yaml::Node;

template <class T>
struct Tag {};

// Keyed records that also take a bare scalar for their one required field besides the key,
// and unique keys, whose slot list may stand alone.
template <class R>
inline constexpr bool kCompactForm = kScalarEntry<R> || std::is_same_v<R, UniqueKeyImpl>;

// --- the key table: document key to field, open addressing over a hash of the key ---
constexpr std::uint32_t keyHash(std::string_view key) {
  std::uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

template <Record R>
struct KeyTable {
  static constexpr std::size_t kSlots = std::bit_ceil(2 * productArity<R>());
  std::array<std::uint8_t, kSlots> fieldPlusOne{};  // 0: free

  constexpr KeyTable() {
    static_assert(productArity<R>() < 255);
    for (std::size_t f = 0; f < productArity<R>(); ++f) {
      std::size_t s = keyHash(R::kFields[f].key) & (kSlots - 1);
      while (fieldPlusOne[s] != 0) {
        // Two fields under one key could not both be read.
        if (R::kFields[fieldPlusOne[s] - 1].key == R::kFields[f].key) throw "repeated document key";
        s = (s + 1) & (kSlots - 1);
      }
      fieldPlusOne[s] = static_cast<std::uint8_t>(f + 1);
    }
  }

  // The field under `key`, or -1.
  int find(std::string_view key) const {
    for (std::size_t s = keyHash(key) & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
      const std::uint8_t f = fieldPlusOne[s];
      if (f == 0) return -1;
      if (R::kFields[f - 1].key == key) return f - 1;
    }
  }
};

template <Record R>
inline constexpr KeyTable<R> kKeyTable{};

// The values found in a mapping, by field in declared order; a repeated key keeps its later value.
class FoundFields {
 public:
  struct Found {
    std::uint16_t field;
    const Node* value;
  };

  void add(std::size_t field, const Node* value);
  std::size_t size() const { return size_; }
  const Found& operator[](std::size_t i) const { return data()[i]; }
  // The fields found, as bits.
  template <std::size_t W>
  std::array<std::uint64_t, W> bits() const {
    std::array<std::uint64_t, W> out{};
    for (std::size_t i = 0; i < size_; ++i)
      out[data()[i].field / 64] |= std::uint64_t{1} << (data()[i].field % 64);
    return out;
  }

 private:
  static constexpr std::size_t kInline = 12;
  Found* data() { return heap_.empty() ? inline_ : heap_.data(); }
  const Found* data() const { return heap_.empty() ? inline_ : heap_.data(); }

  Found inline_[kInline];
  std::vector<Found> heap_;  // once more fields are found than fit inline
  std::size_t size_ = 0;
};

[[noreturn]] void missingRequiredField(std::string_view key, std::string_view typeName,
                                       const Node& record);

template <Record R>
R decodeRecordNode(const Node& node, const std::string* idHint);
template <Record R>
R decodeKeyedValue(const Node& node, const std::string& key);

// --- single values ---
inline Text decodeAs(Tag<Text>, const Node& n) { return decodeText(n); }
inline Uri decodeAs(Tag<Uri>, const Node& n) { return decodeUri(n); }
inline ZarevaDateTime decodeAs(Tag<ZarevaDateTime>, const Node& n) { return decodeDateTime(n); }
inline Int decodeAs(Tag<Int>, const Node& n) { return decodeInteger(n); }
inline bool decodeAs(Tag<bool>, const Node& n) { return decodeBoolean(n); }
inline UriOrCurie decodeAs(Tag<UriOrCurie>, const Node& n) { return decodeUriOrCurie(n); }
inline LocalizedText decodeAs(Tag<LocalizedText>, const Node& n) { return decodeLocalizedText(n); }
inline ZarevaAny decodeAs(Tag<ZarevaAny>, const Node& n) { return decodeAny(n); }
template <class Kind>
Ref<Kind> decodeAs(Tag<Ref<Kind>>, const Node& n) {
  return decodeReference<Kind>(n);
}
template <MetamodelEnum E>
E decodeAs(Tag<E>, const Node& n) {
  return decodeEnum<E>(n);
}
// A record with no key handed down: a list element or an optional nested record.
template <Record R>
R decodeAs(Tag<R>, const Node& n) {
  return decodeRecordNode<R>(n, nullptr);
}

// --- optional values: a null-tagged node of any kind is absent ---
template <class T>
Opt<T> decodeAs(Tag<Opt<T>>, const Node& n) {
  if (isNullTagged(n)) return std::nullopt;
  return decodeAs(Tag<T>{}, n);
}
template <Record R>
Nested<R> decodeAs(Tag<Nested<R>>, const Node& n) {
  if (isNullTagged(n)) return nullptr;
  return std::make_shared<const R>(decodeRecordNode<R>(n, nullptr));
}

// --- lists: a sequence item by item, a null scalar empty, a lone scalar one element ---
template <class T>
List<T> decodeAs(Tag<List<T>>, const Node& n) {
  if (n.isSequence()) {
    std::vector<T> items;
    items.reserve(n.items().size());
    for (const auto& item : n.items()) items.push_back(decodeAs(Tag<T>{}, *item));
    return List<T>(std::move(items));
  }
  if (n.isScalar()) {
    if (isNullTagged(n)) return {};
    std::vector<T> one;
    one.push_back(decodeAs(Tag<T>{}, n));
    return List<T>(std::move(one));
  }
  yaml::decodeError("sequence or null value", n);
}

// --- keyed maps: entries in document order, a repeated key keeps its first place and takes
// the last record; every value is decoded, also one that a later entry replaces ---
template <Record R>
KeyedMap<R> decodeAs(Tag<KeyedMap<R>>, const Node& n) {
  if (n.isMapping()) {
    typename KeyedMap<R>::Builder entries(n.entries().size());
    for (const auto& [keyNode, valueNode] : n.entries()) {
      std::string key = decodeText(*keyNode);
      R record = decodeKeyedValue<R>(*valueNode, key);
      entries.insertOrAssign(std::move(key), std::move(record));
    }
    return std::move(entries).build();
  }
  if (isNullScalar(n)) return {};
  yaml::decodeError("map or null value", n);
}

// --- one field into the record being built; one instance per field type, reached through the
// record's table, so that a record's frame holds no code per field ---
using FieldDecoder = void (*)(BodyBuilder&, std::size_t field, const Node& value);

template <class T>
void decodeInto(BodyBuilder& b, std::size_t field, const Node& value) {
  b.make<T>(field, [&] { return decodeAs(Tag<T>{}, value); });
}

template <Record R>
inline constexpr auto kFieldDecoders = [] {
  std::array<FieldDecoder, productArity<R>()> out{};
  R::forEachFieldType([&]<class T, std::size_t I>() { out[I] = &decodeInto<T>; });
  return out;
}();

// --- the identifier from the key handed down ---
inline Text fromKey(Tag<Text>, const std::string& key) { return key; }
inline UriOrCurie fromKey(Tag<UriOrCurie>, const std::string& key) {
  return UriOrCurie::apply(key);
}

using KeyFromHint = void (*)(BodyBuilder&, const std::string& key);

// How the record's key field takes the key handed down; null when it has no key field.
template <Record R>
inline constexpr KeyFromHint kKeyFromHint = [] {
  KeyFromHint out = nullptr;
  R::forEachFieldType([&]<class T, std::size_t I>() {
    if constexpr (I == 0 && requires { fromKey(Tag<T>{}, std::string()); }) {
      if (R::kFields[0].flag == FieldFlag::Key)
        out = [](BodyBuilder& b, const std::string& key) { b.put<T>(0, fromKey(Tag<T>{}, key)); };
    }
  });
  return out;
}();

// The key and required fields, in declared order.
template <Record R>
inline constexpr auto kRequiredFields = [] {
  std::array<std::uint16_t, productArity<R>()> out{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < productArity<R>(); ++i)
    if (R::kFields[i].flag != FieldFlag::Optional) out[n++] = static_cast<std::uint16_t>(i);
  return std::pair{out, n};
}();

template <Record R>
void readKeys(const Node& mapping, FoundFields& found) {
  for (const auto& [key, value] : mapping.entries()) {
    if (!key->isStringScalar()) continue;
    const int field = kKeyTable<R>.find(key->text());
    if (field >= 0) found.add(static_cast<std::size_t>(field), value);
  }
}

// The fields found decoded in declared order, with the key and required fields that were not.
template <Record R>
R decodeFields(const FoundFields& found, const Node& record, const std::string* idHint) {
  constexpr std::size_t kNone = productArity<R>();
  const auto& [required, requiredCount] = kRequiredFields<R>;
  auto candidates = found.template bits<R::kWords>();
  if (idHint != nullptr && kKeyFromHint<R> != nullptr) candidates[0] |= 1;
  BodyBuilder b(R::layout(), candidates.data());
  std::size_t k = 0, r = 0;
  for (;;) {
    const std::size_t missing = r < requiredCount ? required[r] : kNone;
    if (k < found.size() && found[k].field <= missing) {
      const std::size_t field = found[k++].field;
      kFieldDecoders<R>[field](b, field, *found[k - 1].value);
      if (field == missing) ++r;
      continue;
    }
    if (r == requiredCount) break;
    if (required[r] == 0 && idHint != nullptr && kKeyFromHint<R> != nullptr)
      kKeyFromHint<R>(b, *idHint);
    else
      missingRequiredField(R::kFields[required[r]].key, R::kTypeName, record);
    ++r;
  }
  return R(detail::AdoptBody{}, std::move(b).finish());
}

template <Record R>
R decodeRecordNode(const Node& node, const std::string* idHint) {
  FoundFields found;
  if (node.isMapping())
    readKeys<R>(node, found);
  else if (!isNullScalar(node))
    yaml::decodeError("map or null value", node);
  return decodeFields<R>(found, node, idHint);
}

// A keyed-map value. Compact forms: a scalar is the required field (null and foreign-tagged
// scalars go to that field's decoder), a sequence is refused; a unique key's sequence is its
// slot list, the form in which keyed maps write unique keys back.
template <Record R>
R decodeKeyedValue(const Node& node, const std::string& key) {
  if constexpr (kCompactForm<R>) {
    static_assert(R::kFields[0].flag == FieldFlag::Key &&
                  R::kFields[1].flag == FieldFlag::Required);
    if (!node.isMapping()) {
      if (node.isScalar() || std::is_same_v<R, UniqueKeyImpl>) {
        const std::uint64_t both[R::kWords] = {3};
        BodyBuilder b(R::layout(), both);
        kKeyFromHint<R>(b, key);
        kFieldDecoders<R>[1](b, 1, node);
        return R(detail::AdoptBody{}, std::move(b).finish());
      }
      yaml::decodeError("map, string or null value", node);
    }
  }
  return decodeRecordNode<R>(node, &key);
}

// The rule is instantiated once per record type, spread over a few sources so that none of them
// grows too large to compile comfortably.
#define ZAREVA_RECORD_DECODER_INSTANCES(R)                                     \
  template R decodeRecordNode<R>(const Node& node, const std::string* idHint); \
  template R decodeKeyedValue<R>(const Node& node, const std::string& key);
#define ZAREVA_EXTERN_RECORD_DECODERS(R, FIELDS)                                      \
  extern template R decodeRecordNode<R>(const Node& node, const std::string* idHint); \
  extern template R decodeKeyedValue<R>(const Node& node, const std::string& key);

ZAREVA_RECORD_TYPES(ZAREVA_EXTERN_RECORD_DECODERS)

}  // namespace zareva::metamodel::decoding
