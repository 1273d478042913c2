#pragma once
// The SHACL generator's public face: its options.
#include "generator/rdf/rdf_format.h"

namespace zareva::generator::shacl {

struct ShaclGeneratorOptions {
  // No node shape is closed.
  bool open = false;
  bool onlyClassesFromRootSchema = false;
  rdf::RdfFormat format = rdf::RdfFormat::ttl;

  friend bool operator==(const ShaclGeneratorOptions&, const ShaclGeneratorOptions&) = default;
};

}  // namespace zareva::generator::shacl
