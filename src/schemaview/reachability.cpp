/*
 * Computes which element keys can be reached from a query's starting elements. The resolved() of
 * the derived and underived queries turns those elements into keys and hands closureSet the
 * query's own walk, which lists the direct successors of one key. The two walks differ in how they
 * treat classes and slots, and share collectSlotRefs, walkType and walkEnum for the rest. The
 * result is kept in a Lazy member, so the view has to be finished before the first question is
 * asked.
 */
#include "schemaview/reachability.h"

#include <functional>

#include "runtime/failure.h"
#include "runtime/never_destroyed.h"
#include "schemaview/closure.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

// No default label, so compilers can warn when a new tag is not handled.
std::string_view toString(ElementTypeTag tag) {
  switch (tag) {
    case ElementTypeTag::classDef: return "classDef";
    case ElementTypeTag::slotDef: return "slotDef";
    case ElementTypeTag::typeDef: return "typeDef";
    case ElementTypeTag::enumDef: return "enumDef";
    case ElementTypeTag::other: break;
  }
  return "other";
}

std::size_t ElementKeyHash::operator()(const ElementKey& k) const noexcept {
  // The five tags run from 0 to 4, so one name hash h gives 5h for a class up to 5h + 4 for other,
  // keeping kinds of the same name apart.
  return std::hash<std::string>{}(k.name) * 5 + static_cast<std::size_t>(k.tag);
}

ElementKey keyOf(const ElementView& view) {
  const std::string_view type = view.elementType();
  // An unlisted kind becomes `other`, which both walks treat as a dead end.
  const ElementTypeTag tag = type == "class"  ? ElementTypeTag::classDef
                             : type == "slot" ? ElementTypeTag::slotDef
                             : type == "type" ? ElementTypeTag::typeDef
                             : type == "enum" ? ElementTypeTag::enumDef
                                              : ElementTypeTag::other;
  return {tag, view.name()};
}

// The defining schema goes along because its default range applies when the slot names none.
void SchemaReachabilityQuery::collectSlotRefs(const SlotView& slot, std::vector<ElementKey>& out) const {
  collectSlotRefs(slot.inner(), slot.definingSchema(), out);
}

void SchemaReachabilityQuery::collectSlotRefs(const metamodel::SlotDefinitionImpl& slot,
                                              const metamodel::SchemaDefinitionImpl& schema,
                                              std::vector<ElementKey>& out) const {
  const auto& elements = view().elements();
  auto element = [&](const std::string& name) {
    // A name the view does not hold is skipped without an error. The tag comes from the element
    // found, so a range may lead to a class, type or enum alike.
    if (const ElementView* e = elements.find(name)) out.push_back(keyOf(*e));
  };
  for (const auto& expression : slot.anyOf())
    if (expression.range()) element(expression.range()->name());
  // Exactly one of these three is tried, in addition to the any_of ranges: a slot with any_of
  // Person and no range, in a schema whose default range is string, yields both Person and string.
  if (slot.range())
    element(slot.range()->name());
  else if (schema.defaultRange())
    element(schema.defaultRange()->name());
  else
    element(view().fallbackRange().name());
  // Looked up among classes only, so a domain naming another kind of element adds nothing.
  if (slot.domain())
    if (const ClassView* c = view().classes().find(slot.domain()->name()))
      out.push_back({ElementTypeTag::classDef, c->name()});
}

void SchemaReachabilityQuery::walkType(const std::string& name, std::vector<ElementKey>& out) const {
  const auto& types = view().types();
  // The key itself must be in the index, or at() fails; the types it refers to are looked up with
  // find and dropped when absent.
  const auto& type = types.at(name).inner();
  auto add = [&](const std::string& n) {
    if (const TypeView* t = types.find(n)) out.push_back({ElementTypeTag::typeDef, t->name()});
  };
  if (type.typeof()) add(type.typeof()->name());
  for (const auto& member : type.unionOf()) add(member.name());
}

void SchemaReachabilityQuery::walkEnum(const std::string& name, std::vector<ElementKey>& out) const {
  const auto& enums = view().enums();
  // Direct parents are enough, since the closure walks the keys returned here in turn.
  for (const auto& parent : enums.at(name).inner().inherits())
    if (const EnumView* e = enums.find(parent.name())) out.push_back({ElementTypeTag::enumDef, e->name()});
}

