/*
 * Turns each field type into one table of function pointers and stamps out the members of a record
 * type that feed those tables to the generic block rules. The constructor passes the address of
 * each value to bodyOf(). Comparison, hashing, printing and element access pass layout() with the
 * record's block, and the generic rules call back through ops[i]. Ops, addresses and reads all
 * expand from the same field list, so index i means the same field in each.
 */
#pragma once
// The rules of each field type, as the generic record rules reach them (record_body.h), and the
// out-of-line members of one record type written once over its field list. Only records.cpp
// includes this, where every record type is complete.
#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "metamodel/field_ops.h"
#include "metamodel/record_body.h"

namespace zareva::metamodel::detail {

// The order of the tests matters: a type with has_value() is judged by that alone, so a present
// value that is itself empty still counts as set. A type with none of these tests is absent when
// it equals its default, so a plain number 0 would be left out of the block.
template <class T>
bool isAbsent(const T& v) {
  if constexpr (requires { v.has_value(); })
    return !v.has_value();
  else if constexpr (requires { v.empty(); })
    return v.empty();
  else if constexpr (requires { v == nullptr; })
    return v == nullptr;
  else
    return v == absentValue<T>();
}

template <class T>
const T& valueAt(const void* p) {
  return p != nullptr ? *static_cast<const T*>(p) : absentValue<T>();
}

template <class T>
FieldOps opsOf() {
  // The size limit keeps the rounded size within 16 bits: 65528 stays 65528, but 65529 would round
  // up to 65536 and be stored as 0. Rounded sizes keep values on 8-byte boundaries, hence the
  // alignment limit.
  static_assert(alignof(T) <= 8 && sizeof(T) <= 0xFFF8);
  // Blocks move their values when they shrink, and must not fail halfway.
  static_assert(std::is_nothrow_move_constructible_v<T>);
  if constexpr (std::is_same_v<T, bool>) {
    // Size stays 0 and every function pointer stays null, so callers must test flag before calling
    // through the table.
    return FieldOps{.flag = true};
  } else {
    // Sizes round up to a multiple of 8: 12 bytes give (12 + 7) / 8 * 8 = 16. Only hash, append
    // and element accept null; the others dereference their pointers at once. After moveTo the
    // source is still a constructed object and still needs destroy.
    return FieldOps{
        .flag = false,
        .size = static_cast<std::uint16_t>((sizeof(T) + 7) / 8 * 8),
        .destroy = [](void* p) noexcept { static_cast<T*>(p)->~T(); },
        .moveTo = [](void* to, void* from) noexcept { ::new (to) T(std::move(*static_cast<T*>(from))); },
        .copyTo = [](void* to, const void* from) { ::new (to) T(*static_cast<const T*>(from)); },
        .isAbsent = [](const void* p) { return isAbsent(*static_cast<const T*>(p)); },
        .equals =
            [](const void* a, const void* b) {
              return fieldEquals(*static_cast<const T*>(a), *static_cast<const T*>(b));
            },
        .hash =
            [](const void* p) {
              if (p != nullptr) return fieldHash(*static_cast<const T*>(p));
              // Computed once per field type, on the first null call; a stored value is hashed
              // again on each call.
              static const std::int32_t absent = fieldHash(absentValue<T>());
              return absent;
            },
        .append = [](std::string& out, const void* p) { appendFieldText(out, valueAt<T>(p)); },
        .element = [](const void* p) { return std::any(valueAt<T>(p)); },
    };
  }
}

template <class T>
inline const FieldOps kFieldOps = opsOf<T>();

}  // namespace zareva::metamodel::detail

#define ZAREVA_FIELD_OPS(flag, order, name, type, slot, key) \
  &::zareva::metamodel::detail::kFieldOps<type>,
// Points into the constructor's by-value parameter, so bodyOf() may move from it, and the
// addresses are good only during that call.
#define ZAREVA_FIELD_ADDRESS(flag, order, name, type, slot, key) static_cast<void*>(&values.name),
// Fills Values by position, so its members must be declared in field-list order.
#define ZAREVA_FIELD_READ(flag, order, name, type, slot, key) name(),

// The out-of-line members and rules of one record type.
#define ZAREVA_RECORD_DEFINITIONS(Type, FIELDS)                                                  \
  const ::zareva::metamodel::detail::RecordLayout& Type::layout() {                             \
    static const ::zareva::metamodel::detail::FieldOps* const ops[] = {FIELDS(ZAREVA_FIELD_OPS)}; \
    static const ::zareva::metamodel::detail::RecordLayout layout{kTypeName, kFields, ops, kWords}; \
    return layout;                                                                              \
  }                                                                                             \
  void Type::destroyBody(::zareva::metamodel::detail::Body* body) noexcept {                    \
    ::zareva::metamodel::detail::destroyBody(layout(), body);                                   \
  }                                                                                             \
  Type::Type(Values values) : RecordBase([&] {                                                  \
    void* const addresses[] = {FIELDS(ZAREVA_FIELD_ADDRESS)};                                   \
    return ::zareva::metamodel::detail::bodyOf(layout(), addresses);                            \
  }()) {}                                                                                       \
  Type::Values Type::values() const { return Values{FIELDS(ZAREVA_FIELD_READ)}; }              \
  bool operator==(const Type& a, const Type& b) {                                               \
    return ::zareva::metamodel::detail::bodiesEqual(Type::layout(), a.body(), b.body());        \
  }                                                                                             \
  std::int32_t hashCode(const Type& r) {                                                        \
    return ::zareva::metamodel::detail::bodyHash(Type::layout(), r.body());                     \
  }                                                                                             \
  void appendText(std::string& out, const Type& r) {                                            \
    ::zareva::metamodel::detail::appendBody(out, Type::layout(), r.body());                     \
  }                                                                                             \
  std::any productElement(const Type& r, std::int64_t n) {                                      \
    return ::zareva::metamodel::detail::bodyElement(Type::layout(), r.body(), n);               \
  }
