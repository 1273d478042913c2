// The induced slots of a class: every slot it has, each merged as the class sees it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"
#include "schemaview/slot_usage.h"

namespace zareva::schemaview {
namespace {

using metamodel::Nested;
using metamodel::SlotDefinitionImpl;

// Where every induced slot starts; its name never reaches a result.
const Nested<SlotDefinitionImpl>& blankSlot() {
  static const Nested<SlotDefinitionImpl> blank =
      std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "!!! invalid, internal !!!"}));
  return blank;
}

}  // namespace

const ClassView::InducedSlots& ClassView::inducedSlots() const {
  return inducedSlots_.get([&] {
    SlotUsageWalk usage(sv(), inner());
    NameIndex<SlotView>::Builder slots;
    const SlotView* identifier = nullptr;
    // The first occurrence of a name fixes its place and its owner; the last identifier wins.
    auto add = [&](const std::string& name, const ElementView& owner, std::string_view prefix) {
      auto slot = derivedSlot(usage, name, owner, prefix);
      if (slot->inner().identifier()) identifier = slot.get();
      slots.insert(name, std::move(slot));
    };
    for (const ClassView* c : ancestorsWithSelf()) {
      std::optional<std::string> prefix;  // made once for all the attributes of c
      for (const auto& [name, attribute] : c->inner().attributes()) {
        if (slots.contains(name)) continue;
        if (!prefix) prefix = c->defaultPrefixUri();
        add(name, *c, *prefix);
      }
      for (const auto& slot : c->inner().slots()) {
        if (slots.contains(slot.name())) continue;
        const SlotView& owner = sv().slotDefinitions().at(slot.name());
        add(slot.name(), owner, owner.defaultPrefixUri());
      }
    }
    return InducedSlots{std::move(slots).build(), identifier};
  });
}

const NameIndex<SlotView>& ClassView::derivedAttributes() const { return inducedSlots().slots; }

const SlotView* ClassView::identifier() const { return inducedSlots().identifier; }

bool ClassView::hasIdentifier() const {
  return hasIdentifier_.get([&] { return identifier() != nullptr; });
}

std::shared_ptr<const SlotView> ClassView::derivedSlot(SlotUsageWalk& usage,
                                                       const std::string& name,
                                                       const ElementView& owner,
                                                       std::string_view ownerPrefix) const {
  Nested<SlotDefinitionImpl> merged = usage.apply(blankSlot(), name);
  // The schema-level slot and, of its ancestors, what they pass down; never for an attribute.
  if (const SlotView* global = sv().slotDefinitions().find(name); global && !isSlotFromAttributes(name)) {
    const auto& ancestors = global->ancestorsWithSelf();
    merged = metamodel::combineWith(merged, ancestors.front()->inner(), keepFirstRange());
    for (std::size_t i = 1; i < ancestors.size(); ++i)
      merged = metamodel::combineInherited(merged, ancestors[i]->inner(), keepFirstRange());
  }
  const SlotDefinitionImpl& m = *merged;
  using Id = SlotDefinitionImpl::Id;
  SlotDefinitionImpl induced =
      metamodel::withFields<Id::name, Id::slotUri, Id::required, Id::inlined>(
          m, name, std::optional(SlotView::uri(m.slotUri(), name, ownerPrefix)),
          m.required() || m.key() || m.identifier(), m.inlined() || m.inlinedAsList());
  return std::make_shared<const SlotView>(std::move(induced), owner.definingSchema(), sv());
}

bool ClassView::isSlotFromAttributes(const std::string& name) const {
  for (const ClassView* c : ancestorsWithSelf())
    if (c->inner().attributes().find(name) != nullptr) return true;
  return false;
}

}  // namespace zareva::schemaview
