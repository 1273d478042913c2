// The induced slots of a class: every slot it has, each merged as the class sees it. A class
// starts from its parents' induced slots: a slot that neither the class nor more than one of its
// parents' ancestries names in slot_usage or attributes is the parent's own view, and a slot that
// no class along the ancestry names there is its schema-level slot's one shared view; only the
// others are refined by the slot usage walk.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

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

// Where a name first occurs along the ancestry, and whether any class there declares it as an
// attribute (then the schema-level slot of that name takes no part).
struct Found {
  const ElementView* owner;
  bool fromAttributes;
};

}  // namespace

// What the slots of one class are made from, and the finishing step they share.
struct ClassView::Derivation {
  const ClassView& cls;
  std::unique_ptr<SlotUsageWalk> walk;  // made when a slot first needs it
  std::vector<std::pair<const metamodel::SchemaDefinitionImpl*, std::string>> prefixes;

  Nested<SlotDefinitionImpl> usage(const std::string& name) {
    if (!walk) walk = std::make_unique<SlotUsageWalk>(cls.sv(), cls.inner());
    return walk->apply(blankSlot(), name);
  }

  const std::string& prefixOf(const ElementView& owner) {
    for (const auto& [schema, prefix] : prefixes)
      if (schema == &owner.definingSchema()) return prefix;
    return prefixes.emplace_back(&owner.definingSchema(), owner.defaultPrefixUri()).second;
  }

  // The refined record merged with the schema-level slot and its ancestors, unless an attribute
  // declares the name, and completed as the owner gives it.
  std::shared_ptr<const SlotView> finish(Nested<SlotDefinitionImpl> merged, const std::string& name,
                                         const Found& found) {
    const SchemaView& sv = cls.sv();
    if (const SlotView* global = sv.slotDefinitions().find(name); global && !found.fromAttributes) {
      const auto& ancestors = global->ancestorsWithSelf();
      merged = metamodel::combineWith(merged, ancestors.front()->inner(), keepFirstRange());
      for (std::size_t i = 1; i < ancestors.size(); ++i)
        merged = metamodel::combineInherited(merged, ancestors[i]->inner(), keepFirstRange());
    }
    const SlotDefinitionImpl& m = *merged;
    using Id = SlotDefinitionImpl::Id;
    SlotDefinitionImpl induced = metamodel::withFields<Id::name, Id::slotUri, Id::required, Id::inlined>(
        m, name, std::optional(SlotView::uri(m.slotUri(), name, prefixOf(*found.owner))),
        m.required() || m.key() || m.identifier(), m.inlined() || m.inlinedAsList());
    return std::make_shared<const SlotView>(std::move(induced), found.owner->definingSchema(), sv);
  }
};

bool ClassView::InducedSlots::mentions(std::string_view name) const {
  if (const std::size_t at = slots.indexOf(name); at != NameIndex<SlotView>::kAbsent) return mentioned[at];
  return std::binary_search(usageOnly.begin(), usageOnly.end(), name);
}

const ClassView::InducedSlots& ClassView::inducedSlots() const {
  auto compute = [](const ClassView* c) {
    return [c] { return c->computeInducedSlots(); };
  };
  if (!inducedSlots_.ready()) {
    sv().classGraph().checkInducedSlotBound();
    // A failing ancestor leaves its subclasses to derive every slot themselves.
    for (const ClassView* a : pendingAncestors()) {
      try {
        a->inducedSlots_.get(compute(a));
      } catch (const runtime::Failure&) {
      }
    }
  }
  return inducedSlots_.get(compute(this));
}

std::vector<const ClassView*> ClassView::pendingAncestors() const {
  std::vector<const ClassView*> out;
  std::unordered_set<const ClassView*> seen{this};
  struct Frame {
    const ClassView* cls;
    std::size_t done;
  };
  std::vector<Frame> frames{{this, 0}};
  while (!frames.empty()) {
    Frame& f = frames.back();
    const auto& ps = f.cls->parents();
    if (f.done < ps.size()) {
      const ClassView* p = ps[f.done++];
      if (!p->inducedSlots_.ready() && seen.insert(p).second) frames.push_back({p, 0});
      continue;
    }
    if (f.cls != this) out.push_back(f.cls);
    frames.pop_back();
  }
  return out;
}

