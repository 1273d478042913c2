#pragma once
// The one record-decoding rule, written once over the record descriptors, and the generic
// decoders of every kind of field value it calls. Only the decoder's own sources include this;
// everyone else calls the named decoders of record_decoders.h.
//
// A record node is a mapping (its string keys looked up, each once, in declared field order) or
// a null scalar (every field absent); a missing field takes its absent value, the identifier the
// key handed down, a required field fails. The first failure in that order ends the decoding.
// Recursion follows the document's nesting, which the composer bounds.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "metamodel/decode/value_decoders.h"
#include "metamodel/records.h"
#include "yaml/codec.h"

namespace zareva::metamodel::decoding {

using yaml::Node;

template <class T>
struct Tag {};

// The type of field I of record R.
template <Record R, std::size_t I>
using FieldType =
    std::remove_cvref_t<decltype(std::declval<const R&>().*std::get<I>(R::fieldPointers()))>;

// Keyed records that also take a bare scalar for their one required field besides the key.
template <class R>
inline constexpr bool kCompactForm = false;
template <>
inline constexpr bool kCompactForm<AltDescriptionImpl> = true;
template <>
inline constexpr bool kCompactForm<LocalNameImpl> = true;
template <>
inline constexpr bool kCompactForm<PrefixImpl> = true;
template <>
inline constexpr bool kCompactForm<SettingImpl> = true;
template <>
inline constexpr bool kCompactForm<AnnotationImpl> = true;
template <>
inline constexpr bool kCompactForm<ExtensionImpl> = true;
template <>
inline constexpr bool kCompactForm<UniqueKeyImpl> = true;

// The fields of a record's mapping as getFields reads them (string-keyed entries, a repeated
// key taking its later value), held as views into the tree: no key is copied, and the few
// entries of a typical body are searched without hashing.
class FieldTable {
 public:
  explicit FieldTable(const Node& mapping);
  const Node* find(std::string_view key) const;

 private:
  static constexpr std::size_t kLinearEntries = 16;
  std::vector<std::pair<std::string_view, const Node*>> entries_;
  std::unordered_map<std::string_view, const Node*> index_;  // bodies with many entries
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
    typename KeyedMap<R>::Entries entries(n.entries().size());
    for (const auto& [keyNode, valueNode] : n.entries()) {
      std::string key = decodeText(*keyNode);
      auto record = std::make_shared<const R>(decodeKeyedValue<R>(*valueNode, key));
      entries.insertOrAssign(std::move(key), std::move(record));
    }
    return KeyedMap<R>(std::move(entries));
  }
  if (isNullScalar(n)) return {};
  yaml::decodeError("map or null value", n);
}

// Kept out of line: a record's field list expands to one call per field, and the frames of
// nested records stay small however deep the document nests.
template <class T>
[[gnu::noinline]] T decodePresent(const Node& value) {
  return decodeAs(Tag<T>{}, value);
}

// --- the identifier from the key handed down ---
inline Text fromKey(Tag<Text>, const std::string& key) { return key; }
inline UriOrCurie fromKey(Tag<UriOrCurie>, const std::string& key) {
  return UriOrCurie::apply(key);
}

// One field of a record: the value under its key, else its absent value, the key handed down,
// or the required-field failure at the record's node.
template <class T>
void decodeField(T& out, const FieldMeta& meta, std::string_view typeName, const FieldTable* fields,
                 const Node& record, const std::string* idHint) {
  if (const Node* value = fields ? fields->find(meta.key) : nullptr) {
    out = decodePresent<T>(*value);
    return;
  }
  if (meta.flag == FieldFlag::Optional) return;  // the record was made with absent values
  if constexpr (requires { fromKey(Tag<T>{}, *idHint); }) {
    if (meta.flag == FieldFlag::Key && idHint) {
      out = fromKey(Tag<T>{}, *idHint);
      return;
    }
  }
  missingRequiredField(meta.key, typeName, record);
}

