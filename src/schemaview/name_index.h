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
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/name_order.h"

namespace zareva::schemaview {

template <class V>
class NameIndex {
 public:
  using Ptr = std::shared_ptr<const V>;
  using Entry = std::pair<std::string, Ptr>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  // Name to position in the entries.
  using Positions = std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>>;

 public:
  class Builder {
   public:
    // An index built with `alwaysHashTrie` never uses insertion order.
    explicit Builder(bool alwaysHashTrie = false) : alwaysHashTrie_(alwaysHashTrie) {}

    void insert(std::string name, Ptr view) {
      auto [it, fresh] = positions_.try_emplace(name, entries_.size());
      if (fresh)
        entries_.emplace_back(std::move(name), std::move(view));
      else
        entries_[it->second].second = std::move(view);
    }

    bool contains(const std::string& name) const { return positions_.count(name) != 0; }
    std::size_t size() const { return entries_.size(); }
    void reserve(std::size_t names) {
      entries_.reserve(names);
      positions_.reserve(names);
    }

    NameIndex build() && {
      constexpr std::size_t kSmallMapLimit = 4;
      if (alwaysHashTrie_ || entries_.size() > kSmallMapLimit) {
        std::vector<std::string_view> names;
        names.reserve(entries_.size());
        for (const auto& e : entries_) names.push_back(e.first);
        const std::vector<std::size_t> order = hashTrieOrder(names);
        std::vector<Entry> ordered;
        ordered.reserve(entries_.size());
        for (std::size_t i : order) {
          positions_.find(entries_[i].first)->second = ordered.size();
          ordered.push_back(std::move(entries_[i]));
        }
        entries_ = std::move(ordered);
      }
      return NameIndex(std::move(entries_), std::move(positions_));
    }

   private:
    bool alwaysHashTrie_;
    std::vector<Entry> entries_;
    Positions positions_;
  };

  NameIndex() = default;

  const V* find(std::string_view name) const {
    auto it = positions_.find(name);
    return it == positions_.end() ? nullptr : entries_[it->second].second.get();
  }
  const Ptr* findShared(std::string_view name) const {
    auto it = positions_.find(name);
    return it == positions_.end() ? nullptr : &entries_[it->second].second;
  }
  // Fails with NoSuchElement "key not found: <name>".
  const V& at(std::string_view name) const {
    if (const V* v = find(name)) return *v;
    throw runtime::NoSuchElement("key not found: " + std::string(name));
  }
  bool contains(std::string_view name) const { return positions_.count(name) != 0; }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  NameIndex(std::vector<Entry> entries, Positions positions)
      : entries_(std::move(entries)), positions_(std::move(positions)) {}

  std::vector<Entry> entries_;
  Positions positions_;
};

}  // namespace zareva::schemaview
