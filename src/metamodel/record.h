#pragma once
// One description per record type, generic rules over all of them.
//
// A record type is an aggregate whose members are its fields in declared order, described once
// by a field list: each entry gives the field's flag (Key, Required or Optional), its order
// number (-2 key, -1 second leading field, its rank, or 10000), the member name, the C++ type,
// the metamodel slot name and the document key.
//
//   #define ZAREVA_SETTING_FIELDS(F)
//     F(Key, -2, settingKey, Text, "setting_key", "setting_key")
//     F(Required, -1, settingValue, Text, "setting_value", "setting_value")
//   (each line but the last ends in a backslash)
//   ZAREVA_RECORD(SettingImpl, ZAREVA_SETTING_FIELDS)
//
//   SettingImpl s{.settingKey = "k", .settingValue = "v"};
//   toString(s);   // "SettingImpl(k,v)"
//
// Optional fields default to absent, empty or false; required fields have no default, so a
// record of a type that cannot be default-made (a Uri, say) must be given them.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "metamodel/field_ops.h"

namespace zareva::metamodel {

enum class FieldFlag { Key, Required, Optional };

struct FieldMeta {
  std::string_view field;  // member name, lowerCamelCase
  std::string_view slot;   // metamodel slot name
  std::string_view key;    // document key: the slot name or its alias
  FieldFlag flag;
  int order;  // -2 key, -1 second leading field, the rank, or 10000 when unranked
};

namespace detail {
struct EndOfFields {};
}  // namespace detail

#define ZAREVA_FIELD_DECLARE_Key(type, name) type name;
#define ZAREVA_FIELD_DECLARE_Required(type, name) type name;
#define ZAREVA_FIELD_DECLARE_Optional(type, name) type name{};
#define ZAREVA_FIELD_DECLARE(flag, order, name, type, slot, key) \
  ZAREVA_FIELD_DECLARE_##flag(type, name)
#define ZAREVA_FIELD_META(flag, order, name, type, slot, key) \
  ::zareva::metamodel::FieldMeta{#name, slot, key, ::zareva::metamodel::FieldFlag::flag, order},
#define ZAREVA_FIELD_POINTER(flag, order, name, type, slot, key) &Self::name,

#define ZAREVA_RECORD(Type, FIELDS)                                                      \
  struct Type {                                                                          \
    using Self = Type;                                                                   \
    static constexpr std::string_view kTypeName = #Type;                                 \
    FIELDS(ZAREVA_FIELD_DECLARE)                                                         \
    static constexpr ::zareva::metamodel::FieldMeta kFields[] = {FIELDS(ZAREVA_FIELD_META)}; \
    static constexpr auto fieldPointers() {                                              \
      return std::tuple{FIELDS(ZAREVA_FIELD_POINTER)::zareva::metamodel::detail::EndOfFields{}}; \
    }                                                                                    \
  };

template <Record R>
constexpr std::size_t productArity() {
  return std::tuple_size_v<decltype(R::fieldPointers())> - 1;
}

// Calls f(meta, value) for every field in declared order.
template <Record R, class F>
void forEachField(const R& r, F&& f) {
  constexpr auto pointers = R::fieldPointers();
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(R::kFields[I], r.*std::get<I>(pointers)), ...);
  }(std::make_index_sequence<productArity<R>()>{});
}

// Calls f(meta, value) for the fields of two records pairwise; stops when f returns false.
template <Record R, class F>
bool allFieldPairs(const R& a, const R& b, F&& f) {
  constexpr auto pointers = R::fieldPointers();
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (f(a.*std::get<I>(pointers), b.*std::get<I>(pointers)) && ...);
  }(std::make_index_sequence<productArity<R>()>{});
}

template <Record R>
bool recordEquals(const R& a, const R& b) {
  if (&a == &b) return true;
  return allFieldPairs(a, b, [](const auto& x, const auto& y) { return fieldEquals(x, y); });
}

template <Record R>
std::int32_t hashCode(const R& r) {
  runtime::ProductHash h(R::kTypeName);
  forEachField(r, [&](const FieldMeta&, const auto& v) { h.mix(fieldHash(v)); });
  return h.finish(productArity<R>());
}

template <Record R>
void appendText(std::string& out, const R& r) {
  out += R::kTypeName;
  out += '(';
  bool first = true;
  forEachField(r, [&](const FieldMeta&, const auto& v) {
    if (!first) out += ',';
    first = false;
    appendFieldText(out, v);
  });
  out += ')';
}

template <Record R>
std::string toString(const R& r) {
  std::string out;
  appendText(out, r);
  return out;
}

template <Record R>
constexpr std::string_view productPrefix() {
  return R::kTypeName;
}

// The value of field n (0-based, declared order) as a copy; outside the fields an
// IndexOutOfRange failure whose message is n in decimal.
template <Record R>
std::any productElement(const R& r, std::int64_t n) {
  std::any out;
  std::int64_t i = 0;
  forEachField(r, [&](const FieldMeta&, const auto& v) {
    if (i++ == n) out = v;
  });
  if (n < 0 || n >= static_cast<std::int64_t>(productArity<R>()))
    throw runtime::IndexOutOfRange(std::to_string(n));
  return out;
}

// Records compare structurally; a record never equals one of another type (no conversions).
template <Record R>
bool operator==(const R& a, const R& b) {
  return recordEquals(a, b);
}

}  // namespace zareva::metamodel
