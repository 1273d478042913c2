#pragma once
// The shared immutable containers that record fields hold: lists and keyed maps. Both are
// pointers to immutable contents, so copying a record copies no elements; a null pointer is the
// one shared empty value.
//
//   List<Text> todos{std::vector<Text>{"a", "b"}};
//   KeyedMap<SlotDefinitionImpl> slots = KeyedMap<SlotDefinitionImpl>::of({{"id", slot}});
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ordered_map.h"

namespace zareva::metamodel {

template <class T>
class List {
 public:
  using value_type = T;
  using Items = std::vector<T>;

  List() = default;
  List(Items items)  // NOLINT(google-explicit-constructor)
      : items_(items.empty() ? nullptr : std::make_shared<const Items>(std::move(items))) {}
  List(std::initializer_list<T> items) : List(Items(items)) {}

  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return (*items_)[i]; }
  auto begin() const { return items().begin(); }
  auto end() const { return items().end(); }
  const Items& items() const { return items_ ? *items_ : emptyItems(); }
  // The same contents, not merely equal ones.
  bool sameAs(const List& o) const { return items_ == o.items_; }

  friend bool operator==(const List& a, const List& b) {
    return a.items_ == b.items_ || a.items() == b.items();
  }

 private:
  static const Items& emptyItems() {
    static const Items empty;
    return empty;
  }
  std::shared_ptr<const Items> items_;
};

// Nested records are held by shared pointer; an optional nested record is null when absent.
template <class R>
using Nested = std::shared_ptr<const R>;

// Insertion-ordered map from a nested record's key text to the record. Equality ignores order.
template <class R>
class KeyedMap {
 public:
  using Entries = runtime::OrderedMap<std::string, Nested<R>>;

  KeyedMap() = default;
  KeyedMap(Entries entries)  // NOLINT(google-explicit-constructor)
      : entries_(entries.empty() ? nullptr : std::make_shared<const Entries>(std::move(entries))) {}
  static KeyedMap of(std::initializer_list<std::pair<std::string, Nested<R>>> entries) {
    Entries e(entries.size());
    for (const auto& [k, v] : entries) e.insertOrAssign(k, v);
    return KeyedMap(std::move(e));
  }
  // The one shared empty map, the default of every keyed-map field.
  static const KeyedMap& emptyMap() {
    static const KeyedMap none;
    return none;
  }

  std::size_t size() const { return entries_ ? entries_->size() : 0; }
  bool empty() const { return size() == 0; }
  const Nested<R>* find(const std::string& key) const {
    return entries_ ? entries_->find(key) : nullptr;
  }
  auto begin() const { return entries().begin(); }
  auto end() const { return entries().end(); }
  const Entries& entries() const { return entries_ ? *entries_ : emptyEntries(); }
  bool sameAs(const KeyedMap& o) const { return entries_ == o.entries_; }

  // The same keys with equal records under them, in any order.
  friend bool operator==(const KeyedMap& a, const KeyedMap& b) {
    if (a.entries_ == b.entries_) return true;
    if (a.size() != b.size()) return false;
    for (const auto& [key, record] : a.entries()) {
      const Nested<R>* other = b.find(key);
      if (other == nullptr) return false;
      if (*other != record && !(*other && record && **other == *record)) return false;
    }
    return true;
  }

 private:
  static const Entries& emptyEntries() {
    static const Entries empty;
    return empty;
  }
  std::shared_ptr<const Entries> entries_;
};

}  // namespace zareva::metamodel
