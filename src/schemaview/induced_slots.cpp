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

#include "runtime/never_destroyed.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"
#include "schemaview/slot_usage.h"

namespace zareva::schemaview {
namespace {

using metamodel::Nested;
using metamodel::SlotDefinitionImpl;

// Where every induced slot starts; its name never reaches a result.
const Nested<SlotDefinitionImpl>& blankSlot() {
  static const runtime::NeverDestroyed<Nested<SlotDefinitionImpl>> blank(
      std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "!!! invalid, internal !!!"})));
  return *blank;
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
  std::vector<std::unique_ptr<const SlotView>> made;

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
  std::unique_ptr<const SlotView> make(Nested<SlotDefinitionImpl> merged, const std::string& name,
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
    return std::make_unique<const SlotView>(std::move(induced), found.owner->definingSchema(), sv);
  }
  const SlotView* finish(Nested<SlotDefinitionImpl> merged, const std::string& name, const Found& found) {
    return made.emplace_back(make(std::move(merged), name, found)).get();
  }

  // The slot `name` when its parents' slots are known: `mentioning` of them name it in
  // slot_usage or attributes along their ancestries, the last of them holding `inherited` (null
  // when it names it without inducing it). Sets whether this class's ancestry names it.
  const SlotView* fromParents(const std::string& name, const Found& found, std::size_t mentioning,
                              const SlotView* inherited, bool& mentioned) {
    const auto* ownUsage = cls.inner().slotUsage().find(name);
    const auto* ownAttribute = cls.inner().attributes().find(name);
    const bool own = ownUsage != nullptr || ownAttribute != nullptr;
    mentioned = own || mentioning > 0;
    if (!mentioned && !found.fromAttributes) {
      const auto& global = static_cast<const SlotView&>(*found.owner);
      return &global.unrefinedInduced([&] { return make(blankSlot(), name, found); });
    }
    if (!own && mentioning == 1 && inherited && &inherited->definingSchema() == &found.owner->definingSchema())
      return inherited;
    Nested<SlotDefinitionImpl> merged = blankSlot();
    if (mentioning > 0) {
      merged = usage(name);
    } else {
      // Only this class names the slot: its slot_usage entry, then its attribute.
      if (ownUsage) merged = metamodel::combineWith(merged, *ownUsage, keepFirstRange());
      if (ownAttribute) merged = metamodel::combineWith(merged, *ownAttribute, keepFirstRange());
    }
    return finish(std::move(merged), name, found);
  }
};

