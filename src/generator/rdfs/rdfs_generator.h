#pragma once
// The RDFS generator's public face: its options.
#include "generator/rdf/rdf_format.h"

namespace zareva::generator::rdfs {

struct RdfsGeneratorOptions {
  bool onlyClassesFromRootSchema = false;
  rdf::RdfFormat format = rdf::RdfFormat::ttl;

  friend bool operator==(const RdfsGeneratorOptions&, const RdfsGeneratorOptions&) = default;
};

}  // namespace zareva::generator::rdfs
