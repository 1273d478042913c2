#pragma once
// The classes a pruning mode selects for the ER diagram and the data package, and the order of
// a class's attributes in both.
//
//   for (const ClassView* c : selectedClasses(options.pruningMode, view))
//     for (const AttributeView* a : sortedAttributes(*c)) ...
#include <vector>

#include "generator/util/pruning_mode.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::util {

// Every class the mode's derived query (with parents) reaches, except the Any class, sorted
// stably by aliased name in UTF-16 units. Fails as the query does (an unknown tree root).
std::vector<const schemaview::ClassView*> selectedClasses(const PruningMode& mode,
                                                          const schemaview::SchemaView& view);

// Ranked slots first, lowest rank first; then the others; ties by slot name in UTF-16 units.
std::vector<const schemaview::AttributeView*> sortedAttributes(const schemaview::ClassView& cls);

}  // namespace zareva::generator::util
