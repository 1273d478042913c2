/*
 * Derives the URIs, aliases, parents and ranges of slots, types, enums and subsets. A declared URI
 * wins where the kind reads one; otherwise it is built from the name and the default prefix of the
 * defining schema. uriStr then expands whatever the element's own uriOrCurie gives, using that
 * same schema's prefixes.
 */
#include "schemaview/element_view.h"

#include "schemaview/closure.h"
#include "schemaview/enum_constructor.h"
#include "schemaview/name_case.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

using runtime::Uri;
using runtime::UriOrCurie;

std::string ElementView::defaultPrefixUri() const {
  return SchemaView::getDefaultPrefix(definingSchema());
}

const runtime::BasicPrefixResolver& ElementView::definingPrefixResolver() const {
  // What is kept is a pointer, so the resolver must outlive this view.
  return *derived_.get().definingPrefixResolver.get(
      [&] { return &sv().prefixResolver(definingSchema().id()); });
}

const std::string& ElementView::uriStr() const {
  return derived_.get().uriStr.get([&] {
    const auto& resolver = definingPrefixResolver();
    return uriOrCurie().uri(resolver);
  });
}

UriOrCurie SlotView::uriOrCurie() const {
  if (inner().slotUri()) return *inner().slotUri();
  return Uri::synthetic(defaultPrefixUri(), name());
}

const std::vector<const SlotView*>& SlotView::parents() const {
  return derived_.get().parents.get([&] { return namedParents(inner(), sv().slotDefinitions()); });
}

const std::vector<const SlotView*>& SlotView::ancestorsWithSelf() const {
  return derived_.get().ancestorsWithSelf.get([&] { return selfAndAncestors(this); });
}

metamodel::Ref<metamodel::ref::Element> SlotView::derivedRange() const {
  // The slot's own range comes first, then the default of the schema that defines the slot, then
  // the schema view's fallback.
  if (inner().range()) return *inner().range();
  if (definingSchema().defaultRange())
    return metamodel::Ref<metamodel::ref::Element>(*definingSchema().defaultRange());
  return sv().fallbackRange();
}

bool SlotView::derivedInlined() const {
  if (inner().inlined()) return true;
  // An unknown range and one that is not a class both give null here, and so count as inlined. A
  // class is referenced only when it has an identifier to refer to.
  const auto* cls = dynamic_cast<const ClassView*>(sv().elements().find(derivedRange().name()));
  return cls == nullptr || !cls->hasIdentifier();
}

std::string SlotView::aliasedName() const {
  if (inner().alias()) return *inner().alias();
  return Case::escaped(name());
}

std::optional<metamodel::PermissibleValueImpl> SlotView::ifAbsent(const EnumView& values) const {
  if (!inner().ifabsent()) return std::nullopt;
  return ConstructorExpression::evaluateEnum(*inner().ifabsent(), values);
}

UriOrCurie SlotView::uri(const std::optional<UriOrCurie>& slotUri, std::string_view name,
                         std::string_view ownerPrefix) {
  // Same rule as the member uriOrCurie, for callers that have the parts but no view.
  if (slotUri) return *slotUri;
  return Uri::synthetic(ownerPrefix, name);
}

UriOrCurie TypeView::uriOrCurie() const {
  if (inner().typeUri()) return *inner().typeUri();
  return Uri::synthetic(defaultPrefixUri(), name());
}

std::string TypeView::aliasedName() const { return Case::escaped(name()); }

UriOrCurie EnumView::uriOrCurie() const {
  if (inner().enumUri()) return *inner().enumUri();
  return Uri::synthetic(defaultPrefixUri(), Case::camelOrPascalCase(name(), true));
}

std::string EnumView::aliasedName() const {
  return Case::camelOrPascalCase(Case::escaped(name()), true);
}

UriOrCurie SubsetView::uriOrCurie() const {
  // No declared URI is consulted for a subset, and its name is escaped first, unlike that of a
  // slot or type.
  return Uri::synthetic(defaultPrefixUri(), Case::escaped(name()));
}

}  // namespace zareva::schemaview
