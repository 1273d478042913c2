#pragma once
// One description per record type, generic rules over all of them.
//
// A record type is described once by its field list: each entry gives the field's flag (Key,
// Required or Optional), its order number (-2 key, -1 second leading field, its rank, or 10000),
// the member name, the C++ type, the metamodel slot name and the document key.
//
//   #define ZAREVA_SETTING_FIELDS(F)
//     F(Key, -2, settingKey, Text, "setting_key", "setting_key")
//     F(Required, -1, settingValue, Text, "setting_value", "setting_value")
//   (each line but the last ends in a backslash)
//   ZAREVA_RECORD(SettingImpl, ZAREVA_SETTING_FIELDS)
//
// Records are immutable values that cost what they hold (see record_body.h): copies share one
// block, and a field that is absent, empty or false takes no room. They are made from their
// `Values`, a plain aggregate of all fields, and read field by field:
//
//   SettingImpl s({.settingKey = "k", .settingValue = "v"});
//   s.settingValue();                              // "v": one getter per field
//   toString(s);                                   // "SettingImpl(k,v)"
//   SettingImpl t = s.with([](auto& v) { v.settingValue = "w"; });  // a changed copy
//
// Generic code walks the fields in declared order, each typed by its field type:
//
//   forEachField(slot, [](const FieldMeta& meta, const auto& value) { ... });
//   SlotDefinitionImpl::forEachFieldType([]<class T, std::size_t I>() { ... });
//   slot.get<FieldType<SlotDefinitionImpl, I>>(I); // field I read by its type
//   makeRecord<SlotDefinitionImpl>([]<class T, std::size_t I>() -> T { ... });  // field by field
//
// Optional fields default to absent, empty or false; required fields have no default in
// `Values`, so a record of a type that cannot be default-made (a Uri, say) must be given them.
// Equality, hash, text form and positional access (productElement) are declared for each record
// type here and defined once, generically, in records.cpp.
#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "metamodel/record_body.h"

