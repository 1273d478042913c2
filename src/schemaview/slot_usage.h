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
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "metamodel/records.h"
#include "metamodel/slot_merge.h"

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
  using Parents = std::vector<const ClassView*>;
  struct Frame;
  struct Scratch;
  // Position of the start class's own frame, which no class of reachable_ has.
  static constexpr std::size_t kStart = static_cast<std::size_t>(-1);
  // Marks in the scratch, by position in reachable_, the classes from which a class that mentions
  // `slotName` in its slot_usage or attributes can be reached (those classes included).
  void markMentioning(std::string_view slotName);

  const SchemaView& sv_;
  const metamodel::ClassDefinitionImpl& cls_;
  Parents startParents_;
  // Every class the walk can enter, with its position and the positions of its children.
  Parents reachable_;
  std::unordered_map<const ClassView*, std::size_t> position_;
  std::vector<std::vector<std::size_t>> children_;
  // Slot name to the positions of the classes whose slot_usage or attributes name it.
  std::unordered_map<std::string_view, std::vector<std::size_t>> mentions_;
  // The classes reachable from cls_ that are their own ancestors: their subtrees depend on the
  // path and are never taken from the memo.
  std::unordered_set<const ClassView*> cyclic_;
  // The reachable class that bears the start class's name (it is its own ancestor), else kStart.
  std::size_t startPosition_ = kStart;
  std::unique_ptr<Scratch> scratch_;
};

}  // namespace zareva::schemaview
