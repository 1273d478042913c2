#pragma once
// What the RDF generators write to: declare namespaces first, then statements in the order they
// are to appear, then `finish` once. The N-Triples and Turtle writers implement it. A sink serves
// one document on one thread; it never flushes the byte sink it writes into.
//
// The default `list` writes an RDF collection as a chain of rdf:first / rdf:rest cells, blank
// nodes labelled l1, l2, ... by one counter per sink: blank nodes of a generator's own on such a
// sink need labels of another form (bare numbers, say).
//
//   sink.declareNamespace("ex", "https://example.org/");
//   sink.triple(Iri("https://example.org/a"), Rdf::type(), Rdfs::Class());
//   sink.list(shape, Shacl::in(), members);   // ( m1 m2 ) in Turtle, two cells in N-Triples
//   sink.finish();
#include <cstdint>
#include <span>
#include <string>

#include "generator/rdf/terms.h"

namespace zareva::generator::rdf {

class RdfSink {
 public:
  virtual ~RdfSink() = default;
  RdfSink() = default;
  RdfSink(const RdfSink&) = delete;
  RdfSink& operator=(const RdfSink&) = delete;

  // Ends the document: writes whatever the sink still holds back.
  virtual void finish() = 0;
  // One statement whose object is the collection of `members`, in order; rdf:nil for none.
  // Throws InvalidArgument for a member with a malformed language tag, before writing anything.
  virtual void list(ResourceRef subject, const Iri& predicate, std::span<const Node> members);
  // Declares `prefix` for `namespaceIri`, for sinks that abbreviate IRIs; before any statement.
  virtual void declareNamespace(const std::string& prefix, const std::string& namespaceIri) = 0;
  // One statement. Throws InvalidArgument for a language literal whose tag is not well-formed
  // BCP 47 (`malformed language tag 'en us' on <https://example.org/a>`).
  virtual void triple(ResourceRef subject, const Iri& predicate, NodeRef object) = 0;

 protected:
  // The next cell of this sink's collections: l1, then l2, ...
  BlankNode nextListCell();

 private:
  std::int64_t listCells_ = 0;
};

}  // namespace zareva::generator::rdf