namespace zareva::metamodel {

enum class FieldFlag { Key, Required, Optional };

struct FieldMeta {
  std::string_view field;  // member name, lowerCamelCase
  std::string_view slot;   // metamodel slot name
  std::string_view key;    // document key: the slot name or its alias
  FieldFlag flag;
  int order;  // -2 key, -1 second leading field, the rank, or 10000 when unranked
};

// A record type: described by a field list.
template <class R>
concept Record = requires {
  R::kTypeName;
  R::kFields;
  R::layout();
};

#define ZAREVA_FIELD_ID(flag, order, name, type, slot, key) name,
#define ZAREVA_FIELD_META(flag, order, name, type, slot, key) \
  ::zareva::metamodel::FieldMeta{#name, slot, key, ::zareva::metamodel::FieldFlag::flag, order},
#define ZAREVA_FIELD_IS_FLAG(flag, order, name, type, slot, key) std::is_same_v<type, bool>,
#define ZAREVA_FIELD_DECLARE_Key(type, name) type name;
#define ZAREVA_FIELD_DECLARE_Required(type, name) type name;
#define ZAREVA_FIELD_DECLARE_Optional(type, name) type name{};
#define ZAREVA_FIELD_DECLARE(flag, order, name, type, slot, key) \
  ZAREVA_FIELD_DECLARE_##flag(type, name)
#define ZAREVA_FIELD_GETTER(flag, order, name, type, slot, key)                   \
  ::zareva::metamodel::detail::FieldRead<type> name() const {                     \
    return this->template get<type>(static_cast<std::size_t>(Id::name));         \
  }
#define ZAREVA_FIELD_TYPE_VISIT(flag, order, name, type, slot, key) \
  f.template operator()<type, static_cast<std::size_t>(Id::name)>();
#define ZAREVA_FIELD_TYPE_AT(flag, order, name, type, slot, key) \
  static type fieldTypeAt(std::integral_constant<std::size_t, static_cast<std::size_t>(Id::name)>);

#define ZAREVA_RECORD(Type, FIELDS)                                                          \
  struct Type : ::zareva::metamodel::detail::RecordBase<Type> {                              \
    static constexpr std::string_view kTypeName = #Type;                                     \
    enum class Id : std::size_t { FIELDS(ZAREVA_FIELD_ID) };                                 \
    static constexpr ::zareva::metamodel::FieldMeta kFields[] = {FIELDS(ZAREVA_FIELD_META)}; \
    static constexpr bool kFlagFields[] = {FIELDS(ZAREVA_FIELD_IS_FLAG)};                    \
    static constexpr std::size_t kWords = ::zareva::metamodel::detail::wordsFor(std::size(kFields)); \
    static constexpr auto kStoredMask =                                                      \
        ::zareva::metamodel::detail::storedMask<kWords>(kFlagFields);                        \
    /* Every field as a plain aggregate: what records are made from. */                      \
    struct Values {                                                                          \
      FIELDS(ZAREVA_FIELD_DECLARE)                                                           \
    };                                                                                       \
    /* Every field absent, for the types whose required fields can be. */                    \
    template <class V = Values>                                                              \
      requires std::is_default_constructible_v<V>                                            \
    Type() noexcept {}                                                                       \
    Type(Values values); /* NOLINT(google-explicit-constructor) */                           \
    Type(::zareva::metamodel::detail::AdoptBody, ::zareva::metamodel::detail::Body* body) noexcept \
        : RecordBase(body) {}                                                                \
    Values values() const;                                                                   \
    /* A copy whose values `change(Values&)` has changed. */                                 \
    template <class F>                                                                       \
    Type with(F&& change) const {                                                            \
      Values v = values();                                                                   \
      change(v);                                                                             \
      return Type(std::move(v));                                                             \
    }                                                                                        \
    FIELDS(ZAREVA_FIELD_GETTER)                                                              \
    /* Calls f.operator()<T, I>() for each field: its type and its position. */              \
    template <class F>                                                                       \
    static constexpr void forEachFieldType(F&& f) {                                          \
      FIELDS(ZAREVA_FIELD_TYPE_VISIT)                                                        \
    }                                                                                        \
    FIELDS(ZAREVA_FIELD_TYPE_AT)                                                             \
    static const ::zareva::metamodel::detail::RecordLayout& layout();                        \
    static void destroyBody(::zareva::metamodel::detail::Body* body) noexcept;               \
  };                                                                                         \
  bool operator==(const Type& a, const Type& b);                                             \
  std::int32_t hashCode(const Type& r);                                                      \
  void appendText(std::string& out, const Type& r);                                          \
  /* The value of field n (0-based, declared order) as a copy; outside the fields an */      \
  /* IndexOutOfRange failure whose message is n in decimal. */                               \
  std::any productElement(const Type& r, std::int64_t n);

template <Record R>
constexpr std::size_t productArity() {
  return std::size(R::kFields);
}

// The C++ type of field I of R.
template <Record R, std::size_t I>
using FieldType = decltype(R::fieldTypeAt(std::integral_constant<std::size_t, I>{}));

template <Record R>
constexpr std::string_view productPrefix() {
  return R::kTypeName;
}

// Calls f(meta, value) for every field in declared order; an absent field gives its absent value.
template <Record R, class F>
void forEachField(const R& r, F&& f) {
  R::forEachFieldType(
      [&]<class T, std::size_t I>() { f(R::kFields[I], r.template get<T>(I)); });
}

// The record whose field I, of type T, is make.operator()<T, I>(); called in declared order.
template <Record R, class F>
R makeRecord(F&& make) {
  std::uint64_t all[R::kWords];
  for (std::size_t w = 0; w < R::kWords; ++w) all[w] = ~std::uint64_t{0};
  detail::BodyBuilder b(R::layout(), all);
  R::forEachFieldType([&]<class T, std::size_t I>() {
    b.template make<T>(I, [&]() -> T { return make.template operator()<T, I>(); });
  });
  return R(detail::AdoptBody{}, std::move(b).finish());
}

// A copy of r in which the named fields (given in declared order) take the values given, and
// every other field is r's own. Unlike `with`, it copies only the fields r holds:
//
//   using Id = SlotDefinitionImpl::Id;
//   SlotDefinitionImpl t = withFields<Id::name, Id::required>(s, std::string("n"), true);
template <auto... Fields, Record R, class... V>
  requires(sizeof...(Fields) > 0 && sizeof...(Fields) == sizeof...(V))
R withFields(const R& r, V&&... values) {
  constexpr std::size_t ids[] = {static_cast<std::size_t>(Fields)...};
  static_assert(
      std::adjacent_find(std::begin(ids), std::end(ids), std::greater_equal<>()) == std::end(ids),
      "each field once, in declared order");
  std::uint64_t candidates[R::kWords];
  for (std::size_t w = 0; w < R::kWords; ++w)
    candidates[w] = r.body() ? detail::bitsOf(r.body())[w] : 0;
  for (std::size_t i : ids) candidates[i / 64] |= std::uint64_t{1} << (i % 64);
  detail::BodyBuilder b(R::layout(), candidates);
  std::size_t copied = 0;
  auto put = [&]<std::size_t I>(auto&& value) {
    b.copyFields(r.body(), copied, I);
    b.template put<FieldType<R, I>>(I, FieldType<R, I>(std::forward<decltype(value)>(value)));
    copied = I + 1;
  };
  (put.template operator()<static_cast<std::size_t>(Fields)>(std::forward<V>(values)), ...);
  b.copyFields(r.body(), copied, productArity<R>());
  return R(detail::AdoptBody{}, std::move(b).finish());
}

template <Record R>
std::string toString(const R& r) {
  std::string out;
  appendText(out, r);
  return out;
}

}  // namespace zareva::metamodel
