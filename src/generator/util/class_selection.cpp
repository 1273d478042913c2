/*
 * Picks classes by pruning mode and puts them, or one class's attributes, into a repeatable order.
 * Both functions collect entries with a sort key, sort them stably and return bare pointers into
 * the view, which must outlive the result.
 */
#include "generator/util/class_selection.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "generator/util/pruning.h"
#include "runtime/utf16.h"

namespace zareva::generator::util {

using schemaview::AttributeView;
using schemaview::ClassView;

std::vector<const ClassView*> selectedClasses(const PruningMode& mode, const schemaview::SchemaView& view) {
  struct Keyed {
    // Kept beside the class so that the name is fetched once, not at every comparison.
    std::string key;
    const ClassView* cls;
  };
  const auto query = derivedQuery(mode, true, view);
  std::vector<Keyed> selected;
  for (const auto& [name, cls] : view.classes())
    if (query->reachable(cls->inner()) && !cls->isAny()) selected.push_back({cls->aliasedName(), cls.get()});
  std::stable_sort(selected.begin(), selected.end(),
                   [](const Keyed& a, const Keyed& b) { return runtime::compareUtf16(a.key, b.key) < 0; });
  std::vector<const ClassView*> out;
  out.reserve(selected.size());
  for (const Keyed& k : selected) out.push_back(k.cls);
  return out;
}

std::vector<const AttributeView*> sortedAttributes(const ClassView& cls) {
  struct Ranked {
    std::int32_t rank;
    const AttributeView* view;
  };
  std::vector<Ranked> ranked;
  // A missing rank counts as the largest 32-bit value: b with rank 2, a without one and c with
  // rank 1 come out as c, b, a.
  for (const auto& [name, view] : cls.attributeViews())
    ranked.push_back({view->slotView().inner().rank().value_or(std::numeric_limits<std::int32_t>::max()), view.get()});
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return runtime::compareUtf16(a.view->slotView().inner().name(), b.view->slotView().inner().name()) < 0;
  });
  std::vector<const AttributeView*> out;
  out.reserve(ranked.size());
  for (const Ranked& r : ranked) out.push_back(r.view);
  return out;
}

}  // namespace zareva::generator::util
