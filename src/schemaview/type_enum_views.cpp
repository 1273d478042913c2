// The derived members of type and enum views.
#include <string>
#include <string_view>

#include "runtime/failure.h"
#include "runtime/namespace.h"
#include "schemaview/element_view.h"

namespace zareva::schemaview {

RuntimeType TypeView::runtimeType() const { return runtimeTypeOf(inner()); }

// The three URI runtime types win over an implicit prefix, which is then not even looked up; so an
// unknown prefix throws only for the other types.
SubjectType TypeView::subjectType() const {
  switch (runtimeType()) {
    case RuntimeType::UriType: return SubjectType::uri();
    case RuntimeType::UriOrCurieType: return SubjectType::uriOrCurie();
    case RuntimeType::CurieType: return SubjectType::curie();
    default: break;
  }
  const auto& prefix = inner().implicitPrefix();
  if (!prefix) return SubjectType::base();
  if (auto ns = definingPrefixResolver().resolvePrefix(*prefix))
    return SubjectType::implicitPrefix(std::move(*ns));
  throw runtime::RuntimeFailure("Unknown implicit prefix for type " + name() + ": " + *prefix);
}

// Decided by the id of the defining schema, not by the type: the namespace must be followed
// directly by "types", with anything after it. Testing the namespace first also keeps substr
// within the id's length.
bool TypeView::isPrimitive() const {
  const std::string_view id = definingSchema().id().original();
  return id.starts_with(runtime::kZarevaNamespace) &&
         id.substr(runtime::kZarevaNamespace.size()).starts_with("types");
}

const std::vector<EnumView::DerivedValue>& EnumView::derivedValues() const {
  return derivedValues_.get([&] {
    const std::string prefix = defaultPrefixUri();
    std::vector<DerivedValue> out;
    out.reserve(inner().permissibleValues().size());
    for (const auto& [key, value] : inner().permissibleValues()) {
      const auto& meaning = value.meaning();
      // A declared meaning wins; otherwise a URI is made from the default prefix and the value's
      // text.
      out.push_back({value, meaning ? *meaning : runtime::Uri::synthetic(prefix, value.text())});
    }
    return out;
  });
}

const EnumView::Meanings& EnumView::toMeaning() const {
  return toMeaning_.get([&] {
    const auto& values = derivedValues();
    Meanings out(values.size());
    // Keyed by the value's text; if two values share a text, the later one's meaning replaces the
    // earlier.
    for (const auto& [value, meaning] : values) out.insertOrAssign(value.text(), meaning);
    return out;
  });
}

}  // namespace zareva::schemaview
