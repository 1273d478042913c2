#pragma once
// Records and views for the structural validator's tests, and results as lists of texts.
//
// Records with findings are walked against a view of sound schemas that define the names the
// records use: a view of the records themselves would be refused by the fatal lint rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "metamodel/decode/record_decoders.h"
#include "metamodel/decode/schema_decoder.h"
#include "metamodel/records.h"
#include "schemaview/schema_view.h"
#include "schemaview/structural_validator.h"
#include "yaml/compose.h"

namespace zareva::schemaview {

inline void PrintTo(const ValidatorResult& r, std::ostream* out) { *out << toString(r); }

namespace structural {

template <metamodel::Record R>
R fromYaml(std::string_view text, const std::optional<std::string>& idHint = std::nullopt) {
  return metamodel::decodeRecord<R>(*yaml::compose(text), idHint);
}

inline metamodel::SchemaDefinitionImpl schemaFromYaml(std::string_view text) {
  return metamodel::decodeSchemaDefinition(*yaml::compose(text));
}

inline std::shared_ptr<const SchemaView> viewOf(const std::vector<std::string>& texts) {
  std::vector<metamodel::SchemaDefinitionImpl> schemas;
  for (const std::string& t : texts) schemas.push_back(schemaFromYaml(t));
  return SchemaView::create(std::move(schemas));
}

// Each finding's text form: the unknown references, then the invalid ranges, then the missing ranges.
inline std::vector<std::string> findings(const ValidatorResult& r) {
  std::vector<std::string> out;
  for (const auto& f : r.unknownReferences()) out.push_back(toString(f));
  for (const auto& f : r.invalidRanges()) out.push_back(toString(f));
  for (const auto& f : r.invalidDefaultRanges()) out.push_back(toString(f));
  return out;
}

inline constexpr ValidatorContext kNoDefaultRange(false, false);
inline constexpr ValidatorContext kDefaultRange(true, false);

}  // namespace structural
}  // namespace zareva::schemaview
