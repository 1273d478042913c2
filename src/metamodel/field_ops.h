/*
 * Picks the rule for a value by overload resolution on its static type. The rules for optionals
 * and lists call the same overload set on what they hold, so nested types compose, while records
 * go on to the hashCode, appendText or == declared for their type. Values that compare equal must
 * hash alike, so a change to one set needs a matching change in the other.
 */
#pragma once
// Equality, hash and text form of each kind of field value. Records, lists and keyed maps of
// records reach back into the record rules through argument-dependent lookup. Only the generic
// record rules (records.cpp) and the few places that print or hash a field on its own include this.
#include <cstdint>
#include <optional>
#include <string>

#include "metamodel/containers.h"
#include "metamodel/enums.h"
#include "metamodel/record.h"
#include "runtime/hash.h"
#include "runtime/product_rules.h"

namespace zareva::metamodel {

using Text = std::string;

template <class T>
concept ValueWithHash = requires(const T& v) {
  { v.hashCode() } -> std::convertible_to<std::int32_t>;
  v.toString();
};

// --- equality ---
template <class T>
bool fieldEquals(const T& a, const T& b) {
  return a == b;
}
template <class R>
bool fieldEquals(const Nested<R>& a, const Nested<R>& b) {
  // Short-circuiting keeps a null from being dereferenced when only one side holds a record.
  return a == b || (a && b && *a == *b);
}

// --- hash ---
inline std::int32_t fieldHash(const Text& v) { return runtime::textHash(v); }
inline std::int32_t fieldHash(bool v) { return runtime::boolHash(v); }
inline std::int32_t fieldHash(std::int32_t v) { return v; }
template <ValueWithHash T>
std::int32_t fieldHash(const T& v) {
  return v.hashCode();
}
template <MetamodelEnum E>
std::int32_t fieldHash(E e) {
  return enumHash(e);
}
template <Record R>
std::int32_t fieldHash(const R& r) {
  return hashCode(r);
}
template <class R>
std::int32_t fieldHash(const Nested<R>& r) {
  // Wrapped the same way as std::optional below, so a nested record and an optional holding an
  // equal record hash alike.
  return runtime::optionHash(r ? std::optional(hashCode(*r)) : std::nullopt);
}
template <class T>
std::int32_t fieldHash(const std::optional<T>& v) {
  return runtime::optionHash(v ? std::optional(fieldHash(*v)) : std::nullopt);
}
template <class T>
std::int32_t fieldHash(const List<T>& list) {
  runtime::SeqHash h;
  for (const auto& v : list) h.mix(fieldHash(v));
  return h.finish();
}
// Independent of entry order, since equality is.
template <class R>
std::int32_t fieldHash(const KeyedMap<R>& map) {
  std::uint32_t sum = 0, x = 0, product = 1;
  for (const auto& [key, record] : map) {
    // Key and record are hashed together as a pair, so swapping the records of two keys changes
    // the entry hashes.
    const auto h = static_cast<std::uint32_t>(runtime::ProductHash("Tuple2")
                                                  .mix(runtime::textHash(key))
                                                  .mix(hashCode(record))
                                                  .finish(2));
    sum += h;
    x ^= h;
    // Setting the low bit keeps each factor odd, so product can never become zero and stay there:
    // a hash of 6 multiplies by 7. Unsigned arithmetic makes the wraparound well defined.
    product *= h | 1;
  }
  std::uint32_t h = runtime::murmurMix(static_cast<std::uint32_t>(runtime::textHash("Map")), sum);
  h = runtime::murmurMix(h, x);
  h = runtime::murmurMix(h, product);
  // An empty map arrives here with sum 0, x 0, product 1 and size 0.
  return static_cast<std::int32_t>(runtime::murmurFinalize(h, static_cast<std::uint32_t>(map.size())));
}

// --- text form ---
inline void appendFieldText(std::string& out, const Text& v) { out += v; }
inline void appendFieldText(std::string& out, bool v) { out += v ? "true" : "false"; }
inline void appendFieldText(std::string& out, std::int32_t v) { out += std::to_string(v); }
template <ValueWithHash T>
void appendFieldText(std::string& out, const T& v) {
  out += v.toString();
}
template <MetamodelEnum E>
void appendFieldText(std::string& out, E e) {
  out += caseName(e);
}
template <Record R>
void appendFieldText(std::string& out, const R& r) {
  appendText(out, r);
}
template <class R>
void appendFieldText(std::string& out, const Nested<R>& r) {
  // The dereference sits inside the callback, so passing a null r here touches nothing by itself.
  runtime::appendOption(out, r != nullptr, [&] { appendText(out, *r); });
}
template <class T>
void appendFieldText(std::string& out, const std::optional<T>& v) {
  runtime::appendOption(out, v.has_value(), [&] { appendFieldText(out, *v); });
}
template <class T>
void appendFieldText(std::string& out, const List<T>& list) {
  runtime::appendList(out, list, [&](const T& v) { appendFieldText(out, v); });
}
template <class R>
void appendFieldText(std::string& out, const KeyedMap<R>& map) {
  out += "Map(";
  bool first = true;
  // Entries appear in the map's iteration order with keys written unquoted, as in Map(a -> X, b ->
  // Y); an empty map gives Map().
  for (const auto& [key, record] : map) {
    if (!first) out += ", ";
    first = false;
    out += key;
    out += " -> ";
    appendText(out, record);
  }
  out += ')';
}

}  // namespace zareva::metamodel
