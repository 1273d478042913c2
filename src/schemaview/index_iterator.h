#pragma once
// The iterator of the name indexes: positions in iteration order, each read as the index's
// entry there (its name and its view).
//
//   for (auto it = index.begin(); it != index.end(); ++it) use(it->first, it->second);
#include <cstddef>

namespace zareva::schemaview {

template <class Index>
class IndexIterator {
 public:
  using value_type = typename Index::Entry;
  using difference_type = std::ptrdiff_t;
  IndexIterator() = default;
  IndexIterator(const Index* index, std::size_t at) : index_(index), at_(at) {}
  value_type operator*() const { return (*index_)[at_]; }
  // it->first, it->second.
  struct Arrow {
    value_type entry;
    const value_type* operator->() const { return &entry; }
  };
  Arrow operator->() const { return Arrow{**this}; }
  IndexIterator& operator++() {
    ++at_;
    return *this;
  }
  IndexIterator operator++(int) {
    IndexIterator old = *this;
    ++at_;
    return old;
  }
  friend bool operator==(const IndexIterator&, const IndexIterator&) = default;

 private:
  const Index* index_ = nullptr;
  std::size_t at_ = 0;
};

}  // namespace zareva::schemaview
