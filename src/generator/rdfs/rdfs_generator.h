#pragma once
// The RDFS generator: the RDF Schema vocabulary of a loaded schema. One rdfs:Class per distinct
// class IRI and per distinct enumeration IRI, one rdf:Property per distinct IRI of a
// non-identifier slot that a class induces, with labels, comments, see-also links, super-classes,
// domains, ranges and super-properties; permissible values typed with their enumerations.
// Elements that share an IRI are written once, at the first of them in index order, with their
// metadata merged.
//
//   RdfsGenerator(*view).writeTo(out, RdfsGeneratorOptions{.format = RdfFormat::nt});
#include "generator/rdf/rdf_format.h"
#include "generator/rdf/rdf_generator.h"

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::generator::rdfs {

struct RdfsGeneratorOptions {
  // Only the classes and enumerations of schemas whose id is the root schema's id.
  bool onlyClassesFromRootSchema = false;
  rdf::RdfFormat format = rdf::RdfFormat::ttl;

  friend bool operator==(const RdfsGeneratorOptions&, const RdfsGeneratorOptions&) = default;
};

// Keeps a reference to the view: build one per request, over a view that outlives it.
class RdfsGenerator final : public rdf::RdfGenerator<RdfsGeneratorOptions> {
 public:
  explicit RdfsGenerator(const schemaview::SchemaView& view) : view_(view) {}

 protected:
  void generate(rdf::RdfSink& sink, const RdfsGeneratorOptions& options) const override;

 private:
  const schemaview::SchemaView& view_;
};

}  // namespace zareva::generator::rdfs
