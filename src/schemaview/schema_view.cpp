/*
 * Builds a view from a list of schemas and derives its name indexes, prefix resolvers and hash
 * from that list. Checked creation makes the view first, runs the fatal rules on it, and then
 * either hands it out or throws with the problems' texts filled in. The indexes are computed on
 * first use from the stored records, and the combined element index is put together from the five
 * kind indexes. Element views refer back to this object and its records, so it is handed out by
 * shared_ptr and cannot be copied.
 */
#include "schemaview/schema_view.h"

#include <utility>

#include "runtime/hash.h"
#include "schemaview/fatal_check.h"
#include "schemaview/prefix_tables.h"
#include "schemaview/schema_issues.h"

namespace zareva::schemaview {
namespace {

using metamodel::KeyedMap;
using metamodel::SchemaDefinitionImpl;

// One pass over every schema's keyed map of a kind, root first, so a later schema's definition
// replaces an earlier one in place.
template <class View, class R>
NameIndex<View> kindIndex(const SchemaView& sv,
                          const KeyedMap<R>& (SchemaDefinitionImpl::*section)() const) {
  typename NameIndex<View>::Builder builder;
  for (const auto& schema : sv.schemas())
    for (const auto& [name, record] : (schema.*section)())
      builder.insert(name, std::make_shared<const View>(record, schema, sv));
  return std::move(builder).build();
}

// Only the pointer is passed on, upcast to ElementView, so the combined index and the kind index
// give the same view object.
template <class View>
void addAll(NameIndex<ElementView>::Builder& builder, const NameIndex<View>& index) {
  for (const auto& [name, view] : index) builder.insert(name, view);
}

}  // namespace

std::shared_ptr<const SchemaView> SchemaView::create(std::vector<SchemaDefinitionImpl> schemas) {
  // The rules read the view under construction; the indexes they compute stay with it.
  auto view = createUnchecked(std::move(schemas));
  std::vector<validation::SchemaIssue> problems = fatalProblems(*view);
  if (problems.empty()) return view;
  // The rules leave the texts absent and the exception formats its message in its constructor, so
  // the texts must be inferred before the throw.
  for (auto& problem : problems) problem = validation::infer(problem);
  throw FatalSchemaException(std::move(problems));
}

std::shared_ptr<const SchemaView> SchemaView::createUnchecked(std::vector<SchemaDefinitionImpl> schemas) {
  // root() takes the front of the list without a check, so an empty list has to be stopped here.
  if (schemas.empty())
    throw runtime::InvalidArgument("At least one schema definition must be provided to SchemaView");
  // make_shared calls the constructor from outside the class, so it has to be public; the private
  // Passkey type marks it as internal.
  return std::make_shared<const SchemaView>(Passkey{}, std::move(schemas));
}

SchemaView::SchemaView(Passkey, std::vector<metamodel::SchemaDefinitionImpl> schemas)
    : schemas_(std::move(schemas)) {}

const NameIndex<ClassView>& SchemaView::classes() const {
  return classes_.get([&] { return kindIndex<ClassView>(*this, &SchemaDefinitionImpl::classes); });
}

const NameIndex<SlotView>& SchemaView::slotDefinitions() const {
  return slotDefinitions_.get(
      [&] { return kindIndex<SlotView>(*this, &SchemaDefinitionImpl::slotDefinitions); });
}

const NameIndex<TypeView>& SchemaView::types() const {
  return types_.get([&] { return kindIndex<TypeView>(*this, &SchemaDefinitionImpl::types); });
}

const NameIndex<EnumView>& SchemaView::enums() const {
  return enums_.get([&] { return kindIndex<EnumView>(*this, &SchemaDefinitionImpl::enums); });
}

const NameIndex<SubsetView>& SchemaView::subsets() const {
  return subsets_.get(
      [&] { return kindIndex<SubsetView>(*this, &SchemaDefinitionImpl::subsets); });
}

const NameIndex<ElementView>& SchemaView::elements() const {
  return elements_.get([&] {
    // A later insert replaces an earlier one, so the kinds go in from weakest to strongest: an
    // enum and a class both named "Status" leave only the class.
    NameIndex<ElementView>::Builder builder(/*alwaysHashTrie=*/true);
    addAll(builder, subsets());
    addAll(builder, slotDefinitions());
    addAll(builder, enums());
    addAll(builder, types());
    addAll(builder, classes());
    return std::move(builder).build();
  });
}

const SchemaView::PrefixResolverMap& SchemaView::prefixResolvers() const {
  return prefixResolvers_.get([&] {
    PrefixResolverMap map;
    // Assignment lets the later schema win, as in the name indexes: with ids x, y, x the third
    // schema's resolver is kept for x.
    for (const auto& schema : schemas_) map.insert_or_assign(schema.id(), createPrefixResolver(schema));
    return map;
  });
}

// The reference points into the cached map, so it is valid only as long as the view lives.
const runtime::BasicPrefixResolver& SchemaView::prefixResolver(const runtime::Uri& schemaId) const {
  const auto& map = prefixResolvers();
  auto it = map.find(schemaId);
  if (it == map.end()) throw runtime::NoSuchElement("key not found: " + schemaId.toString());
  return it->second;
}

runtime::BasicPrefixResolver SchemaView::createPrefixResolver(const SchemaDefinitionImpl& schema) {
  return schemaview::createPrefixResolver(schema);
}

std::string SchemaView::getDefaultPrefix(const SchemaDefinitionImpl& schema) {
  return defaultPrefixOf(schema);
}

// Built from the schemas alone, as equality is, so what a view has computed so far does not affect
// its hash.
std::int32_t SchemaView::hashCode() const {
  runtime::ProductHash h("SchemaView");
  for (const auto& schema : schemas_) h.mix(metamodel::hashCode(schema));
  return h.finish(static_cast<std::uint32_t>(schemas_.size()));
}

}  // namespace zareva::schemaview
