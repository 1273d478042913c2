#pragma once
// An insertion-ordered map: iteration follows first insertion, a re-assigned key keeps its
// place. Equality ignores the order (the same keys with equal values).
//
//   OrderedMap<std::string, int> m;
//   m.insertOrAssign("b", 1); m.insertOrAssign("a", 2); m.insertOrAssign("b", 3);  // b=3, a=2
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zareva::runtime {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  explicit OrderedMap(std::size_t capacity) {
    entries_.reserve(capacity);
    index_.reserve(capacity);
  }

  // Returns true when the key was new.
  bool insertOrAssign(K key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return false;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const value_type& operator[](std::size_t i) const { return entries_[i]; }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [k, v] : a.entries_) {
      const V* other = b.find(k);
      if (other == nullptr || !(*other == v)) return false;
    }
    return true;
  }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace zareva::runtime
