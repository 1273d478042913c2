#pragma once
// An immutable map from element name to view with the iteration order that the schema view
// promises: first-insertion order while it holds at most four names, hash-trie order from the
// fifth on (or always, for an index built that way).
//
//   NameIndex<ClassView>::Builder b;
//   b.insert("Person", view);            // a later insert of a name replaces its view in place
//   NameIndex<ClassView> index = std::move(b).build();
//   for (const auto& [name, view] : index) ...
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/name_order.h"

namespace zareva::schemaview {

// Entry numbers by name: an open-addressing table, probed linearly, that keeps each name's hash
// beside its number, so that it takes one block however many names it holds. The names
// themselves stay with the entries; `nameAt(i)` gives the name of entry i.
class NamePositions {
 public:
  static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);

  template <class NameAt>
  std::uint32_t find(std::string_view name, const NameAt& nameAt) const {
    if (slots_.empty()) return kNone;
    const std::size_t hash = std::hash<std::string_view>{}(name);
    for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.entry == kNone) return kNone;
      if (slot.hash == hash && nameAt(slot.entry) == name) return slot.entry;
    }
  }
  // Adds entry `entry` under `name`, which the table does not hold yet.
  void add(std::string_view name, std::uint32_t entry) {
    reserve(count_ + 1);
    place({std::hash<std::string_view>{}(name), entry});
    ++count_;
  }
  void reserve(std::size_t names) {
    if (2 * names <= slots_.size()) return;
    std::size_t size = 8;
    while (size < 2 * names) size *= 2;
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    for (const Slot& slot : old)
      if (slot.entry != kNone) place(slot);
  }
  // Entry i becomes entry renumbered[i].
  void renumber(const std::vector<std::uint32_t>& renumbered) {
    for (Slot& slot : slots_)
      if (slot.entry != kNone) slot.entry = renumbered[slot.entry];
  }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::uint32_t entry = kNone;
  };
  std::size_t mask() const { return slots_.size() - 1; }
  void place(const Slot& slot) {
    std::size_t at = slot.hash & mask();
    while (slots_[at].entry != kNone) at = (at + 1) & mask();
    slots_[at] = slot;
  }

  std::vector<Slot> slots_;  // a power of two in size, at most half full
  std::size_t count_ = 0;
};

template <class V>
class NameIndex {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  using Ptr = std::shared_ptr<const V>;
  using Entry = std::pair<std::string, Ptr>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  class Builder {
   public:
    // An index built with `alwaysHashTrie` never uses insertion order.
    explicit Builder(bool alwaysHashTrie = false) : alwaysHashTrie_(alwaysHashTrie) {}

    void insert(std::string name, Ptr view) {
      const std::uint32_t at = positions_.find(name, nameOf(entries_));
      if (at != NamePositions::kNone) {
        entries_[at].second = std::move(view);
        return;
      }
      positions_.add(name, static_cast<std::uint32_t>(entries_.size()));
      entries_.emplace_back(std::move(name), std::move(view));
    }

    bool contains(std::string_view name) const {
      return positions_.find(name, nameOf(entries_)) != NamePositions::kNone;
    }
    // The insertion position of `name`, or kAbsent.
    std::size_t indexOf(std::string_view name) const { return position(positions_.find(name, nameOf(entries_))); }
    void reserve(std::size_t names) {
      entries_.reserve(names);
      positions_.reserve(names);
    }
    // Replaces the view of the entry inserted at `at`.
    void set(std::size_t at, Ptr view) { entries_[at].second = std::move(view); }
    const Entry& operator[](std::size_t at) const { return entries_[at]; }
    std::size_t size() const { return entries_.size(); }

    // `order`, when given, receives the insertion position of each entry in iteration order.
    NameIndex build(std::vector<std::size_t>* order = nullptr) && {
      constexpr std::size_t kSmallMapLimit = 4;
      std::vector<std::size_t> trie;
      if (alwaysHashTrie_ || entries_.size() > kSmallMapLimit) {
        std::vector<std::string_view> names;
        names.reserve(entries_.size());
        for (const auto& e : entries_) names.push_back(e.first);
        trie = hashTrieOrder(names);
        std::vector<Entry> ordered;
        ordered.reserve(entries_.size());
        std::vector<std::uint32_t> renumbered(entries_.size());
        for (std::size_t i : trie) {
          renumbered[i] = static_cast<std::uint32_t>(ordered.size());
          ordered.push_back(std::move(entries_[i]));
        }
        entries_ = std::move(ordered);
        positions_.renumber(renumbered);
      } else {
        for (std::size_t i = 0; i < entries_.size(); ++i) trie.push_back(i);
      }
      if (order) *order = std::move(trie);
      return NameIndex(std::move(entries_), std::move(positions_));
    }

   private:
    bool alwaysHashTrie_;
    std::vector<Entry> entries_;
    NamePositions positions_;
  };

  NameIndex() = default;

  const V* find(std::string_view name) const {
    const Ptr* found = findShared(name);
    return found == nullptr ? nullptr : found->get();
  }
  const Ptr* findShared(std::string_view name) const {
    const std::uint32_t at = positions_.find(name, nameOf(entries_));
    return at == NamePositions::kNone ? nullptr : &entries_[at].second;
  }
  // Fails with NoSuchElement "key not found: <name>".
  const V& at(std::string_view name) const {
    if (const V* v = find(name)) return *v;
    throw runtime::NoSuchElement("key not found: " + std::string(name));
  }
  bool contains(std::string_view name) const { return findShared(name) != nullptr; }
  // The iteration position of `name`, or kAbsent.
  std::size_t indexOf(std::string_view name) const { return position(positions_.find(name, nameOf(entries_))); }
  const Entry& operator[](std::size_t at) const { return entries_[at]; }
  // The index of the same names, in the same order, each with view(its own entry's view).
  template <class U, class F>
  NameIndex<U> mapped(F&& view) const {
    std::vector<typename NameIndex<U>::Entry> entries;
    entries.reserve(entries_.size());
    for (const auto& [name, v] : entries_) entries.emplace_back(name, view(v));
    return NameIndex<U>(std::move(entries), positions_);
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  static std::size_t position(std::uint32_t found) {
    return found == NamePositions::kNone ? kAbsent : found;
  }
  static auto nameOf(const std::vector<Entry>& entries) {
    return [&entries](std::uint32_t i) -> std::string_view { return entries[i].first; };
  }

  template <class>
  friend class NameIndex;

  NameIndex(std::vector<Entry> entries, NamePositions positions)
      : entries_(std::move(entries)), positions_(std::move(positions)) {}

  std::vector<Entry> entries_;
  NamePositions positions_;
};

}  // namespace zareva::schemaview
