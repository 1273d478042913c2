/*
 * Works out where a pruned generation starts in a schema view and builds the reachability query
 * over those starts. Both query builders settle `skip` themselves and otherwise call `initialSet`
 * at once, so a failing override lookup surfaces before a query exists. The start list holds plain
 * pointers obtained from the view and owns none of them.
 */
#include "generator/util/pruning.h"

#include <string>

#include "runtime/failure.h"

namespace zareva::generator::util {
namespace {

using schemaview::ElementView;
using schemaview::SchemaView;

void appendDefaultRanges(const SchemaView& view, std::vector<const ElementView*>& out) {
  for (const auto& schema : view.schemas()) {
    const auto& range = schema.defaultRange();
    const std::string& name = range ? range->name() : view.fallbackRange().name();
    // A default range whose name the type index lacks finds nothing here and adds no start.
    if (const auto* type = view.types().find(name)) out.push_back(type);
  }
}

void appendRootClasses(const SchemaView& view, std::vector<const ElementView*>& out) {
  for (const auto& [name, cls] : view.root().classes())
    if (const auto* indexed = view.classes().find(name)) out.push_back(indexed);
}

}  // namespace

std::vector<const ElementView*> initialSet(const PruningMode& mode, const SchemaView& view) {
  std::vector<const ElementView*> start;
  if (mode.isSkip()) return start;
  appendDefaultRanges(view, start);
  const ElementView* startClass = nullptr;
  if (mode.kind() == PruningMode::Kind::treeRoot) {
    if (const auto& name = mode.overrideClassName()) {
      startClass = view.classes().find(*name);
      // Throwing here keeps a misspelt override from reaching the null test below, which would
      // quietly start from the root schema's classes instead.
      if (startClass == nullptr)
        throw runtime::RuntimeFailure("Could not find class '" + *name +
                                      "' defined as the tree root override");
    } else {
      startClass = view.treeRoot();
    }
  }
  if (startClass != nullptr)
    start.push_back(startClass);
  else
    appendRootClasses(view, start);
  return start;
}

std::unique_ptr<const schemaview::SchemaReachabilityQuery> derivedQuery(
    const PruningMode& mode, bool includeParents, const SchemaView& view) {
  // `initialSet` answers `skip` with an empty list, so without this test the query would start
  // from nothing.
  if (mode.isSkip()) return std::make_unique<schemaview::IncludeAllReachabilityQuery>(view);
  return std::make_unique<schemaview::DerivedReachabilityQuery>(view, initialSet(mode, view), false,
                                                                includeParents);
}

std::unique_ptr<const schemaview::SchemaReachabilityQuery> underivedQuery(
    const PruningMode& mode, const SchemaView& view) {
  if (mode.isSkip()) return std::make_unique<schemaview::IncludeAllReachabilityQuery>(view);
  return std::make_unique<schemaview::UnderivedReachabilityQuery>(view, initialSet(mode, view));
}

}  // namespace zareva::generator::util