ClassView::InducedSlots ClassView::computeInducedSlots() const {
  const SchemaView& schemaView = sv();
  // The first occurrence of a name fixes its place and its owner. The names stay the records'.
  NameIndex<SlotView>::Builder slots;
  std::vector<Found> found;
  // Room for them all at once: the parents' slots and this class's own.
  std::size_t expected = inner().attributes().size() + inner().slots().size();
  for (const ClassView* p : parents())
    expected += p->inducedSlots_.ready() ? p->inducedSlots_.value().slots.size() : 0;
  slots.reserve(expected);
  found.reserve(expected);
  for (const ClassView* c : ancestorsWithSelf()) {
    for (const auto& [name, attribute] : c->inner().attributes()) {
      if (const std::size_t at = slots.indexOf(name); at != NameIndex<SlotView>::kAbsent) {
        found[at].fromAttributes = true;
        continue;
      }
      slots.insertBorrowed(name, nullptr);
      found.push_back({c, true});
    }
    for (const auto& slot : c->inner().slots()) {
      if (slots.contains(slot.name())) continue;
      const SlotView& owner = schemaView.slotDefinitions().at(slot.name());
      slots.insertBorrowed(slot.name(), nullptr);
      found.push_back({&owner, false});
    }
  }

  // Parents' slots are taken as they are only where the ancestry cannot lead back here.
  const auto& parents = this->parents();
  bool fromParents = !schemaView.classGraph().onCycle(*this);
  for (const ClassView* p : parents) fromParents = fromParents && p->inducedSlots_.ready();
  auto parentSlots = [](const ClassView* p) -> const InducedSlots& { return p->inducedSlots_.value(); };

  Derivation derive{*this, nullptr, {}};
  std::vector<bool> mentioned(slots.size());
  // Without parents to ask, what the ancestry names in slot_usage and attributes.
  std::unordered_set<std::string_view> named;
  if (!fromParents)
    for (const ClassView* c : ancestorsWithSelf()) {
      for (const auto& [name, entry] : c->inner().slotUsage()) named.insert(name);
      for (const auto& [name, entry] : c->inner().attributes()) named.insert(name);
    }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string& name = slots[i].first;
    if (!fromParents) {
      mentioned[i] = named.contains(name);
      slots.set(i, derive.finish(derive.usage(name), name, found[i]));
      continue;
    }
    const auto* ownUsage = inner().slotUsage().find(name);
    const auto* ownAttribute = inner().attributes().find(name);
    std::size_t mentioning = 0;
    const std::shared_ptr<const SlotView>* inherited = nullptr;  // the mentioning parent's
    for (const ClassView* p : parents) {
      const InducedSlots& ps = parentSlots(p);
      const std::size_t at = ps.slots.indexOf(name);
      if (at != NameIndex<SlotView>::kAbsent ? ps.mentioned[at] : ps.mentions(name)) {
        ++mentioning;
        inherited = at != NameIndex<SlotView>::kAbsent ? &ps.slots[at].second : nullptr;
      }
    }
    const bool own = ownUsage != nullptr || ownAttribute != nullptr;
    mentioned[i] = own || mentioning > 0;
    std::shared_ptr<const SlotView> view;
    if (!mentioned[i] && !found[i].fromAttributes) {
      const auto& global = static_cast<const SlotView&>(*found[i].owner);
      view = global.unrefinedInduced([&] { return derive.finish(blankSlot(), name, found[i]); });
    } else if (!own && mentioning == 1) {
      if (inherited && &(*inherited)->definingSchema() == &found[i].owner->definingSchema())
        view = *inherited;
    }
    if (!view) {
      Nested<SlotDefinitionImpl> usage = blankSlot();
      if (mentioning > 0) {
        usage = derive.usage(name);
      } else {
        // Only this class names the slot: its slot_usage entry, then its attribute.
        if (ownUsage) usage = metamodel::combineWith(usage, *ownUsage, keepFirstRange());
        if (ownAttribute) usage = metamodel::combineWith(usage, *ownAttribute, keepFirstRange());
      }
      view = derive.finish(std::move(usage), name, found[i]);
    }
    slots.set(i, std::move(view));
  }

  // The last identifier found wins.
  const SlotView* identifier = nullptr;
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].second->inner().identifier()) identifier = slots[i].second.get();

  std::vector<std::string_view> usageOnly;
  auto addUsageOnly = [&](std::string_view name) {
    if (!slots.contains(name)) usageOnly.push_back(name);
  };
  if (fromParents) {
    for (const auto& [name, entry] : inner().slotUsage()) addUsageOnly(name);
    for (const ClassView* p : parents)
      for (std::string_view name : parentSlots(p).usageOnly) addUsageOnly(name);
  } else {
    for (std::string_view name : named) addUsageOnly(name);
  }
  std::sort(usageOnly.begin(), usageOnly.end());
  usageOnly.erase(std::unique(usageOnly.begin(), usageOnly.end()), usageOnly.end());

  std::vector<std::size_t> order;
  InducedSlots out{std::move(slots).build(&order), identifier, {}, std::move(usageOnly)};
  out.mentioned.resize(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) out.mentioned[i] = mentioned[order[i]];
  return out;
}

const NameIndex<SlotView>& ClassView::derivedAttributes() const { return inducedSlots().slots; }

const SlotView* ClassView::identifier() const { return inducedSlots().identifier; }

bool ClassView::hasIdentifier() const {
  return hasIdentifier_.get([&] { return identifier() != nullptr; });
}

}  // namespace zareva::schemaview
