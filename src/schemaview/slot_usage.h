#pragma once
// Refining one slot by what a class, its mixins and its is_a chain say about it in slot_usage and
// attributes: the class's own entries first, then each mixin's subtree in order, then the is_a
// subtree, depth first. A class reached along two paths is applied on each (lists gain its
// elements again, a map key takes its value again); a class already on the current path is not
// entered again, so cyclic hierarchies end.
//
//   SlotUsageWalk walk(sv, cls.inner());            // once per class
//   Nested<SlotDefinitionImpl> s = walk.apply(blank, "name");
//
// Within one apply, a parent whose subtree says nothing about the slot is not entered (it could
// change nothing), and the subtree of a class that is not its own ancestor is walked once per
// accumulated record: combineWith hands back the same record when nothing changes, so ladders of
// diamonds cost what their distinct records cost. Where even that grows without bound the walk
// fails with "Slot usage of '<slot>' in class '<class>' is too large".
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "metamodel/records.h"
#include "metamodel/slot_merge.h"
#include "schemaview/class_graph.h"

namespace zareva::schemaview {

class ClassView;
class SchemaView;

// The range merge of slot usage and induced slots: of two different ranges, the one accumulated.
const metamodel::CombineRange& keepFirstRange();

class SlotUsageWalk {
 public:
  // Classes entered, and entries applied that changed the record, before a walk gives up.
  static constexpr std::size_t kMaxEntered = 1'000'000;
  static constexpr std::size_t kMaxChanges = 10'000;

  SlotUsageWalk(const SchemaView& sv, const metamodel::ClassDefinitionImpl& cls);
  ~SlotUsageWalk();
  SlotUsageWalk(const SlotUsageWalk&) = delete;
  SlotUsageWalk& operator=(const SlotUsageWalk&) = delete;

  // Not const: the walks of one object share their working storage, so one object serves one
  // thread at a time.
  metamodel::Nested<metamodel::SlotDefinitionImpl> apply(
      metamodel::Nested<metamodel::SlotDefinitionImpl> accumulated, const std::string& slotName);

 private:
  struct Frame;
  struct Scratch;
  // Position of the start class's own frame, which no class of reachable_ has.
  static constexpr std::size_t kStart = static_cast<std::size_t>(-1);

  // The positions that have exactly one path of links from the start class.
  static std::vector<char> onOnePath(const std::vector<std::size_t>& startParents,
                                     const PositionLists& children);
  // Marks in the scratch, by position in reachable_, the classes from which a class that mentions
  // `slotName` in its slot_usage or attributes can be reached (those classes included).
  void markMentioning(std::string_view slotName);

  const metamodel::ClassDefinitionImpl& cls_;
  // Every class the walk can enter; the walk knows them by their position here.
  std::vector<const ClassView*> reachable_;
  std::vector<std::size_t> startParents_;
  // By position in reachable_.
  PositionLists parents_, children_;
  // (slot name, position) for every class whose slot_usage or attributes name the slot, by name.
  std::vector<std::pair<std::string_view, std::size_t>> mentions_;
  // The classes that are their own ancestors: their subtrees depend on the path and are never
  // taken from the memo.
  std::vector<char> cyclic_;
  // The classes with one path from the start class: entered at most once per walk, so the memo
  // could never give back what it kept of them, and keeps nothing.
  std::vector<char> onePath_;
  // The reachable class that bears the start class's name (it is its own ancestor), else kStart.
  std::size_t startPosition_ = kStart;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace zareva::schemaview
