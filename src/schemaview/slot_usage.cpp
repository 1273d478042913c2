#include "schemaview/slot_usage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "runtime/never_destroyed.h"
#include "schemaview/closure.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

using metamodel::ClassDefinitionImpl;
using metamodel::Nested;
using metamodel::SlotDefinitionImpl;

struct SlotUsageWalk::Frame {
  std::size_t position;  // in reachable_, or kStart
  std::span<const std::size_t> next;
  std::size_t done = 0;
  Nested<SlotDefinitionImpl> entry;
};

// What one apply works in, kept for the next: a class with many slots walks once per slot.
struct SlotUsageWalk::Scratch {
  struct MemoKey {
    std::size_t position;
    const SlotDefinitionImpl* entry;
    bool operator==(const MemoKey&) const = default;
  };
  struct MemoKeyHash {
    std::size_t operator()(const MemoKey& k) const noexcept {
      return k.position * 31 + std::hash<const void*>{}(k.entry);
    }
  };
  // The record a subtree was entered with and the one it gave. Neither is kept alive: an entry
  // whose records have gone is stale (its address may now be another record's) and is walked
  // again, so a walk that keeps making new records holds only those on its path.
  struct MemoEntry {
    std::weak_ptr<const SlotDefinitionImpl> entry, result;
  };
  std::vector<char> relevant, onPath;
  std::vector<std::size_t> marking;
  std::vector<Frame> frames;
  // Cleared for every slot: the pool takes its entries back for the next.
  std::pmr::unsynchronized_pool_resource memoPool;
  std::pmr::unordered_map<MemoKey, MemoEntry, MemoKeyHash> memo{&memoPool};
};

const metamodel::CombineRange& keepFirstRange() {
  static const runtime::NeverDestroyed<metamodel::CombineRange> keepFirst(
      [](const metamodel::RangeRef& a, const metamodel::RangeRef&) { return a; });
  return *keepFirst;
}

SlotUsageWalk::SlotUsageWalk(const SchemaView& sv, const ClassDefinitionImpl& cls)
    : cls_(cls), scratch_(std::make_unique<Scratch>()) {
  // The positions of a few dozen classes stay on the stack.
  std::array<std::byte, 4096> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  std::pmr::unordered_map<const ClassView*, std::size_t> position(&arena);
  auto positionOf = [&](const ClassView* v) {
    auto [it, fresh] = position.try_emplace(v, reachable_.size());
    if (fresh) reachable_.push_back(v);
    return it->second;
  };
  for (const ClassView* v : namedParents(cls, sv.classes())) startParents_.push_back(positionOf(v));
  // Breadth first: reachable_ grows while it is read.
  for (std::size_t i = 0; i < reachable_.size(); ++i) {
    for (const ClassView* parent : reachable_[i]->parents())
      parents_.items.push_back(positionOf(parent));
    parents_.begin.push_back(parents_.items.size());
  }
  const std::size_t n = reachable_.size();
  std::vector<std::size_t> childCount(n, 0);
  for (std::size_t p : parents_.items) ++childCount[p];
  for (std::size_t i = 0; i < n; ++i)
    children_.begin.push_back(children_.begin.back() + childCount[i]);
  children_.items.resize(parents_.items.size());
  std::vector<std::size_t> filled(children_.begin.begin(), children_.begin.end() - 1);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t p : parents_[i]) children_.items[filled[p]++] = i;
  for (std::size_t i = 0; i < n; ++i) {
    const ClassDefinitionImpl& k = reachable_[i]->inner();
    for (const auto& [name, entry] : k.slotUsage()) mentions_.emplace_back(name, i);
    for (const auto& [name, entry] : k.attributes()) mentions_.emplace_back(name, i);
    if (k.name() == cls.name()) startPosition_ = i;
  }
  std::sort(mentions_.begin(), mentions_.end());
  cyclic_ = onCycles(parents_);
  onePath_ = onOnePath(startParents_, children_);
  scratch_->frames.reserve(n + 1);
}

