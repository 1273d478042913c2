#pragma once
// Which elements a pruned generation covers: the keys reachable from a set of starting elements.
// The derived query follows each reached class through its induced slots (and, on request, its
// direct parents); the underived query follows the definitions as written: every ancestor, the
// slots list, what attributes and slot_usage entries refer to, and a slot's is_a and mixins.
// Both follow a type's typeof and union_of and an enum's inherits. A query is built for one
// generation over a finished schema view; its set is computed once, on first use, and may be
// read from any thread.
//
//   DerivedReachabilityQuery q(*sv, {&sv->classes().at("Person")}, false, true);
//   if (q.reachable(typeView.inner())) ...
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "metamodel/records.h"
#include "runtime/lazy.h"

namespace zareva::schemaview {

class ElementView;
class SchemaView;
class SlotView;

enum class ElementTypeTag { classDef, slotDef, typeDef, enumDef, other };
std::string_view toString(ElementTypeTag tag);

// An element by kind and name: definitions of one kind and name in two schemas share a key.
struct ElementKey {
  ElementTypeTag tag;
  std::string name;
  friend bool operator==(const ElementKey&, const ElementKey&) = default;
};
struct ElementKeyHash {
  std::size_t operator()(const ElementKey& k) const noexcept;
};
using ElementKeySet = std::unordered_set<ElementKey, ElementKeyHash>;

ElementKey keyOf(const ElementView& view);
template <class Definition>
ElementKey keyOf(const Definition& definition) {
  using D = std::remove_cvref_t<Definition>;
  const auto tag = std::is_same_v<D, metamodel::ClassDefinitionImpl>  ? ElementTypeTag::classDef
                   : std::is_same_v<D, metamodel::SlotDefinitionImpl> ? ElementTypeTag::slotDef
                   : std::is_same_v<D, metamodel::TypeDefinitionImpl> ? ElementTypeTag::typeDef
                   : std::is_same_v<D, metamodel::EnumDefinitionImpl> ? ElementTypeTag::enumDef
                                                                      : ElementTypeTag::other;
  return {tag, definition.name()};
}

class SchemaReachabilityQuery {
 public:
  virtual ~SchemaReachabilityQuery() = default;
  SchemaReachabilityQuery(const SchemaReachabilityQuery&) = delete;
  SchemaReachabilityQuery& operator=(const SchemaReachabilityQuery&) = delete;

  const SchemaView& view() const { return *view_; }
  const std::vector<const ElementView*>& initialElements() const { return initialElements_; }

  // Whether the definition's key is reached; computes the set on first use and fails as that does.
  template <class Definition>
  bool reachable(const Definition& definition) const {
    return reachable(keyOf(definition));
  }
  bool reachable(const ElementKey& key) const { return contains(key); }
  // The keys reachable from the starting elements, their own included.
  virtual const ElementKeySet& resolved() const = 0;

  // Appends the keys that a slot refers to: its any_of ranges, its derived range and its domain,
  // each when the view holds an element of that name.
  void collectSlotRefs(const SlotView& slot, std::vector<ElementKey>& out) const;

 protected:
  SchemaReachabilityQuery(const SchemaView& view, std::vector<const ElementView*> initialElements)
      : view_(&view), initialElements_(std::move(initialElements)) {}
  virtual bool contains(const ElementKey& key) const { return resolved().contains(key); }

  // The rule of collectSlotRefs for a bare definition of `schema`.
  void collectSlotRefs(const metamodel::SlotDefinitionImpl& slot,
                       const metamodel::SchemaDefinitionImpl& schema,
                       std::vector<ElementKey>& out) const;
  // A type's typeof and union_of, an enum's inherits, as the type and enum indexes hold them.
  void walkType(const std::string& name, std::vector<ElementKey>& out) const;
  void walkEnum(const std::string& name, std::vector<ElementKey>& out) const;
  // The closure of the starting keys under `walk`.
  template <class Walk>
  ElementKeySet closureOfStart(Walk&& walk) const;

 private:
  const SchemaView* view_;
  std::vector<const ElementView*> initialElements_;
};

// Pruning off: everything is reachable.
class IncludeAllReachabilityQuery final : public SchemaReachabilityQuery {
 public:
  explicit IncludeAllReachabilityQuery(const SchemaView& view) : SchemaReachabilityQuery(view, {}) {}
  // Empty: nothing asks, since every key is reachable.
  const ElementKeySet& resolved() const override;

 protected:
  bool contains(const ElementKey&) const override { return true; }
};

class DerivedReachabilityQuery final : public SchemaReachabilityQuery {
 public:
  // With `skipIdentifiedReferences`, a slot that refers to a class with an identifier without
  // inlining it leads nowhere; with `includeParents`, a class leads to its direct parents.
  DerivedReachabilityQuery(const SchemaView& view, std::vector<const ElementView*> initialElements,
                           bool skipIdentifiedReferences, bool includeParents)
      : SchemaReachabilityQuery(view, std::move(initialElements)),
        skipIdentifiedReferences_(skipIdentifiedReferences),
        includeParents_(includeParents) {}

  bool skipIdentifiedReferences() const { return skipIdentifiedReferences_; }
  bool includeParents() const { return includeParents_; }
  const ElementKeySet& resolved() const override;
  // The successors of one key. A class, type or enum key whose name its index lacks fails with
  // NoSuchElement.
  std::vector<ElementKey> walk(const ElementKey& key) const;

 private:
  bool skipIdentifiedReferences_;
  bool includeParents_;
  runtime::Lazy<ElementKeySet> resolved_;
};

class UnderivedReachabilityQuery final : public SchemaReachabilityQuery {
 public:
  UnderivedReachabilityQuery(const SchemaView& view, std::vector<const ElementView*> initialElements)
      : SchemaReachabilityQuery(view, std::move(initialElements)) {}

  const ElementKeySet& resolved() const override;
  // The successors of one key. Fails with NoSuchElement for a name its kind's index lacks (a
  // slots list naming no schema-level slot, say), and with TypeMismatch for a slot whose is_a or
  // mixin names an element that is not a slot.
  std::vector<ElementKey> walk(const ElementKey& key) const;

 private:
  runtime::Lazy<ElementKeySet> resolved_;
};

}  // namespace zareva::schemaview
