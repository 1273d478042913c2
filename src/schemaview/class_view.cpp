#include "schemaview/class_view.h"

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
  return uri.size() == runtime::kZarevaNamespace.size() + 3 &&
         uri.starts_with(runtime::kZarevaNamespace) && uri.ends_with("Any");
}

const std::vector<const ClassView*>& ClassView::parents() const {
  return parents_.get([&] { return namedParents(inner(), sv().classes()); });
}

const std::vector<const ClassView*>& ClassView::ancestorsWithSelf() const {
  return ancestorsWithSelf_.get([&] { return selfAndAncestors(this); });
}

}  // namespace zareva::schemaview
