#include "nativelib/import_map.h"

#include <string>

#include "runtime/failure.h"
#include "schemaview/import_reference.h"

namespace zareva::nativelib {

ImportMap::ImportMap(const std::vector<std::optional<std::string>>& names, const std::vector<Body>& bodies) {
  for (std::size_t i = 0; i < names.size() && i < bodies.size(); ++i) {
    if (!names[i]) throw runtime::NullReference("import name " + std::to_string(i) + " is NULL");
    entries_.insertOrAssign(*names[i], bodies[i]);
  }
  for (const auto& [name, body] : entries_) lookup_.emplace(name, body);
  // A name given in its normalised form keeps its own body; among names that only normalise to
  // the same key the first wins.
  for (const auto& [name, body] : entries_) lookup_.emplace(schemaview::normalizeUri(name), body);
}

ImportMap::Body ImportMap::read(const std::string& reference) const {
  const auto found = lookup_.find(reference);
  if (found == lookup_.end()) {
    throw runtime::NoSuchElement("could not read from the import map: " + reference);
  }
  return found->second;
}

std::string ImportMap::toString() const {
  std::string text = "ImportMap(";
  bool first = true;
  for (const auto& [name, body] : entries_) {
    if (!first) text += ", ";
    first = false;
    text += name + " -> " + (body ? *body : std::string("null"));
  }
  return text + ")";
}

}  // namespace zareva::nativelib
