#pragma once
// The index of a class's induced slots, and of its attribute views: slot name to view, in the
// order that name indexes promise (first insertion while it holds at most four names, hash-trie
// order from the fifth). It holds plain pointers: the views belong to the class views that made
// them (or, for attribute views, to the block that the index shares), all of which live as long
// as their schema view. Besides the views in iteration order it keeps their positions in trie
// path order, which lookups search and which a subclass merges its own slots into.
//
//   for (const auto& [name, slot] : cls.derivedAttributes()) slot->inner().required();
//   const SlotView* s = cls.derivedAttributes().find("name");
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/attribute_view.h"
#include "schemaview/element_view.h"
#include "schemaview/index_iterator.h"
#include "schemaview/name_order.h"

namespace zareva::schemaview {

// A view that an index holds without owning it; it reads like the pointer it is.
template <class V>
class ViewRef {
 public:
  ViewRef(const V* view) : view_(view) {}  // NOLINT: a pointer in all but name
  const V* get() const { return view_; }
  const V& operator*() const { return *view_; }
  const V* operator->() const { return view_; }
  explicit operator bool() const { return view_ != nullptr; }
  friend bool operator==(ViewRef, ViewRef) = default;

 private:
  const V* view_;
};

// The induced slot that names an entry.
inline const SlotView& inducedSlotOf(const SlotView& slot) { return slot; }
inline const SlotView& inducedSlotOf(const AttributeView& view) { return view.slotView(); }

template <class V>
class InducedIndex {
 public:
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  using Entry = std::pair<const std::string&, ViewRef<V>>;

  using const_iterator = IndexIterator<InducedIndex>;

  InducedIndex() = default;
  // `views` in iteration order; `byPath[k]` the iteration position of the k-th view by trie path
  // (equal paths in first-insertion order). `owner` keeps the views alive, when anything must.
  InducedIndex(std::vector<const V*> views, std::shared_ptr<const std::uint32_t[]> byPath,
               std::shared_ptr<const void> owner = {})
      : views_(std::move(views)), byPath_(std::move(byPath)), owner_(std::move(owner)) {}

  // From views in first-insertion order; `order`, when given, receives the insertion position of
  // each entry in iteration order.
  static InducedIndex inInsertionOrder(const std::vector<const V*>& inserted,
                                       std::vector<std::uint32_t>* order = nullptr) {
    const std::size_t n = inserted.size();
    std::vector<std::pair<std::uint64_t, std::uint32_t>> items(n);
    for (std::size_t i = 0; i < n; ++i)
      items[i] = {triePath(inducedSlotOf(*inserted[i]).trieHash()), static_cast<std::uint32_t>(i)};
    std::sort(items.begin(), items.end());
    std::vector<std::uint32_t> iteration(n);  // insertion position at each iteration position
    if (n <= kSmallMapLimit) {
      for (std::size_t i = 0; i < n; ++i) iteration[i] = static_cast<std::uint32_t>(i);
    } else {
      std::vector<std::uint64_t> paths(n);
      for (std::size_t k = 0; k < n; ++k) paths[k] = items[k].first;
      const std::vector<std::uint32_t> visit = trieVisitOrder(paths);
      for (std::size_t i = 0; i < n; ++i) iteration[i] = items[visit[i]].second;
    }
    std::vector<std::uint32_t> positionOf(n);  // iteration position of each insertion position
    std::vector<const V*> views(n);
    for (std::size_t i = 0; i < n; ++i) {
      positionOf[iteration[i]] = static_cast<std::uint32_t>(i);
      views[i] = inserted[iteration[i]];
    }
    auto byPath = std::make_shared_for_overwrite<std::uint32_t[]>(n);
    for (std::size_t k = 0; k < n; ++k) byPath[k] = positionOf[items[k].second];
    if (order) *order = std::move(iteration);
    return InducedIndex(std::move(views), std::move(byPath));
  }

  std::size_t size() const { return views_.size(); }
  bool empty() const { return views_.empty(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, views_.size()); }
  Entry operator[](std::size_t at) const { return Entry(inducedSlotOf(*views_[at]).name(), views_[at]); }
  const V* view(std::size_t at) const { return views_[at]; }
  // The iteration position of the k-th entry by trie path.
  std::size_t byPath(std::size_t k) const { return byPath_[k]; }

  // The iteration position of `name`, or kAbsent.
  std::size_t indexOf(std::string_view name) const {
    if (views_.empty()) return kAbsent;
    const std::uint64_t path = triePath(trieHash(name));
    auto pathAt = [&](std::size_t k) { return triePath(inducedSlotOf(*views_[byPath_[k]]).trieHash()); };
    std::size_t lo = 0, hi = views_.size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (pathAt(mid) < path) lo = mid + 1;
      else hi = mid;
    }
    for (; lo < views_.size() && pathAt(lo) == path; ++lo)
      if (inducedSlotOf(*views_[byPath_[lo]]).name() == name) return byPath_[lo];
    return kAbsent;
  }
  const V* find(std::string_view name) const {
    const std::size_t at = indexOf(name);
    return at == kAbsent ? nullptr : views_[at];
  }
  // Fails with NoSuchElement "key not found: <name>".
  const V& at(std::string_view name) const {
    if (const V* v = find(name)) return *v;
    throw runtime::NoSuchElement("key not found: " + std::string(name));
  }
  bool contains(std::string_view name) const { return indexOf(name) != kAbsent; }
  // The view of `name` sharing in what keeps it alive; null when absent.
  std::shared_ptr<const V> findShared(std::string_view name) const {
    const V* v = find(name);
    return v == nullptr ? nullptr : std::shared_ptr<const V>(owner_, v);
  }

  // The index of the same names in the same order, each with view(its own entry's view), kept
  // alive by `owner`.
  template <class U, class F>
  InducedIndex<U> mapped(F&& view, std::shared_ptr<const void> owner) const {
    std::vector<const U*> views;
    views.reserve(views_.size());
    for (const V* v : views_) views.push_back(view(v));
    return InducedIndex<U>(std::move(views), byPath_, std::move(owner));
  }

 private:
  static constexpr std::size_t kSmallMapLimit = 4;

  std::vector<const V*> views_;
  std::shared_ptr<const std::uint32_t[]> byPath_;
  std::shared_ptr<const void> owner_;
};

}  // namespace zareva::schemaview
