#pragma once
// A class of a loaded schema set with its URIs, parents and ancestors, its induced slots and
// attribute views, its materialised form and collection form. Made only by the schema view's
// class index, so one class name gives one view object per schema view.
//
//   const ClassView& c = sv->classes().at("Person");
//   for (const ClassView* a : c.ancestorsWithSelf()) ...   // c first, then mixins and is_a chain
//   for (const auto& [name, slot] : c.derivedAttributes()) slot->inner().required();
//   for (const auto& [name, attribute] : c.attributeViews()) ...   // the same names and order
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "schemaview/attribute_view.h"
#include "schemaview/element_view.h"
#include "schemaview/induced_index.h"
#include "schemaview/inline_type.h"

namespace zareva::schemaview {

class SlotUsageWalk;

class ClassView final : public DefinitionView<metamodel::ClassDefinitionImpl> {
 public:
  ClassView(metamodel::ClassDefinitionImpl inner,
            const metamodel::SchemaDefinitionImpl& definingSchema, const SchemaView& sv)
      : DefinitionView(std::move(inner), definingSchema, sv) {}

  std::string_view elementType() const override { return "class"; }
  std::string_view typeName() const override { return "ClassView"; }
  // class_uri as declared, else the default prefix followed by the Pascal-case name.
  runtime::UriOrCurie uriOrCurie() const override;

  // The alias as written, else the escaped name in Pascal case; fails for an empty name.
  std::string aliasedName() const;
  // Whether the class URI is the ZareVA "Any" class.
  bool isAny() const;
  // The mixins in order, then the is_a parent, as the class index holds them; unknown names are
  // skipped, duplicates kept.
  const std::vector<const ClassView*>& parents() const;
  // This view, then every ancestor once, in the closure's discovery order (keyed by name): the
  // is_a chain is expanded before the mixins, which enter the result earlier.
  const std::vector<const ClassView*>& ancestorsWithSelf() const;

  // Every slot the class has, from the attributes and slots lists along ancestorsWithSelf (the
  // first occurrence of a name wins), each merged from slot usage, attributes and the schema-level
  // slot with its ancestors as this class sees it. Index order. Fails with NoSuchElement when a
  // slots list names no schema-level slot.
  const InducedIndex<SlotView>& derivedAttributes() const;
  // The induced slot with identifier set, the one found last; null when there is none.
  const SlotView* identifier() const;
  bool hasIdentifier() const;

  // One attribute view per induced slot, in the same order. Fails with NoSuchElement when a
  // derived range names nothing, with "Invalid range: C.s -> X" when it names a slot or subset,
  // and with "Invalid identifier slot: R.i -> X" when a referenced class's identifier is not
  // of a type.
  const InducedIndex<AttributeView>& attributeViews() const;
  // The view of the identifier slot, of a type; null when the class has no identifier slot.
  const std::shared_ptr<const TypeAttributeView>& identifierView() const;

  // The class on its own: its induced slots as attributes, with nothing that links it to other
  // classes or to schema-level slots.
  metamodel::ClassDefinitionImpl materialize() const;
  const CollectionForm& collectionForm() const;
  // How tree-root instances are written: from `override`, else the "tree_root_as" extension,
  // else plain. Fails with InvalidArgument for an unknown value or a form the class lacks.
  InlineType treeRootInlineType(const std::optional<std::string>& override) const;

 private:
  struct InducedSlots {
    InducedIndex<SlotView> slots;
    const SlotView* identifier = nullptr;
    // By position in `slots`: whether a slot_usage entry or an attribute of this class or an
    // ancestor names the slot, so that a subclass knows which slots it can take as they are;
    // and whether an attribute does, which keeps the schema-level slot of that name out.
    std::vector<bool> mentioned, attributed;
    // Names that slot_usage entries along the ancestry give but no class induces, sorted.
    std::vector<std::string_view> usageOnly;
    // The views that this class made; the others are its parents' or schema-level slots'.
    std::vector<std::unique_ptr<const SlotView>> made;
    bool mentions(std::string_view name) const;
  };
  struct Derivation;
  const InducedSlots& inducedSlots() const;
  // The ancestors whose induced slots are not computed yet, each after its parents.
  std::vector<const ClassView*> pendingAncestors() const;
  InducedSlots computeInducedSlots() const;
  // Of a class whose one parent's slots are computed and whose ancestry has no cycle: the
  // parent's slots with this class's own merged in.
  InducedSlots inheritSlots(const InducedSlots& parent) const;

  runtime::Lazy<std::vector<const ClassView*>> parents_;
  runtime::Lazy<std::vector<const ClassView*>> ancestorsWithSelf_;
  runtime::Lazy<InducedSlots> inducedSlots_;
  runtime::Lazy<bool> hasIdentifier_;
  runtime::Lazy<InducedIndex<AttributeView>> attributeViews_;
  runtime::Lazy<std::shared_ptr<const TypeAttributeView>> identifierView_;
  runtime::Lazy<CollectionForm> collectionForm_;
};

}  // namespace zareva::schemaview
