#pragma once
// The base of the generators that write RDF (RDFS, SHACL). `writeChars` picks the writer by the
// options' format, lets `generate` emit every statement and finishes the writer; the bytes may
// still sit in the UTF-8 sink, which its owner flushes. `addNamespaces` declares the prefixes a
// document uses; `langStringProperty` writes a localized text as literals. `RootPrefixes` is
// plain data, so this folder needs no schema view: a generator fills it from its view's root.
//
//   class Rdfs final : public RdfGenerator<RdfsGeneratorOptions> {
//     void generate(RdfSink& sink, const RdfsGeneratorOptions& o) const override {
//       addNamespaces(sink, kNamespaces, rootPrefixes_);   // read from its view's root schema
//       ...
//     }
//   };
#include <concepts>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "generator/rdf/rdf_format.h"
#include "generator/rdf/rdf_sink.h"
#include "generator/util/document_generator.h"
#include "runtime/localized_text.h"

namespace zareva::generator::rdf {

// What the options of an RDF generator have in common: the format, read here, and the choice of
// classes, read by the generator.
template <class O>
concept RdfOptions = requires(const O& o) {
  { o.format } -> std::convertible_to<RdfFormat>;
  { o.onlyClassesFromRootSchema } -> std::convertible_to<bool>;
};

struct NamespacePair {
  std::string prefix;
  std::string namespaceIri;
};

// What the root schema (never an imported one) says of its prefixes: its default prefix, its
// emitted prefixes in order, and its own bindings of prefix name to IRI in document order.
struct RootPrefixes {
  std::optional<std::string> defaultPrefix;
  std::vector<std::string> emitPrefixes;
  std::vector<NamespacePair> bindings;
};

// Declares, in UTF-16 code-unit order of the prefix, every prefix of `fixed` with its IRI and the
// root's default and emitted prefixes with the IRI the root binds them to; `fixed` wins over the
// root's binding, a prefix the root does not bind (or binds to "") is left out silently.
void addNamespaces(RdfSink& sink, std::span<const NamespacePair> fixed, const RootPrefixes& root);

// One statement with an xsd:string literal for a plain text, one with a language literal per
// language of a multilingual text, in the text's order.
void langStringProperty(RdfSink& sink, ResourceRef subject, const Iri& predicate, const runtime::LocalizedText& text);

// Runs `generate` on a writer for `format` over `sink` and finishes it; does not flush `sink`.
void writeRdf(text::Utf8ByteSink& sink, RdfFormat format, const std::function<void(RdfSink&)>& generate);

template <RdfOptions O>
class RdfGenerator : public util::CharDocumentGenerator<O> {
 public:
  void writeChars(text::Utf8ByteSink& sink, const O& options) const final {
    writeRdf(sink, options.format, [&](RdfSink& writer) { generate(writer, options); });
  }

 protected:
  // The whole document; `addNamespaces` first, as Turtle refuses namespaces after a statement.
  virtual void generate(RdfSink& sink, const O& options) const = 0;
};

}  // namespace zareva::generator::rdf
