#pragma once
// Streams statements as readable Turtle into a UTF-8 sink, in call order, storing none:
// PREFIX directives first (at the first statement, or at `finish`), then one block per run of
// statements with the same subject, a repeated predicate continued with " ,", a new one with
// " ;" on an indented line, an `InlineBlankNode` object nested in [ ] with the statements that
// follow it directly, and lists as ( m1 m2 ). IRIs become prefixed names where a declared
// namespace leaves a plain local part; integer, decimal, double and boolean literals of lexical
// forms Turtle reads back as such are written bare.
//
// Failures, each leaving the partial text for the caller to discard: IllegalState for a
// namespace after the first statement, for the statements of an inline node that is not open,
// and for an inline node referenced inside its own brackets; InvalidArgument for an inline node
// as a list member and for a malformed language tag.
//
//   TurtleWriter w(sink);
//   w.declareNamespace("ex", "urn:ex:");
//   w.triple(Iri("urn:ex:Person"), Rdf::type(), Iri("urn:ex:Shape"));
//   w.finish();   // PREFIX ex: <urn:ex:>\n\nex:Person a ex:Shape .\n
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/rdf/rdf_sink.h"
#include "text/utf8_byte_sink.h"
#include "runtime/ordered_map.h"

namespace zareva::generator::rdf {

class TurtleWriter final : public RdfSink {
 public:
  // Writes into `sink`, which stays the caller's to flush.
  explicit TurtleWriter(text::Utf8ByteSink& sink) : sink_(sink) {}

  // Writes the directives if no statement came, then ends the open statement.
  void finish() override;
  void list(ResourceRef subject, const Iri& predicate, std::span<const Node> members) override;
  // A prefix that Turtle cannot spell (a digit first, a "." last, a blank...) is ignored.
  void declareNamespace(const std::string& prefix, const std::string& namespaceIri) override;
  void triple(ResourceRef subject, const Iri& predicate, NodeRef object) override;

 private:
  // A subject whose predicate-object list is open, with the last predicate written in it.
  struct Frame {
    Resource subject;
    std::string predicate;
    bool hasPredicate = false;
  };

  // Statement structure.
  void begin();
  void position(ResourceRef subject, const Iri& predicate);
  void startBlock(ResourceRef subject, const Iri& predicate);
  void continueFrame(std::size_t frame, const Iri& predicate);
  std::ptrdiff_t openFrame(ResourceRef resource) const;
  void push(ResourceRef resource);
  void closeAbove(std::size_t frame);
  void closeStatement();
  void newlineIndent(std::size_t level);

  // Terms.
  void sortByNamespaceLength();
  bool fits(const std::string& iri, std::size_t index) const;
  void writeIri(const Iri& iri);
  void writeIriRef(const std::string& iri);
  void writeQuoted(const std::string& text);
  void writeLiteral(const Literal& literal);
  void writePredicate(const Iri& predicate);
  void writeResource(ResourceRef resource);
  void writeObject(NodeRef object);

  text::Utf8ByteSink& sink_;
  runtime::OrderedMap<std::string, std::string> namespaceMap_;
  // Prefix and namespace, longest namespace first (declaration order among equal lengths).
  std::vector<std::pair<std::string, std::string>> namespaces_;
  // Slots 0 to depth_ - 1 are open; closed slots keep their frame for reuse.
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;
  bool begun_ = false;
  bool hasDirectives_ = false;
  bool wroteStatement_ = false;
};

}  // namespace zareva::generator::rdf
