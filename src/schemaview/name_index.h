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
#include "schemaview/index_iterator.h"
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
    const std::uint32_t hash = hashOf(name);
    for (std::size_t at = hash & mask();; at = (at + 1) & mask()) {
      const Slot& slot = slots_[at];
      if (slot.entry == kNone) return kNone;
      if (slot.hash == hash && nameAt(slot.entry) == name) return slot.entry;
    }
  }
  // Adds entry `entry` under `name`, which the table does not hold yet.
  void add(std::string_view name, std::uint32_t entry) {
    reserve(count_ + 1);
    place({hashOf(name), entry});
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
    std::uint32_t hash = 0;
    std::uint32_t entry = kNone;
  };
  static std::uint32_t hashOf(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
  }
  std::size_t mask() const { return slots_.size() - 1; }
  void place(const Slot& slot) {
    std::size_t at = slot.hash & mask();
    while (slots_[at].entry != kNone) at = (at + 1) & mask();
    slots_[at] = slot;
  }

  std::vector<Slot> slots_;  // a power of two in size, at most half full
  std::size_t count_ = 0;
};

// The names of an index in its order with their positions; indexes of the same names in the same
// order share one.
struct IndexKeys {
  std::vector<std::string> names;
  NamePositions positions;

  const std::string& name(std::size_t i) const { return names[i]; }
  std::uint32_t find(std::string_view name) const {
    return positions.find(name, [this](std::uint32_t i) -> std::string_view { return this->name(i); });
  }
};

template <class V>
class NameIndex {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  using Ptr = std::shared_ptr<const V>;
  // What iteration gives: the name and the view of one entry.
  using Entry = std::pair<const std::string&, const Ptr&>;

  using const_iterator = IndexIterator<NameIndex>;

  class Builder {
   public:
    // An index built with `alwaysHashTrie` never uses insertion order.
    explicit Builder(bool alwaysHashTrie = false) : alwaysHashTrie_(alwaysHashTrie) {}

    void insert(std::string name, Ptr view) {
      if (replaced(name, view)) return;
      keys_.names.push_back(std::move(name));
    }

    bool contains(std::string_view name) const { return keys_.find(name) != NamePositions::kNone; }
    // The insertion position of `name`, or kAbsent.
    std::size_t indexOf(std::string_view name) const { return position(keys_.find(name)); }
    void reserve(std::size_t names) {
      keys_.positions.reserve(names);
      views_.reserve(names);
    }
    // Replaces the view of the entry inserted at `at`.
    void set(std::size_t at, Ptr view) { views_[at] = std::move(view); }
    Entry operator[](std::size_t at) const { return Entry(keys_.name(at), views_[at]); }
    std::size_t size() const { return views_.size(); }

    // `order`, when given, receives the insertion position of each entry in iteration order.
    NameIndex build(std::vector<std::size_t>* order = nullptr) && {
      constexpr std::size_t kSmallMapLimit = 4;
      std::vector<std::size_t> trie;
      if (alwaysHashTrie_ || views_.size() > kSmallMapLimit) {
        std::vector<std::string_view> names;
        names.reserve(views_.size());
        for (std::size_t i = 0; i < views_.size(); ++i) names.push_back(keys_.name(i));
        trie = hashTrieOrder(names);
        std::vector<std::uint32_t> renumbered(views_.size());
        for (std::size_t i = 0; i < trie.size(); ++i) renumbered[trie[i]] = static_cast<std::uint32_t>(i);
        reorder(keys_.names, trie);
        reorder(views_, trie);
        keys_.positions.renumber(renumbered);
      } else {
        for (std::size_t i = 0; i < views_.size(); ++i) trie.push_back(i);
      }
      if (order) *order = std::move(trie);
      return NameIndex(std::make_shared<const IndexKeys>(std::move(keys_)), std::move(views_));
    }

   private:
    // Replaces the view of a name already held; else adds the view and its position, and the
    // caller adds the name.
    bool replaced(std::string_view name, Ptr& view) {
      const std::uint32_t at = keys_.find(name);
      if (at != NamePositions::kNone) {
        views_[at] = std::move(view);
        return true;
      }
      keys_.positions.add(name, static_cast<std::uint32_t>(views_.size()));
      views_.push_back(std::move(view));
      return false;
    }
    template <class T>
    static void reorder(std::vector<T>& items, const std::vector<std::size_t>& order) {
      if (items.empty()) return;
      std::vector<T> ordered;
      ordered.reserve(items.size());
      for (std::size_t i : order) ordered.push_back(std::move(items[i]));
      items = std::move(ordered);
    }

    bool alwaysHashTrie_;
    IndexKeys keys_;
    std::vector<Ptr> views_;
  };

  NameIndex() = default;

  const V* find(std::string_view name) const {
    const Ptr* found = findShared(name);
    return found == nullptr ? nullptr : found->get();
  }
  const Ptr* findShared(std::string_view name) const {
    const std::size_t at = indexOf(name);
    return at == kAbsent ? nullptr : &views_[at];
  }
  // Fails with NoSuchElement "key not found: <name>".
  const V& at(std::string_view name) const {
    if (const V* v = find(name)) return *v;
    throw runtime::NoSuchElement("key not found: " + std::string(name));
  }
  bool contains(std::string_view name) const { return findShared(name) != nullptr; }
  // The iteration position of `name`, or kAbsent.
  std::size_t indexOf(std::string_view name) const { return keys_ ? position(keys_->find(name)) : kAbsent; }
  Entry operator[](std::size_t at) const { return Entry(keys_->name(at), views_[at]); }
  // The index of the same names, in the same order (sharing them), each with view(its own
  // entry's view).
  template <class U, class F>
  NameIndex<U> mapped(F&& view) const {
    std::vector<typename NameIndex<U>::Ptr> views;
    views.reserve(views_.size());
    for (const Ptr& v : views_) views.push_back(view(v));
    return NameIndex<U>(keys_, std::move(views));
  }
  std::size_t size() const { return views_.size(); }
  bool empty() const { return views_.empty(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, views_.size()); }

 private:
  static std::size_t position(std::uint32_t found) {
    return found == NamePositions::kNone ? kAbsent : found;
  }

  template <class>
  friend class NameIndex;

  NameIndex(std::shared_ptr<const IndexKeys> keys, std::vector<Ptr> views)
      : keys_(std::move(keys)), views_(std::move(views)) {}

  std::shared_ptr<const IndexKeys> keys_;
  std::vector<Ptr> views_;
};

}  // namespace zareva::schemaview
