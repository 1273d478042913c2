/*
 * Derives a class's URI, alias, parents and ancestors from its definition. The two lists are
 * computed on first request and kept, with the ancestors built from the parents.
 */
#include "schemaview/class_view.h"

#include <algorithm>

#include "runtime/namespace.h"
#include "schemaview/closure.h"
#include "schemaview/name_case.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {

runtime::UriOrCurie ClassView::uriOrCurie() const {
  if (inner().classUri()) return *inner().classUri();
  return runtime::Uri::synthetic(defaultPrefixUri(), Case::camelOrPascalCase(name(), true));
}

std::string ClassView::aliasedName() const {
  if (inner().alias()) return *inner().alias();
  return Case::camelOrPascalCase(Case::escaped(name()), true);
}

bool ClassView::isAny() const {
  const std::string& uri = uriStr();
  // The length and both ends together amount to equality with the namespace followed by "Any",
  // without building that string; 3 is the length of "Any".
  return uri.size() == runtime::kZarevaNamespace.size() + 3 &&
         uri.starts_with(runtime::kZarevaNamespace) && uri.ends_with("Any");
}

const std::vector<const ClassView*>& ClassView::parents() const {
  return parents_.get([&] { return namedParents(inner(), sv().classes()); });
}

const std::vector<const ClassView*>& ClassView::ancestorsWithSelf() const {
  return ancestorsWithSelf_.get([&] {
    // Of one parent whose ancestors are known and do not lead back here, the walk would meet
    // exactly those, in their order.
    const auto& ps = parents();
    // Only a list that is already there is used, so a deep chain causes no recursion.
    if (ps.size() == 1 && ps.front()->ancestorsWithSelf_.ready()) {
      const auto& above = ps.front()->ancestorsWithSelf_.value();
      // Finding this class above itself means a cycle; the full walk then lists it once, first.
      if (std::find(above.begin(), above.end(), this) == above.end()) {
        std::vector<const ClassView*> out;
        out.reserve(above.size() + 1);
        out.push_back(this);
        out.insert(out.end(), above.begin(), above.end());
        return out;
      }
    }
    return selfAndAncestors(this);
  });
}

}  // namespace zareva::schemaview
