#pragma once
// The data-package generator's public face: its options. The language tag is kept as given.
#include <string>

#include "generator/util/pruning_mode.h"

namespace zareva::generator::frictionless {

struct FrictionlessGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::skip();
  bool skipClassesWithoutIdentifier = false;
  std::string metadataLanguage = "en";

  friend bool operator==(const FrictionlessGeneratorOptions&, const FrictionlessGeneratorOptions&) = default;
};

}  // namespace zareva::generator::frictionless
