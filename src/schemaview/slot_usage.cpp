#include "schemaview/slot_usage.h"

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "schemaview/closure.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {
namespace {

using metamodel::ClassDefinitionImpl;
using metamodel::Nested;
using metamodel::SlotDefinitionImpl;
using Parents = std::vector<const ClassView*>;

// Tarjan's strongly connected components over the parent links, on an explicit stack: the
// classes in a component of two or more, or their own parent.
std::unordered_set<const ClassView*> classesOnCycles(const Parents& start) {
  struct Mark {
    std::size_t order, low;
    bool onStack;
  };
  struct Frame {
    const ClassView* view;
    const Parents* next;
    std::size_t done = 0;
  };
  std::unordered_map<const ClassView*, Mark> marks;
  std::vector<const ClassView*> component;
  std::vector<Frame> frames;
  std::unordered_set<const ClassView*> cyclic;
  auto open = [&](const ClassView* v) {
    const std::size_t order = marks.size();
    marks.emplace(v, Mark{order, order, true});
    component.push_back(v);
    frames.push_back({v, &v->parents()});
  };
  for (const ClassView* s : start) {
    if (marks.contains(s)) continue;
    open(s);
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (f.done < f.next->size()) {
        const ClassView* w = (*f.next)[f.done++];
        if (w == f.view) cyclic.insert(w);
        auto it = marks.find(w);
        if (it == marks.end()) {
          open(w);
        } else if (it->second.onStack) {
          Mark& m = marks.at(f.view);
          m.low = std::min(m.low, it->second.order);
        }
        continue;
      }
      const ClassView* v = f.view;
      frames.pop_back();
      const Mark mv = marks.at(v);
      if (mv.low == mv.order) {
        std::size_t size = 0;
        const ClassView* w = nullptr;
        std::vector<const ClassView*> members;
        do {
          w = component.back();
          component.pop_back();
          marks.at(w).onStack = false;
          members.push_back(w);
          ++size;
        } while (w != v);
        if (size > 1) cyclic.insert(members.begin(), members.end());
      }
      if (!frames.empty()) {
        Mark& parent = marks.at(frames.back().view);
        parent.low = std::min(parent.low, mv.low);
      }
    }
  }
  return cyclic;
}

}  // namespace

struct SlotUsageWalk::Frame {
  std::size_t position;  // in reachable_, or kStart
  const Parents* next;
  std::size_t done = 0;
  Nested<SlotDefinitionImpl> entry;
};

// What one apply works in, kept for the next: a class with many slots walks once per slot.
struct SlotUsageWalk::Scratch {
  struct MemoKey {
    const ClassView* view;
    const SlotDefinitionImpl* entry;
    bool operator==(const MemoKey&) const = default;
  };
  struct MemoKeyHash {
    std::size_t operator()(const MemoKey& k) const noexcept {
      return std::hash<const void*>{}(k.view) * 31 + std::hash<const void*>{}(k.entry);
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
  static const metamodel::CombineRange keepFirst = [](const metamodel::RangeRef& a,
                                                      const metamodel::RangeRef&) { return a; };
  return keepFirst;
}

SlotUsageWalk::SlotUsageWalk(const SchemaView& sv, const ClassDefinitionImpl& cls)
    : sv_(sv),
      cls_(cls),
      startParents_(namedParents(cls, sv.classes())),
      scratch_(std::make_unique<Scratch>()) {
  reachable_ = closure(startParents_, [](const ClassView* v) -> const Parents& { return v->parents(); },
                       [](const ClassView* v) { return v; });
  position_.reserve(reachable_.size());
  for (std::size_t i = 0; i < reachable_.size(); ++i) position_.emplace(reachable_[i], i);
  children_.resize(reachable_.size());
  for (std::size_t i = 0; i < reachable_.size(); ++i) {
    const ClassDefinitionImpl& k = reachable_[i]->inner();
    for (const ClassView* parent : reachable_[i]->parents()) children_[position_.at(parent)].push_back(i);
    for (const auto& [name, entry] : k.slotUsage()) mentions_[name].push_back(i);
    for (const auto& [name, entry] : k.attributes()) mentions_[name].push_back(i);
  }
  cyclic_ = classesOnCycles(startParents_);
  for (std::size_t i = 0; i < reachable_.size(); ++i)
    if (reachable_[i]->name() == cls.name()) startPosition_ = i;
  scratch_->frames.reserve(reachable_.size() + 1);
}

SlotUsageWalk::~SlotUsageWalk() = default;

void SlotUsageWalk::markMentioning(std::string_view slotName) {
  Scratch& w = *scratch_;
  w.relevant.assign(reachable_.size(), 0);
  const auto found = mentions_.find(slotName);
  if (found == mentions_.end()) return;
  std::vector<std::size_t>& stack = w.marking;
  for (std::size_t i : found->second)
    if (!w.relevant[i]) w.relevant[i] = 1, stack.push_back(i);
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
  auto enter = [&](std::size_t position, const ClassDefinitionImpl& k, const Parents& next) {
    if (++entered > kMaxEntered) throw tooLarge();
    Frame frame{position, &next, 0, accumulated};
    merge(k.slotUsage().find(slotName));
    merge(k.attributes().find(slotName));
    if (position != kStart) w.onPath[position] = 1;
    w.frames.push_back(std::move(frame));
  };
  enter(kStart, cls_, startParents_);
  while (!w.frames.empty()) {
    Frame& top = w.frames.back();
    if (top.done < top.next->size()) {
      const ClassView* child = (*top.next)[top.done++];
      const std::size_t at = position_.at(child);
      if (!w.relevant[at] || w.onPath[at]) continue;
      if (auto it = w.memo.find({child, accumulated.get()}); it != w.memo.end()) {
        if (auto result = it->second.result.lock(); result && !it->second.entry.expired()) {
          accumulated = std::move(result);
          continue;
        }
        w.memo.erase(it);
      }
      enter(at, child->inner(), child->parents());
      continue;
    }
    if (top.position != kStart) {
      const ClassView* view = reachable_[top.position];
      if (!cyclic_.contains(view))
        w.memo.insert_or_assign({view, top.entry.get()}, Scratch::MemoEntry{top.entry, accumulated});
      if (top.position != startPosition_) w.onPath[top.position] = 0;
    }
    w.frames.pop_back();
  }
  w.memo.clear();
  return accumulated;
}

}  // namespace zareva::schemaview
