#pragma once
// The loaded form of a schema set: the root schema and every schema it imports, in load order,
// with name indexes from element names to their views. A view exists only once the fatal lint
// rules have passed it. It never changes; its derived members are computed once on first use
// and may be read from any number of threads.
//
//   std::shared_ptr<const SchemaView> sv = SchemaView::create(std::move(schemas));
//   const ClassView* person = sv->classes().find("Person");
//   for (const auto& [name, cls] : sv->classes()) ...   // index order, see NameIndex
//
// Element views point back at the schema view that made them: keep the schema view alive for as
// long as any of its views is used.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "metamodel/records.h"
#include "runtime/failure.h"
#include "runtime/lazy.h"
#include "runtime/prefix_resolver.h"
#include "runtime/reference.h"
#include "schemaview/class_graph.h"
#include "schemaview/class_view.h"
#include "schemaview/element_view.h"
#include "schemaview/name_index.h"

namespace zareva::schemaview {

class SchemaView final : public runtime::ReferenceResolver {
  struct Passkey {};

 public:
  using PrefixResolverMap = std::unordered_map<runtime::Uri, runtime::BasicPrefixResolver>;
  // Either the chosen class (possibly none) or the failure of an override naming no class.
  using TreeRootChoice = std::variant<const ClassView*, runtime::RuntimeFailure>;

  // Fails with InvalidArgument for an empty list and with FatalSchemaException when the fatal
  // lint rules find problems.
  static std::shared_ptr<const SchemaView> create(std::vector<metamodel::SchemaDefinitionImpl> schemas);
  // The view without the fatal lint rules, for examining records that they refuse (how the views
  // behave on unknown names or invalid ranges). Never for outside input.
  static std::shared_ptr<const SchemaView> createUnchecked(std::vector<metamodel::SchemaDefinitionImpl> schemas);

  SchemaView(Passkey, std::vector<metamodel::SchemaDefinitionImpl> schemas);
  SchemaView(const SchemaView&) = delete;
  SchemaView& operator=(const SchemaView&) = delete;

  const std::vector<metamodel::SchemaDefinitionImpl>& schemas() const { return schemas_; }
  const metamodel::SchemaDefinitionImpl& root() const { return schemas_.front(); }
  // The last fallback of a slot's range: the type named "string".
  const metamodel::Ref<metamodel::ref::Element>& fallbackRange() const { return fallbackRange_; }

  // Each a later schema's definition winning over an earlier one's of the same name.
  const NameIndex<ClassView>& classes() const;
  const NameIndex<SlotView>& slotDefinitions() const;
  const NameIndex<TypeView>& types() const;
  const NameIndex<EnumView>& enums() const;
  const NameIndex<SubsetView>& subsets() const;
  // All five kinds, always in hash-trie order; on a shared name a class wins over a type, a type
  // over an enum, an enum over a slot, a slot over a subset.
  const NameIndex<ElementView>& elements() const;

  // One resolver per distinct schema id, the later schema's on a repeated id.
  const PrefixResolverMap& prefixResolvers() const;
  // Fails with NoSuchElement when no schema of the view has the id.
  const runtime::BasicPrefixResolver& prefixResolver(const runtime::Uri& schemaId) const;
  static runtime::BasicPrefixResolver createPrefixResolver(const metamodel::SchemaDefinitionImpl& schema);
  static std::string getDefaultPrefix(const metamodel::SchemaDefinitionImpl& schema);

  // `accumulated` refined by what `cls`, its mixins and its is_a chain say about the slot in
  // their slot_usage and attributes, in that priority (see SlotUsageWalk); fails with a
  // RuntimeFailure when the hierarchy makes that too large.
  metamodel::Nested<metamodel::SlotDefinitionImpl> applySlotUsage(
      metamodel::Nested<metamodel::SlotDefinitionImpl> accumulated, const std::string& slotName,
      const metamodel::ClassDefinitionImpl& cls) const;
  // Cycles and the induced-slot count of the class hierarchy.
  const ClassGraph& classGraph() const;

  // The first class in index order that the root schema defines with tree_root set; or none.
  const ClassView* treeRoot() const;
  TreeRootChoice treeRootWithOverride(const std::optional<std::string>& className) const;
  // The common ancestors (a class counting as its own) that are no proper ancestor of another.
  std::vector<const ClassView*> lowestCommonAncestors(const std::vector<const ClassView*>& group) const;

  friend bool operator==(const SchemaView& a, const SchemaView& b) {
    return &a == &b || a.schemas_ == b.schemas_;
  }
  std::int32_t hashCode() const;

 private:
  std::vector<metamodel::SchemaDefinitionImpl> schemas_;
  metamodel::Ref<metamodel::ref::Element> fallbackRange_{"string"};
  runtime::Lazy<NameIndex<ClassView>> classes_;
  runtime::Lazy<NameIndex<SlotView>> slotDefinitions_;
  runtime::Lazy<NameIndex<TypeView>> types_;
  runtime::Lazy<NameIndex<EnumView>> enums_;
  runtime::Lazy<NameIndex<SubsetView>> subsets_;
  runtime::Lazy<NameIndex<ElementView>> elements_;
  runtime::Lazy<PrefixResolverMap> prefixResolvers_;
  runtime::Lazy<ClassGraph> classGraph_;
};

}  // namespace zareva::schemaview
