/*
 * Builds an ErDiagram from the classes the pruning mode selects. Each class hands one sorted
 * attribute list to two passes: addEntity keeps the slots that have a type token, and
 * addRelationships keeps the class-valued ones. Relationships wait in a local list until the names
 * of the selected classes are known, and then those pointing outside the selection are dropped.
 * writeChars completes this model before the first byte reaches the sink.
 */
#include "generator/erdiagram/er_diagram_generator.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/erdiagram/er_names.h"
#include "generator/util/class_selection.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/element_view.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::erdiagram {
namespace {

using schemaview::AttributeView;
using schemaview::ClassView;

// The type token of an attribute line; nothing for a class-valued slot.
std::optional<std::string> typeNameOf(const AttributeView& view) {
  if (dynamic_cast<const schemaview::AnyView*>(&view)) return "Any";
  if (const auto* t = dynamic_cast<const schemaview::TypeAttributeView*>(&view))
    return t->typeView().aliasedName();
  if (const auto* e = dynamic_cast<const schemaview::EnumAttributeView*>(&view))
    return e->enumView().aliasedName();
  return std::nullopt;
}

// `required` sets the lower bound and `multivalued` the upper: optional and multivalued gives
// zeroOrMore, required and single gives exactlyOne.
ErCardinality rightCardinality(bool required, bool multivalued) {
  if (required) return multivalued ? ErCardinality::oneOrMore : ErCardinality::exactlyOne;
  return multivalued ? ErCardinality::zeroOrMore : ErCardinality::zeroOrOne;
}

void addEntity(const std::string& name,
               const std::vector<const AttributeView*>& attributes,
               const ErDiagramGeneratorOptions& options, std::vector<ErEntity>& out) {
  ErEntity entity{name, {}};
  for (const AttributeView* view : attributes) {
    const std::optional<std::string> type = typeNameOf(*view);
    if (!type) continue;
    const auto& slot = view->slotView().inner();
    std::vector<ErKey> keys;
    // The identifier flag wins: a slot that is both identifier and key is marked PK alone.
    if (slot.identifier()) {
      keys.push_back(ErKey::PK);
    } else if (slot.key()) {
      keys.push_back(ErKey::UK);
    }
    entity.attributes.push_back(ErAttribute{ErName::attributeToken(*type),
                                            ErName::attributeToken(view->slotView().aliasedName()),
                                            std::move(keys), slot.multivalued(),
                                            options.optionalMarker && !slot.required()});
  }
  out.push_back(std::move(entity));
}

void addRelationships(const std::string& name, const std::vector<const AttributeView*>& attributes,
                      std::vector<ErRelationship>& out) {
  for (const AttributeView* view : attributes) {
    const auto* inlined = dynamic_cast<const schemaview::ClassInlineAttributeView*>(view);
    const auto* referenced = dynamic_cast<const schemaview::ClassReferenceAttributeView*>(view);
    if (!inlined && !referenced) continue;
    // The check above leaves at least one pointer set, so `referenced` is not null when `inlined`
    // is.
    const ClassView& range = inlined ? inlined->classView() : referenced->classView();
    const auto& slot = view->slotView().inner();
    // The slot's flags describe only the right end; the left is fixed at exactlyOne. The label
    // stays raw because ErRelationship::writeTo escapes it, and doing so here would quote it
    // twice.
    out.push_back(ErRelationship{name, ErName::entity(range.aliasedName()), ErCardinality::exactlyOne,
                                 rightCardinality(slot.required(), slot.multivalued()),
                                 inlined != nullptr, view->slotView().aliasedName()});
  }
}

}  // namespace

ErDiagram ErDiagramGenerator::generate(const ErDiagramGeneratorOptions& options) const {
  ErDiagram diagram;
  std::vector<ErRelationship> relationships;
  std::set<std::string> names;
  for (const ClassView* cls : util::selectedClasses(options.pruningMode, view_)) {
    const std::string name = ErName::entity(cls->aliasedName());
    const std::vector<const AttributeView*> attributes = util::sortedAttributes(*cls);
    addEntity(name, attributes, options, diagram.entities);
    addRelationships(name, attributes, relationships);
    // The set holds names after ErName::entity, the form rightEntity also has; a raw name here
    // would miss whenever escaping changes it.
    names.insert(name);
  }
  // Filtering has to wait for the loop above to end, since a class may refer to one selected after
  // it. A class that refers to itself keeps its relationship.
  for (ErRelationship& r : relationships)
    if (names.contains(r.rightEntity)) diagram.relationships.push_back(std::move(r));
  return diagram;
}

void ErDiagramGenerator::writeChars(text::Utf8ByteSink& sink, const ErDiagramGeneratorOptions& options) const {
  generate(options).writeTo(sink);
}

}  // namespace zareva::generator::erdiagram