// A class whose one link leads to the start class or to another such class: it has a single path
// from the start class.
std::vector<char> SlotUsageWalk::onOnePath(const std::vector<std::size_t>& startParents,
                                           const PositionLists& children) {
  const std::size_t n = children.size();
  std::vector<std::size_t> fromStart(n, 0);
  for (std::size_t p : startParents) ++fromStart[p];
  enum : char { kUnknown, kOne, kMany };
  std::vector<char> paths(n, kUnknown);
  std::vector<std::size_t> chain;
  for (std::size_t i = 0; i < n; ++i) {
    char found = kMany;
    // Down the single links; every class is reached from the start class, so the chain ends.
    for (std::size_t at = i; chain.size() <= n;) {
      if (paths[at] != kUnknown) {
        found = paths[at];
        break;
      }
      if (children[at].size() + fromStart[at] != 1) break;
      chain.push_back(at);
      if (fromStart[at] == 1) {
        found = kOne;
        break;
      }
      at = children[at][0];
    }
    for (std::size_t c : chain) paths[c] = found;
    chain.clear();
  }
  std::vector<char> one(n, 0);
  for (std::size_t i = 0; i < n; ++i) one[i] = paths[i] == kOne;
  return one;
}

SlotUsageWalk::~SlotUsageWalk() = default;

void SlotUsageWalk::markMentioning(std::string_view slotName) {
  Scratch& w = *scratch_;
  w.relevant.assign(reachable_.size(), 0);
  std::vector<std::size_t>& stack = w.marking;
  const auto byName = [](const auto& mention, std::string_view name) {
    return mention.first < name;
  };
  for (auto it = std::lower_bound(mentions_.begin(), mentions_.end(), slotName, byName);
       it != mentions_.end() && it->first == slotName; ++it)
    if (!w.relevant[it->second]) w.relevant[it->second] = 1, stack.push_back(it->second);
  while (!stack.empty()) {
    const std::size_t i = stack.back();
    stack.pop_back();
    for (std::size_t child : children_[i])
      if (!w.relevant[child]) w.relevant[child] = 1, stack.push_back(child);
  }
}

Nested<SlotDefinitionImpl> SlotUsageWalk::apply(Nested<SlotDefinitionImpl> accumulated,
                                                const std::string& slotName) {
  markMentioning(slotName);
  Scratch& w = *scratch_;
  // What an earlier apply left behind when it failed halfway.
  w.frames.clear();
  w.memo.clear();
  w.onPath.assign(reachable_.size(), 0);
  // The start class is on the path throughout; so is a reachable class of its name.
  if (startPosition_ < reachable_.size()) w.onPath[startPosition_] = 1;
  std::size_t entered = 0, changes = 0;
  auto tooLarge = [&] {
    return runtime::RuntimeFailure("Slot usage of '" + slotName + "' in class '" + cls_.name() +
                                   "' is too large");
  };
  auto merge = [&](const SlotDefinitionImpl* entry) {
    if (entry == nullptr) return;
    auto merged = metamodel::combineWith(accumulated, *entry, keepFirstRange());
    if (merged == accumulated) return;
    accumulated = std::move(merged);
    if (++changes > kMaxChanges) throw tooLarge();
  };
  auto enter = [&](std::size_t position, const ClassDefinitionImpl& k,
                   std::span<const std::size_t> next) {
    if (++entered > kMaxEntered) throw tooLarge();
    Frame frame{position, next, 0, accumulated};
    merge(k.slotUsage().find(slotName));
    merge(k.attributes().find(slotName));
    if (position != kStart) w.onPath[position] = 1;
    w.frames.push_back(std::move(frame));
  };
  // Moves to what the subtree of `at` gave when it was last entered with the same record.
  auto takenFromMemo = [&](std::size_t at) {
    auto it = w.memo.find({at, accumulated.get()});
    if (it == w.memo.end()) return false;
    if (auto result = it->second.result.lock(); result && !it->second.entry.expired()) {
      accumulated = std::move(result);
      return true;
    }
    w.memo.erase(it);
    return false;
  };
  enter(kStart, cls_, startParents_);
  while (!w.frames.empty()) {
    Frame& top = w.frames.back();
    if (top.done < top.next.size()) {
      const std::size_t at = top.next[top.done++];
      if (!w.relevant[at] || w.onPath[at]) continue;
      if (!onePath_[at] && takenFromMemo(at)) continue;
      enter(at, reachable_[at]->inner(), parents_[at]);
      continue;
    }
    if (top.position != kStart) {
      if (!cyclic_[top.position] && !onePath_[top.position])
        w.memo.insert_or_assign({top.position, top.entry.get()},
                                Scratch::MemoEntry{top.entry, accumulated});
      w.onPath[top.position] = 0;
    }
    w.frames.pop_back();
  }
  w.memo.clear();
  return accumulated;
}

}  // namespace zareva::schemaview
