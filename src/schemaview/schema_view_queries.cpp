// Queries of the schema view over its classes: slot usage, tree root, lowest common ancestors.
#include <unordered_set>

#include "schemaview/name_order.h"
#include "schemaview/schema_view.h"
#include "schemaview/slot_usage.h"

namespace zareva::schemaview {

using metamodel::ClassDefinitionImpl;
using metamodel::Nested;
using metamodel::SlotDefinitionImpl;

// Each call sets up a new walk, which collects and indexes the ancestors of cls; for many slots of
// one class, a single SlotUsageWalk can be applied repeatedly.
Nested<SlotDefinitionImpl> SchemaView::applySlotUsage(Nested<SlotDefinitionImpl> accumulated,
                                                      const std::string& slotName,
                                                      const ClassDefinitionImpl& cls) const {
  return SlotUsageWalk(*this, cls).apply(std::move(accumulated), slotName);
}

const ClassGraph& SchemaView::classGraph() const {
  return classGraph_.get([&] { return ClassGraph(classes()); });
}

const ClassView* SchemaView::treeRoot() const {
  const auto& rootSchema = root();
  for (const auto& [name, view] : classes()) {
    // The address check spares a comparison of whole schemas. The value check matters when the
    // root is loaded twice: the later copy's classes replace the first's, so their defining schema
    // has another address but equal content.
    if (view->inner().treeRoot() &&
        (&view->definingSchema() == &rootSchema || view->definingSchema() == rootSchema))
      return view.get();
  }
  return nullptr;
}

SchemaView::TreeRootChoice SchemaView::treeRootWithOverride(
    const std::optional<std::string>& className) const {
  // Without a tree root this holds a null ClassView pointer, not a failure.
  if (!className) return treeRoot();
  // An override may name a class of an imported schema or one without tree_root. An unknown name
  // gives a failure as the returned value; it is not thrown here.
  if (const ClassView* v = classes().find(*className)) return v;
  return runtime::RuntimeFailure("Could not find class '" + *className +
                                 "' defined as the tree root override");
}

std::vector<const ClassView*> SchemaView::lowestCommonAncestors(
    const std::vector<const ClassView*>& group) const {
  if (group.empty()) return {};
  // Kept in the first view's ancestor order so that equal hashes order deterministically.
  std::vector<std::string> common;
  for (const ClassView* a : group.front()->ancestorsWithSelf()) common.push_back(a->name());
  for (std::size_t i = 1; i < group.size(); ++i) {
    std::unordered_set<std::string> names;
    for (const ClassView* a : group[i]->ancestorsWithSelf()) names.insert(a->name());
    std::erase_if(common, [&](const std::string& n) { return !names.contains(n); });
  }
  // hashSetOrder is given the count of all common ancestors, not just of those that remain, so it
  // is read before the erase below.
  const std::size_t added = common.size();
  std::unordered_set<std::string> proper;
  for (const std::string& name : common) {
    const auto& ancestors = classes().at(name).ancestorsWithSelf();
    // Index 0 is skipped as the class itself; otherwise each class would rule itself out. If C and
    // D both have parent B, and B has parent A, the common names are B and A; B contributes A as
    // proper, and only B remains.
    for (std::size_t i = 1; i < ancestors.size(); ++i) proper.insert(ancestors[i]->name());
  }
  std::erase_if(common, [&](const std::string& n) { return proper.contains(n); });
  std::vector<const ClassView*> out;
  for (const std::string& name : hashSetOrder(std::move(common), added))
    out.push_back(&classes().at(name));
  return out;
}

}  // namespace zareva::schemaview
