#pragma once
// The SHACL generator: the shapes graph of a loaded schema. One sh:NodeShape per class (the
// class's own IRI, also its target class), one nested property shape per non-identifier
// attribute with counts, path, range constraints, bounds and order, sh:or members after their
// node shape, and one sh:PropertyGroup per group slot after the last node shape.
//
//   ShaclGenerator(*view, ShaclGenerator::standardNamespaces()).writeTo(out, options);
#include <span>
#include <vector>

#include "generator/rdf/rdf_format.h"
#include "generator/rdf/rdf_generator.h"

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::generator::shacl {

struct ShaclGeneratorOptions {
  // No node shape is closed.
  bool open = false;
  // Only the classes of the root schema itself (not of an import that shares its id).
  bool onlyClassesFromRootSchema = false;
  rdf::RdfFormat format = rdf::RdfFormat::ttl;

  friend bool operator==(const ShaclGeneratorOptions&, const ShaclGeneratorOptions&) = default;
};

// Keeps a reference to the view: build one per request, over a view that outlives it.
class ShaclGenerator final : public rdf::RdfGenerator<ShaclGeneratorOptions> {
 public:
  // `namespaces` are declared in every Turtle document, over the root schema's own bindings.
  ShaclGenerator(const schemaview::SchemaView& view, std::span<const rdf::NamespacePair> namespaces)
      : view_(view), namespaces_(namespaces.begin(), namespaces.end()) {}

  // rdf, sh, xsd and rdfs with their standard IRIs.
  static std::span<const rdf::NamespacePair> standardNamespaces();

 protected:
  void generate(rdf::RdfSink& sink, const ShaclGeneratorOptions& options) const override;

 private:
  const schemaview::SchemaView& view_;
  std::vector<rdf::NamespacePair> namespaces_;
};

}  // namespace zareva::generator::shacl