bool ClassView::InducedSlots::mentions(std::string_view name) const {
  if (const std::size_t at = slots.indexOf(name); at != InducedIndex<SlotView>::kAbsent) return mentioned[at];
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

namespace {

// The identifier: the last induced slot with identifier set, in the order in which the ancestry
// first names them.
const SlotView* lastIdentifier(const std::vector<const ClassView*>& ancestry, const InducedIndex<SlotView>& slots) {
  std::unordered_set<std::string_view> seen;
  const SlotView* identifier = nullptr;
  auto visit = [&](const std::string& name) {
    if (!seen.insert(name).second) return;
    if (const SlotView* s = slots.find(name); s && s->inner().identifier()) identifier = s;
  };
  for (const ClassView* c : ancestry) {
    for (const auto& [name, attribute] : c->inner().attributes()) visit(name);
    for (const auto& slot : c->inner().slots()) visit(slot.name());
  }
  return identifier;
}

// Flags by position, reordered: out[i] = in[from[i]].
std::vector<bool> reordered(const std::vector<bool>& in, const std::vector<std::uint32_t>& from) {
  std::vector<bool> out(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) out[i] = in[from[i]];
  return out;
}

}  // namespace

ClassView::InducedSlots ClassView::computeInducedSlots() const {
  const SchemaView& schemaView = sv();
  const auto& parents = this->parents();
  const bool acyclic = !schemaView.classGraph().onCycle(*this);
  if (parents.size() == 1 && acyclic && parents.front()->inducedSlots_.ready())
    return inheritSlots(parents.front()->inducedSlots_.value());

  // The first occurrence of a name fixes its place and its owner. The names stay the records'.
  std::vector<const std::string*> names;
  std::vector<Found> found;
  NamePositions positions;
  auto indexOf = [&](std::string_view name) {
    return positions.find(name, [&](std::uint32_t i) -> std::string_view { return *names[i]; });
  };
  auto add = [&](const std::string& name, Found f) {
    positions.add(name, static_cast<std::uint32_t>(names.size()));
    names.push_back(&name);
    found.push_back(f);
  };
  for (const ClassView* c : ancestorsWithSelf()) {
    for (const auto& [name, attribute] : c->inner().attributes()) {
      if (const std::uint32_t at = indexOf(name); at != NamePositions::kNone) {
        found[at].fromAttributes = true;
        continue;
      }
      add(name, {c, true});
    }
    for (const auto& slot : c->inner().slots()) {
      if (indexOf(slot.name()) != NamePositions::kNone) continue;
      add(slot.name(), {&schemaView.slotDefinitions().at(slot.name()), false});
    }
  }

  // Parents' slots are taken as they are only where the ancestry cannot lead back here.
  bool fromParents = acyclic;
  for (const ClassView* p : parents) fromParents = fromParents && p->inducedSlots_.ready();

  Derivation derive{*this, nullptr, {}, {}};
  const std::size_t n = names.size();
  std::vector<const SlotView*> views(n);
  std::vector<bool> mentioned(n), attributed(n);
  // Without parents to ask, what the ancestry names in slot_usage and attributes.
  std::unordered_set<std::string_view> named;
  if (!fromParents)
    for (const ClassView* c : ancestorsWithSelf()) {
      for (const auto& [name, entry] : c->inner().slotUsage()) named.insert(name);
      for (const auto& [name, entry] : c->inner().attributes()) named.insert(name);
    }
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& name = *names[i];
    attributed[i] = found[i].fromAttributes;
    if (!fromParents) {
      mentioned[i] = named.contains(name);
      views[i] = derive.finish(derive.usage(name), name, found[i]);
      continue;
    }
    std::size_t mentioning = 0;
    const SlotView* inherited = nullptr;
    for (const ClassView* p : parents) {
      const InducedSlots& ps = p->inducedSlots_.value();
      const std::size_t at = ps.slots.indexOf(name);
      if (at != InducedIndex<SlotView>::kAbsent ? ps.mentioned[at] : ps.mentions(name)) {
        ++mentioning;
        inherited = at != InducedIndex<SlotView>::kAbsent ? ps.slots.view(at) : nullptr;
      }
    }
    bool m = false;
    views[i] = derive.fromParents(name, found[i], mentioning, inherited, m);
    mentioned[i] = m;
  }

  // The last identifier found wins.
  const SlotView* identifier = nullptr;
  for (const SlotView* v : views)
    if (v->inner().identifier()) identifier = v;

  std::vector<std::string_view> usageOnly;
  auto addUsageOnly = [&](std::string_view name) {
    if (indexOf(name) == NamePositions::kNone) usageOnly.push_back(name);
  };
  if (fromParents) {
    for (const auto& [name, entry] : inner().slotUsage()) addUsageOnly(name);
    for (const ClassView* p : parents)
      for (std::string_view name : p->inducedSlots_.value().usageOnly) addUsageOnly(name);
  } else {
    for (std::string_view name : named) addUsageOnly(name);
  }
  std::sort(usageOnly.begin(), usageOnly.end());
  usageOnly.erase(std::unique(usageOnly.begin(), usageOnly.end()), usageOnly.end());

  std::vector<std::uint32_t> order;
  InducedSlots out;
  out.slots = InducedIndex<SlotView>::inInsertionOrder(views, &order);
  out.identifier = identifier;
  out.mentioned = reordered(mentioned, order);
  out.attributed = reordered(attributed, order);
  out.usageOnly = std::move(usageOnly);
  out.made = std::move(derive.made);
  return out;
}

