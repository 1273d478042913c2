#pragma once
// A pruning mode turned into what a generator asks: the elements a pruned generation starts
// from, and the reachability query over them. An unknown tree-root override fails while the
// query is built, before the generator writes anything.
//
//   auto q = derivedQuery(options.pruningMode, false, view);
//   if (q->reachable(cls.inner())) ...
#include <memory>
#include <vector>

#include "generator/util/pruning_mode.h"
#include "schemaview/element_view.h"
#include "schemaview/reachability.h"
#include "schemaview/schema_view.h"

namespace zareva::generator::util {

// `skip`: nothing. `schemaRoot`: the default-range types of every loaded schema (root first;
// "string" for a schema without one; names of no type dropped, repeats kept), then the classes
// the root schema declares, as the class index holds them. `treeRoot`: those default-range
// types, then the override class (any loaded schema's; a RuntimeFailure when there is none) or
// the view's tree root; without either, as `schemaRoot`.
std::vector<const schemaview::ElementView*> initialSet(const PruningMode& mode,
                                                       const schemaview::SchemaView& view);

// Over induced class members; `skip` gives the include-all query.
std::unique_ptr<const schemaview::SchemaReachabilityQuery> derivedQuery(
    const PruningMode& mode, bool includeParents, const schemaview::SchemaView& view);

// Over the definitions as written; `skip` gives the include-all query.
std::unique_ptr<const schemaview::SchemaReachabilityQuery> underivedQuery(
    const PruningMode& mode, const schemaview::SchemaView& view);

}  // namespace zareva::generator::util
