#pragma once
// Writes each statement at once as one N-Triples line into a UTF-8 sink: the three terms
// separated by blanks, then " ." and a line feed. Everything escaped comes out as ASCII (\t, \n,
// \r, \", \\, \uXXXX, \U00XXXXXX); blank-node labels and language tags are written as given.
// Namespaces are ignored; lists are the rdf:first / rdf:rest cells of `RdfSink`; `finish`
// writes nothing. N-Triples knows no relative IRIs: an IRI without a scheme (the empty one too)
// is refused with InvalidArgument before anything of its statement is written.
//
//   NTriplesWriter w(sink);
//   w.triple(Iri("urn:a"), Rdfs::label(), Literal("A\tb", XmlSchema::string()));
//   // <urn:a> <http://www.w3.org/2000/01/rdf-schema#label> "A\tb" .
#include <span>
#include <string>

#include "generator/rdf/rdf_sink.h"
#include "generator/rdf/sink_buffer.h"
#include "text/utf8_byte_sink.h"

namespace zareva::generator::rdf {

class NTriplesWriter final : public RdfSink {
 public:
  // Writes into `sink`, which stays the caller's to flush.
  explicit NTriplesWriter(text::Utf8ByteSink& sink) : out_(sink) {}

  // Hands the lines over to the sink.
  void finish() override { out_.handOver(); }
  void declareNamespace(const std::string&, const std::string&) override {}
  void triple(ResourceRef subject, const Iri& predicate, NodeRef object) override;
  // What has been written so far, into the sink; for a run that ends in a failure.
  void handOver() { out_.handOver(); }

  // One term as it stands in a line, checked for nothing.
  static void writeTerm(SinkBuffer& out, NodeRef term);

 private:
  SinkBuffer out_;
};

}  // namespace zareva::generator::rdf