ClassView::InducedSlots ClassView::inheritSlots(const InducedSlots& parent) const {
  constexpr std::size_t kAbsent = InducedIndex<SlotView>::kAbsent;
  const SchemaView& schemaView = sv();
  const InducedIndex<SlotView>& inherited = parent.slots;

  // This class's own names in the order it induces them, each with its place among the
  // parent's slots. Its ancestry is its parent's, so what the parent found for the others holds.
  struct Own {
    const std::string* name;
    Found found;
    std::size_t inParent;
    const SlotView* view = nullptr;
    bool mentioned = false;
  };
  std::vector<Own> own;
  own.reserve(inner().attributes().size() + inner().slots().size());
  for (const auto& [name, attribute] : inner().attributes()) own.push_back({&name, {this, true}, inherited.indexOf(name)});
  const std::size_t attributes = own.size();
  std::unordered_set<std::string_view> listed;  // only for long slots lists
  const bool longList = inner().slots().size() > 8;
  for (const auto& slot : inner().slots()) {
    const std::string& name = slot.name();
    if (inner().attributes().find(name) != nullptr) continue;
    if (longList ? !listed.insert(name).second
                 : std::any_of(own.begin() + static_cast<std::ptrdiff_t>(attributes), own.end(),
                               [&](const Own& o) { return *o.name == name; }))
      continue;
    const SlotView& owner = schemaView.slotDefinitions().at(name);
    const std::size_t at = inherited.indexOf(name);
    own.push_back({&name, {&owner, at != kAbsent && parent.attributed[at]}, at});
  }
  const std::size_t ownInserted = own.size();

  // By the parent's position: which of its slots this class derives anew (own + 1), if any.
  std::vector<std::uint32_t> anew(inherited.size(), 0);
  for (std::size_t i = 0; i < own.size(); ++i)
    if (own[i].inParent != kAbsent) anew[own[i].inParent] = static_cast<std::uint32_t>(i + 1);
  // Slots that only this class's slot_usage refines keep the parent's owner and place.
  for (const auto& [name, entry] : inner().slotUsage()) {
    const std::size_t at = inherited.indexOf(name);
    if (at == kAbsent || anew[at] != 0) continue;
    own.push_back({&name, {inherited.view(at), parent.attributed[at]}, at});
    anew[at] = static_cast<std::uint32_t>(own.size());
  }

  Derivation derive{*this, nullptr, {}, {}};
  bool identifierMoved = false;
  for (Own& o : own) {
    const bool known = o.inParent != kAbsent;
    const bool parentMentions = known ? parent.mentioned[o.inParent] : parent.mentions(*o.name);
    const SlotView* parentView = known && parentMentions ? inherited.view(o.inParent) : nullptr;
    o.view = derive.fromParents(*o.name, o.found, parentMentions ? 1 : 0, parentView, o.mentioned);
    if (known && (o.view->inner().identifier() || inherited.view(o.inParent)->inner().identifier()))
      identifierMoved = true;
  }

  // Entries by trie path with what decides their order among equal paths: this class's own
  // names were inserted first, in their order, then the parent's, in its order.
  struct Item {
    std::uint64_t path;
    std::size_t rank;
    const SlotView* view;
    bool mentioned, attributed;
  };
  auto parentItem = [&](std::size_t at, std::size_t k) -> Item {
    if (const std::uint32_t i = anew[at]; i != 0) {
      const Own& o = own[i - 1];
      return {0, i - 1 < ownInserted ? i - 1 : ownInserted + k, o.view, o.mentioned, o.found.fromAttributes};
    }
    return {0, ownInserted + k, inherited.view(at), parent.mentioned[at], parent.attributed[at]};
  };
  std::vector<Item> items;
  items.reserve(inherited.size() + own.size());
  for (std::size_t i = 0; i < ownInserted; ++i)
    if (own[i].inParent == kAbsent)
      items.push_back({triePath(own[i].view->trieHash()), i, own[i].view, own[i].mentioned, own[i].found.fromAttributes});

  InducedSlots out;
  std::vector<bool> mentioned, attributed;
  if (inherited.size() + items.size() <= 4) {
    // Few enough to iterate in insertion order: the own names, then the parent's in its order.
    std::vector<Item> inserted;
    for (std::size_t i = 0; i < ownInserted; ++i)
      inserted.push_back({0, i, own[i].view, own[i].mentioned, own[i].found.fromAttributes});
    for (std::size_t at = 0; at < inherited.size(); ++at)
      if (anew[at] == 0 || anew[at] > ownInserted) inserted.push_back(parentItem(at, 0));
    std::vector<const SlotView*> views;
    for (const Item& item : inserted) views.push_back(item.view);
    std::vector<std::uint32_t> order;
    out.slots = InducedIndex<SlotView>::inInsertionOrder(views, &order);
    for (std::uint32_t i : order) {
      mentioned.push_back(inserted[i].mentioned);
      attributed.push_back(inserted[i].attributed);
    }
  } else {
    auto byPath = [](const Item& a, const Item& b) { return a.path != b.path ? a.path < b.path : a.rank < b.rank; };
    std::sort(items.begin(), items.end(), byPath);
    const std::size_t fresh = items.size();
    for (std::size_t k = 0; k < inherited.size(); ++k) {
      Item item = parentItem(inherited.byPath(k), k);
      item.path = triePath(item.view->trieHash());
      items.push_back(item);
    }
    std::inplace_merge(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(fresh), items.end(), byPath);
    // Only names of equal spread hashes can be out of insertion order now.
    for (std::size_t from = 0, to; from < items.size(); from = to) {
      for (to = from + 1; to < items.size() && items[to].path == items[from].path;) ++to;
      if (to - from > 1) std::sort(items.begin() + static_cast<std::ptrdiff_t>(from), items.begin() + static_cast<std::ptrdiff_t>(to), byPath);
    }
    std::vector<std::uint64_t> paths;
    paths.reserve(items.size());
    for (const Item& item : items) paths.push_back(item.path);
    const std::vector<std::uint32_t> visit = trieVisitOrder(paths);
    std::vector<const SlotView*> views(items.size());
    auto positions = std::make_shared_for_overwrite<std::uint32_t[]>(items.size());
    mentioned.resize(items.size());
    attributed.resize(items.size());
    for (std::size_t i = 0; i < visit.size(); ++i) {
      const Item& item = items[visit[i]];
      views[i] = item.view;
      mentioned[i] = item.mentioned;
      attributed[i] = item.attributed;
      positions[visit[i]] = static_cast<std::uint32_t>(i);
    }
    out.slots = InducedIndex<SlotView>(std::move(views), std::move(positions));
  }

  // The last identifier in insertion order: the parent's, unless this class changed which slots
  // have one, else the last of its own new slots.
  if (identifierMoved) {
    out.identifier = lastIdentifier(ancestorsWithSelf(), out.slots);
  } else {
    out.identifier = parent.identifier;
    for (std::size_t i = ownInserted; out.identifier == nullptr && i-- > 0;)
      if (own[i].inParent == kAbsent && own[i].view->inner().identifier()) out.identifier = own[i].view;
  }
  out.mentioned = std::move(mentioned);
  out.attributed = std::move(attributed);
  for (const auto& [name, entry] : inner().slotUsage())
    if (!out.slots.contains(name)) out.usageOnly.push_back(name);
  for (std::string_view name : parent.usageOnly)
    if (!out.slots.contains(name)) out.usageOnly.push_back(name);
  std::sort(out.usageOnly.begin(), out.usageOnly.end());
  out.usageOnly.erase(std::unique(out.usageOnly.begin(), out.usageOnly.end()), out.usageOnly.end());
  out.made = std::move(derive.made);
  return out;
}

const InducedIndex<SlotView>& ClassView::derivedAttributes() const { return inducedSlots().slots; }

const SlotView* ClassView::identifier() const { return inducedSlots().identifier; }

bool ClassView::hasIdentifier() const {
  return hasIdentifier_.get([&] { return identifier() != nullptr; });
}

}  // namespace zareva::schemaview