// A stand-in for a field until it is decoded: absent, empty, false, or an empty text. Not
// throwing where it cannot, so that making the record needs no unwinding code per field.
template <class T>
T blank() noexcept(std::is_nothrow_default_constructible_v<T>) {
  if constexpr (std::is_default_constructible_v<T>)
    return T{};
  else if constexpr (std::is_same_v<T, UriOrCurie>)
    return Uri(std::string());
  else
    return T(std::string());
}

// The record is made with stand-ins, then its fields are decoded one by one in declared order;
// a failure leaves nothing but that one record to release.
template <Record R>
R decodeFields(const FieldTable* fields, const Node& record, const std::string* idHint) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    R r{blank<FieldType<R, I>>()...};
    constexpr auto pointers = R::fieldPointers();
    (decodeField(r.*std::get<I>(pointers), R::kFields[I], R::kTypeName, fields, record, idHint),
     ...);
    return r;
  }
  (std::make_index_sequence<productArity<R>()>{});
}

template <Record R>
R decodeRecordNode(const Node& node, const std::string* idHint) {
  if (node.isMapping()) {
    const FieldTable fields(node);
    return decodeFields<R>(&fields, node, idHint);
  }
  if (isNullScalar(node)) return decodeFields<R>(nullptr, node, idHint);
  yaml::decodeError("map or null value", node);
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
      if (node.isScalar() || std::is_same_v<R, UniqueKeyImpl>)
        return R{fromKey(Tag<FieldType<R, 0>>{}, key), decodePresent<FieldType<R, 1>>(node)};
      yaml::decodeError("map, string or null value", node);
    }
  }
  return decodeRecordNode<R>(node, &key);
}

// The record types, for instantiating the rule once per type. The instantiations are spread
// over a few sources so that none of them grows too large to compile comfortably.
#define ZAREVA_DECODED_RECORDS(X) \
  X(AltDescriptionImpl)           \
  X(AnnotationImpl)               \
  X(AnonymousClassExpressionImpl) \
  X(AnonymousEnumExpressionImpl)  \
  X(AnonymousSlotExpressionImpl)  \
  X(AnonymousTypeExpressionImpl)  \
  X(ArrayExpressionImpl)          \
  X(ClassDefinitionImpl)          \
  X(ClassRuleImpl)                \
  X(DimensionExpressionImpl)      \
  X(EnumBindingImpl)              \
  X(EnumDefinitionImpl)           \
  X(EnumExpressionImpl)           \
  X(ExampleImpl)                  \
  X(ExtensionImpl)                \
  X(ExtraSlotsExpressionImpl)     \
  X(LocalNameImpl)                \
  X(MatchQueryImpl)               \
  X(PathExpressionImpl)           \
  X(PatternExpressionImpl)        \
  X(PermissibleValueImpl)         \
  X(PrefixImpl)                   \
  X(ReachabilityQueryImpl)        \
  X(SchemaDefinitionImpl)         \
  X(SettingImpl)                  \
  X(SlotDefinitionImpl)           \
  X(StructuredAliasImpl)          \
  X(SubsetDefinitionImpl)         \
  X(TypeDefinitionImpl)           \
  X(TypeMappingImpl)              \
  X(UniqueKeyImpl)                \
  X(UnitOfMeasureImpl)

#define ZAREVA_RECORD_DECODER_INSTANCES(R)                                     \
  template R decodeRecordNode<R>(const Node& node, const std::string* idHint); \
  template R decodeKeyedValue<R>(const Node& node, const std::string& key);
#define ZAREVA_EXTERN_RECORD_DECODERS(R)                                              \
  extern template R decodeRecordNode<R>(const Node& node, const std::string* idHint); \
  extern template R decodeKeyedValue<R>(const Node& node, const std::string& key);

ZAREVA_DECODED_RECORDS(ZAREVA_EXTERN_RECORD_DECODERS)

}  // namespace zareva::metamodel::decoding