// Defined here and not in the header, so it can be used only by queries implemented in this file.
template <class Walk>
ElementKeySet SchemaReachabilityQuery::closureOfStart(Walk&& walk) const {
  std::vector<ElementKey> start;
  start.reserve(initialElements_.size());
  for (const ElementView* v : initialElements_) start.push_back(keyOf(*v));
  return closureSet<ElementKey, ElementKeyHash>(start, walk);
}

const ElementKeySet& IncludeAllReachabilityQuery::resolved() const {
  // One empty set serves all instances. It does not mean that nothing is reachable: contains()
  // answers true without looking here, so callers should ask reachable().
  static const runtime::NeverDestroyed<ElementKeySet> none;
  return *none;
}

const ElementKeySet& DerivedReachabilityQuery::resolved() const {
  return resolved_.get([&] { return closureOfStart([&](const ElementKey& k) { return walk(k); }); });
}

std::vector<ElementKey> DerivedReachabilityQuery::walk(const ElementKey& key) const {
  std::vector<ElementKey> out;
  switch (key.tag) {
    case ElementTypeTag::classDef: {
      const ClassView& cls = view().classes().at(key.name);
      for (const auto& [name, slot] : cls.derivedAttributes()) {
        // A slot employer with range Organization, which has an identifier, is skipped entirely
        // unless inlined, its any_of ranges and domain included. A range that is missing from the
        // view or is not a class gives a null pointer, and the slot is followed.
        if (skipIdentifiedReferences_ && !slot->inner().inlined()) {
          const auto* range = dynamic_cast<const ClassView*>(
              view().elements().find(slot->derivedRange().name()));
          if (range != nullptr && range->hasIdentifier()) continue;
        }
        collectSlotRefs(*slot, out);
      }
      if (includeParents_)
        for (const ClassView* parent : cls.parents()) out.push_back({ElementTypeTag::classDef, parent->name()});
      break;
    }
    case ElementTypeTag::typeDef: walkType(key.name, out); break;
    case ElementTypeTag::enumDef: walkEnum(key.name, out); break;
    // A starting slot stays in the set but leads nowhere; this query follows slots through the
    // derived attributes of classes.
    case ElementTypeTag::slotDef:
    case ElementTypeTag::other: break;
  }
  return out;
}

const ElementKeySet& UnderivedReachabilityQuery::resolved() const {
  return resolved_.get([&] { return closureOfStart([&](const ElementKey& k) { return walk(k); }); });
}

std::vector<ElementKey> UnderivedReachabilityQuery::walk(const ElementKey& key) const {
  std::vector<ElementKey> out;
  switch (key.tag) {
    case ElementTypeTag::classDef: {
      const ClassView& cls = view().classes().at(key.name);
      const auto& ancestors = cls.ancestorsWithSelf();
      // Index 0 is the class itself, so the ancestors begin at 1.
      for (std::size_t i = 1; i < ancestors.size(); ++i)
        out.push_back({ElementTypeTag::classDef, ancestors[i]->name()});
      // Pushed without a lookup, so a name with no schema-level slot fails later, when its key is
      // walked.
      for (const auto& slot : cls.inner().slots()) out.push_back({ElementTypeTag::slotDef, slot.name()});
      for (const auto& [name, attribute] : cls.inner().attributes())
        collectSlotRefs(attribute, cls.definingSchema(), out);
      // Adds what the usage entry refers to, not the slot's own key; an entry without a range
      // still brings in the default one.
      for (const auto& [name, usage] : cls.inner().slotUsage())
        collectSlotRefs(usage, cls.definingSchema(), out);
      break;
    }
    case ElementTypeTag::slotDef: {
      const SlotView& slot = view().slotDefinitions().at(key.name);
      auto parent = [&](const std::string& name) {
        // Three outcomes: a slot is followed, a name held by another kind of element throws, and a
        // name unknown to the view is ignored.
        if (const SlotView* p = view().slotDefinitions().find(name)) {
          out.push_back({ElementTypeTag::slotDef, p->name()});
        } else if (view().elements().contains(name)) {
          throw runtime::TypeMismatch("Slot '" + slot.name() + "' names '" + name +
                                      "', which is not a slot");
        }
      };
      if (slot.inner().isA()) parent(slot.inner().isA()->name());
      for (const auto& mixin : slot.inner().mixins()) parent(mixin.name());
      collectSlotRefs(slot, out);
      break;
    }
    case ElementTypeTag::typeDef: walkType(key.name, out); break;
    case ElementTypeTag::enumDef: walkEnum(key.name, out); break;
    case ElementTypeTag::other: break;
  }
  return out;
}

}  // namespace zareva::schemaview
