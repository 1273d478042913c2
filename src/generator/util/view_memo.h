#pragma once
// What one generation works out of a view, kept per view object. A class shares with its parents
// the slot views of the slots that no class along the way refines, so a generator that keeps
// what it made of a slot view writes a deep hierarchy at the cost of its output, not of its
// depth times its width. One call on one thread; entries never move.
//
//   ViewMemo<schemaview::SlotView, std::string> lines;
//   const std::string& l = lines.get(slot, [&] { return render(slot); });
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace zareva::generator::util {

template <class View, class T>
class ViewMemo {
 public:
  // The entry of `view`, made by `make()` on the first call; a failing `make` leaves none.
  template <class Make>
  T& get(const View& view, Make&& make) {
    if (T* found = find(view)) return *found;
    entries_.push_back(make());
    if (2 * entries_.size() > table_.size()) grow();
    table_[slotOf(&view)] = {&view, static_cast<std::uint32_t>(entries_.size() - 1)};
    return entries_.back();
  }
  // The entry of `view`, or null when none was made.
  T* find(const View& view) {
    const Slot& slot = table_[slotOf(&view)];
    return slot.view == &view ? &entries_[slot.entry] : nullptr;
  }

 private:
  struct Slot {
    const View* view = nullptr;
    std::uint32_t entry = 0;
  };

  // Where `view` is, or the empty slot where it would go: linear probing from its hash.
  std::size_t slotOf(const View* view) const {
    const std::size_t mask = table_.size() - 1;
    const auto bits = reinterpret_cast<std::uintptr_t>(view);
    for (std::size_t at = static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ULL >> 20) & mask;;
         at = (at + 1) & mask) {
      if (table_[at].view == view || table_[at].view == nullptr) return at;
    }
  }
  void grow() {
    std::vector<Slot> old = std::exchange(table_, std::vector<Slot>(2 * table_.size()));
    for (const Slot& slot : old)
      if (slot.view != nullptr) table_[slotOf(slot.view)] = slot;
  }

  std::vector<Slot> table_ = std::vector<Slot>(64);  // a power of two, at most half full
  std::deque<T> entries_;
};

}  // namespace zareva::generator::util
