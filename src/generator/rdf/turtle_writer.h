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
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/rdf/rdf_sink.h"
#include "generator/rdf/sink_buffer.h"
#include "generator/rdf/vocabulary.h"
#include "runtime/ordered_map.h"
#include "text/utf8_byte_sink.h"

namespace zareva::generator::rdf {

class TurtleWriter final : public RdfSink {
 public:
  // Writes into `sink`, which stays the caller's to flush.
  explicit TurtleWriter(text::Utf8ByteSink& sink) : out_(sink) {}

  // Writes the directives if no statement came, then ends the open statement, and hands the
  // text over to the sink.
  void finish() override;
  void list(ResourceRef subject, const Iri& predicate, std::span<const Node> members) override;
  // A prefix that Turtle cannot spell (a digit first, a "." last, a blank...) is ignored.
  void declareNamespace(const std::string& prefix, const std::string& namespaceIri) override;
  void triple(ResourceRef subject, const Iri& predicate, NodeRef object) override;
  // What has been written so far, into the sink; for a run that ends in a failure.
  void handOver() { out_.handOver(); }

 private:
  // A subject whose predicate-object list is open, with the last predicate written in it: a
  // vocabulary constant by its number, any other IRI by its text.
  struct Frame {
    explicit Frame(Resource s) : subject(std::move(s)) {}

    Resource subject;
    bool hasPredicate = false;
    int predicateTerm = -1;
    const std::string* termText = nullptr;
    std::string predicateText;

    bool isPredicate(const Iri& predicate) const;
    void setPredicate(const Iri& predicate);
  };
  // How a vocabulary constant is spelled in this document, worked out at its first use.
  struct Spelling {
    bool known = false;
    bool prefixed = false;
    std::string name;
  };
  // How another IRI was spelled, found by the address of its text and checked against the text
  // itself: generators hand the same URIs of their views on again and again.
  struct SpelledIri {
    const char* data = nullptr;
    std::string text;
    std::string spelled;
  };
  static constexpr std::size_t kSpelledIris = 4096;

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
  // The namespace that spells `iri` as a prefixed name; -1 for none.
  std::ptrdiff_t prefixFor(const std::string& iri) const;
  void writeIri(const Iri& iri);
  void writeIriText(const std::string& iri);
  void spellIri(const std::string& iri);
  void writeIriRef(const std::string& iri);
  void writeQuoted(const std::string& text);
  void writeLiteral(const Literal& literal);
  void writePredicate(const Iri& predicate);
  void writeResource(ResourceRef resource);
  void writeObject(NodeRef object);

  SinkBuffer out_;
  runtime::OrderedMap<std::string, std::string> namespaceMap_;
  // Prefix and namespace, longest namespace first (declaration order among equal lengths).
  std::vector<std::pair<std::string, std::string>> namespaces_;
  std::size_t longestPrefix_ = 0;
  std::array<Spelling, Vocabulary::kTerms> spellings_;
  std::vector<SpelledIri> spelledIris_;  // kSpelledIris entries once one is asked for
  // Slots 0 to depth_ - 1 are open; closed slots keep their frame for reuse.
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;
  bool begun_ = false;
  bool hasDirectives_ = false;
  bool wroteStatement_ = false;
};

}  // namespace zareva::generator::rdf
