#pragma once
// The schema source of a load from text: the host's import names and bodies. Every name is a
// key exactly as given (a repeated name keeps its last body) and also stands under its
// normalised form (normalizeUri) unless that form is itself a name or was claimed by an earlier
// name; so 'a', 'a/' and 'a.yaml' are all found as 'a.yaml'. Keys compare as exact texts.
// Immutable; made and used by one load.
//
//   ImportMap map({"common"}, {commonYaml});
//   map.readSchema("common.yaml");   // the parsed body
//   map.readSchema("other.yaml");    // SchemaImportError "could not read from the import map: other.yaml"
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/ordered_map.h"
#include "schemaview/importer.h"

namespace zareva::nativelib {

class ImportMap final : public schemaview::StringImporter {
 public:
  using Body = std::optional<std::string>;

  // Names and bodies pair up by position (equal lengths). An absent name throws NullReference
  // "import name {i} is NULL"; an absent body is kept and fails only the load that reads it.
  ImportMap(const std::vector<std::optional<std::string>>& names, const std::vector<Body>& bodies);

  // The body under exactly `reference`; NoSuchElement "could not read from the import map: "
  // and the reference when there is none.
  Body read(const std::string& reference) const override;

  // The pairs as given, in the order names first appear.
  const runtime::OrderedMap<std::string, Body>& entries() const { return entries_; }
  // "ImportMap(" the entries ")".
  std::string toString() const;
  friend bool operator==(const ImportMap& a, const ImportMap& b) { return a.entries_ == b.entries_; }

 private:
  runtime::OrderedMap<std::string, Body> entries_;
  std::unordered_map<std::string, Body> lookup_;
};

}  // namespace zareva::nativelib
