#pragma once
// The GraphQL generator's public face: its options. The language tag is kept as given.
#include <string>

#include "generator/util/pruning_mode.h"

namespace zareva::generator::graphql {

struct GraphQlGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::schemaRoot();
  std::string metadataLanguage = "en";

  friend bool operator==(const GraphQlGeneratorOptions&, const GraphQlGeneratorOptions&) = default;
};

}  // namespace zareva::generator::graphql
