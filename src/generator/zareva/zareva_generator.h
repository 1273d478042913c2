#pragma once
// The normalised ZareVA schema generator's public face: its options.
#include "generator/util/pruning_mode.h"

namespace zareva::generator::zareva {

// The text form of the normalised schema.
enum class OutputFormat { yaml, json };

struct ZareVaGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::skip();
  // Keep classes as declared (and the schema-level slots) instead of materialising them.
  bool skipClassDerivation = false;
  OutputFormat outputFormat = OutputFormat::yaml;

  friend bool operator==(const ZareVaGeneratorOptions&, const ZareVaGeneratorOptions&) = default;
};

}  // namespace zareva::generator::zareva
