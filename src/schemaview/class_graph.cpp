/*
 * Turns the parent links of all classes into lists of positions, then works out which classes lie
 * on a cycle and how many induced slots the classes have together. The constructor does all of
 * this, and the query methods only read what it left. Cycles are found before counting, because a
 * class may reuse its parent's count only when it is off every cycle. Classes are then counted
 * parents first, so that such a count is ready when a child needs it.
 */
#include "schemaview/class_graph.h"

#include <algorithm>
#include <string>

#include "runtime/failure.h"
#include "schemaview/class_view.h"

namespace zareva::schemaview {
namespace {

// Ancestor steps that counting may take through classes of several parents; a hierarchy that
// needs more is taken to pass the bound.
constexpr std::uint64_t kMaxCountingSteps = 10 * ClassGraph::kMaxInducedSlots;

// Counts list entries, not distinct names: a slot listed by both a class and its ancestor counts
// twice in the class's total.
std::uint64_t declared(const ClassView& cls) {
  return cls.inner().attributes().size() + cls.inner().slots().size();
}

// Parents before children wherever the links allow it: depth first, on an explicit stack.
std::vector<std::size_t> parentsFirst(const PositionLists& parents) {
  const std::size_t n = parents.size();
  std::vector<char> seen(n, 0);
  std::vector<std::size_t> out;
  out.reserve(n);
  struct Frame {
    std::size_t at, done;
  };
  std::vector<Frame> frames;
  for (std::size_t s = 0; s < n; ++s) {
    if (seen[s]) continue;
    // Marked when pushed, not when finished, so a link back into a cycle is skipped and the walk
    // ends.
    seen[s] = 1;
    frames.push_back({s, 0});
    while (!frames.empty()) {
      Frame& f = frames.back();
      const auto next = parents[f.at];
      if (f.done < next.size()) {
        // The cursor moves before the push, which may reallocate the frames and leave f dangling.
        const std::size_t p = next[f.done++];
        if (!seen[p]) seen[p] = 1, frames.push_back({p, 0});
        continue;
      }
      out.push_back(f.at);
      frames.pop_back();
    }
  }
  return out;
}

}  // namespace

// Tarjan's strongly connected components, on an explicit stack.
std::vector<char> onCycles(const PositionLists& links) {
  constexpr std::size_t kUnseen = static_cast<std::size_t>(-1);
  struct Frame {
    std::size_t at, done;
  };
  const std::size_t n = links.size();
  // order is the discovery number; low is the smallest one known to be reachable inside the still
  // open component.
  std::vector<std::size_t> order(n, kUnseen), low(n);
  std::vector<char> onStack(n, 0), cyclic(n, 0);
  std::vector<std::size_t> component;
  std::vector<Frame> frames;
  std::size_t opened = 0;
  auto open = [&](std::size_t v) {
    order[v] = low[v] = opened++;
    onStack[v] = 1;
    component.push_back(v);
    frames.push_back({v, 0});
  };
  for (std::size_t s = 0; s < n; ++s) {
    if (order[s] != kUnseen) continue;
    open(s);
    while (!frames.empty()) {
      Frame& f = frames.back();
      const auto next = links[f.at];
      if (f.done < next.size()) {
        const std::size_t w = next[f.done++];
        // A self link must be marked here, since a component of one node is not marked when it
        // closes.
        if (w == f.at) cyclic[w] = 1;
        if (order[w] == kUnseen)
          open(w);
        else if (onStack[w])
          low[f.at] = std::min(low[f.at], order[w]);
        continue;
      }
      const std::size_t v = f.at;
      frames.pop_back();
      // No link leads from v to an earlier open node, so v and all above it on the component stack
      // form one component.
      if (low[v] == order[v]) {
        const bool several = component.back() != v;
        std::size_t w;
        do {
          w = component.back();
          component.pop_back();
          onStack[w] = 0;
          if (several) cyclic[w] = 1;
        } while (w != v);
      }
      if (!frames.empty()) low[frames.back().at] = std::min(low[frames.back().at], low[v]);
    }
  }
  return cyclic;
}

ClassGraph::ClassGraph(const NameIndex<ClassView>& classes) {
  std::vector<const ClassView*> views;
  views.reserve(classes.size());
  position_.reserve(classes.size());
  for (const auto& [name, cls] : classes) {
    position_.emplace(cls.get(), views.size());
    views.push_back(cls.get());
  }
  PositionLists parents;
  for (const ClassView* v : views) {
    for (const ClassView* p : v->parents()) parents.items.push_back(position_.at(p));
    // With 0, 2 and 1 parents, begin becomes 0, 0, 2, 3.
    parents.begin.push_back(parents.items.size());
  }
  cyclic_ = onCycles(parents);

  // A class of one parent off every cycle counts its own entries and its parent's count; any
  // other walks its ancestors once each.
  const std::size_t n = views.size();
  std::vector<std::uint64_t> count(n, 0);
  // A stamp equal to i means visited in the walk for class i, so nothing is cleared between walks.
  std::vector<std::size_t> stamp(n, static_cast<std::size_t>(-1)), stack;
  std::uint64_t steps = 0;
  for (std::size_t i : parentsFirst(parents)) {
    const auto ps = parents[i];
    if (ps.empty()) {
      count[i] = declared(*views[i]);
    } else if (ps.size() == 1 && !cyclic_[i]) {
      // Off a cycle the parent is already finished: 3 own entries and a parent count of 5 give 8.
      count[i] = declared(*views[i]) + count[ps[0]];
    } else {
      stamp[i] = i;
      stack.assign(1, i);
      while (!stack.empty()) {
        const std::size_t at = stack.back();
        stack.pop_back();
        count[i] += declared(*views[at]);
        for (std::size_t p : parents[at])
          if (stamp[p] != i) stamp[p] = i, stack.push_back(p);
        // Steps add up over all classes. Stopping here leaves the cycle facts complete but the
        // slot total partial.
        if (++steps > kMaxCountingSteps) {
          complete_ = false;
          return;
        }
      }
    }
    inducedSlots_ += count[i];
  }
}

bool ClassGraph::onCycle(const ClassView& cls) const {
  // A class outside the index is reported as not on a cycle.
  auto it = position_.find(&cls);
  return it != position_.end() && cyclic_[it->second];
}

void ClassGraph::checkInducedSlotBound() const {
  // A total equal to the bound still passes.
  if (complete_ && inducedSlots_ <= kMaxInducedSlots) return;
  const std::string bound = std::to_string(kMaxInducedSlots);
  const std::string count = complete_ ? std::to_string(inducedSlots_) : "more than " + bound;
  throw runtime::RuntimeFailure("Too many induced slots: the classes have " + count +
                                " together, each counting the attributes and slots of itself and "
                                "its ancestors; the bound is " + bound);
}

}  // namespace zareva::schemaview
