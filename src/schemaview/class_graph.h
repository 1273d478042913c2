#pragma once
// Facts about the class hierarchy as a whole that the induced slots need before any class's are
// computed: which classes lie on a cycle of parent links, and how many induced slots all classes
// together would have, so that a hierarchy too large to derive is refused before the work.
//
//   const ClassGraph& g = sv.classGraph();
//   if (!g.onCycle(cls)) ...        // the class's ancestors never lead back to it
//   g.checkInducedSlotBound();      // throws when the classes would have too many
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "schemaview/name_index.h"

namespace zareva::schemaview {

class ClassView;

// One list of positions per node, all in one block.
struct PositionLists {
  std::vector<std::size_t> begin{0};  // list i is items[begin[i], begin[i + 1])
  std::vector<std::size_t> items;
  std::size_t size() const { return begin.size() - 1; }
  std::span<const std::size_t> operator[](std::size_t i) const {
    return std::span(items).subspan(begin[i], begin[i + 1] - begin[i]);
  }
};

// The nodes that lie on a cycle of links: in a strongly connected component of two or more, or
// linked to themselves.
std::vector<char> onCycles(const PositionLists& links);

class ClassGraph {
 public:
  // Induced slots of all classes together, each class counting the attributes and slots entries
  // of itself and its ancestors, beyond which the views refuse to derive any.
  static constexpr std::uint64_t kMaxInducedSlots = 10'000'000;

  explicit ClassGraph(const NameIndex<ClassView>& classes);

  bool onCycle(const ClassView& cls) const;
  // Fails with a RuntimeFailure naming the count and the bound when the classes pass it.
  void checkInducedSlotBound() const;
  // The count as checked; when `complete` is false it stopped early, past the bound.
  std::uint64_t inducedSlots() const { return inducedSlots_; }
  bool complete() const { return complete_; }

 private:
  std::unordered_map<const ClassView*, std::size_t> position_;
  std::vector<char> cyclic_;
  std::uint64_t inducedSlots_ = 0;
  bool complete_ = true;
};

}  // namespace zareva::schemaview
