#pragma once
// The Mermaid ER-diagram generator's public face: its options.
#include "generator/util/pruning_mode.h"

namespace zareva::generator::erdiagram {

struct ErDiagramGeneratorOptions {
  util::PruningMode pruningMode = util::PruningMode::schemaRoot();
  // Mark the attributes of slots that are not required.
  bool optionalMarker = true;

  friend bool operator==(const ErDiagramGeneratorOptions&, const ErDiagramGeneratorOptions&) = default;
};

}  // namespace zareva::generator::erdiagram
