/*
 * Runs a generator against the writer for the chosen format and supplies the helpers it calls for
 * prefixes and localized text. `writeRdf` creates the writer for one document, and either finishes
 * it or, on a failure, hands over what was written and rethrows.
 */
#include "generator/rdf/rdf_generator.h"

#include <map>

#include "generator/rdf/ntriples_writer.h"
#include "generator/rdf/turtle_writer.h"
#include "generator/rdf/vocabulary.h"
#include "runtime/utf16.h"

namespace zareva::generator::rdf {

void addNamespaces(RdfSink& sink, std::span<const NamespacePair> fixed, const RootPrefixes& root) {
  // Prefix to IRI; "" while a prefix is asked for but not bound.
  std::map<std::string, std::string, runtime::Utf16Less> table;
  if (root.defaultPrefix) table.emplace(*root.defaultPrefix, "");
  for (const std::string& prefix : root.emitPrefixes) table.emplace(prefix, "");
  for (const NamespacePair& binding : root.bindings) {
    // Only prefixes already asked for are filled in; other bindings are ignored. When a prefix is
    // bound twice, the later binding wins.
    if (auto it = table.find(binding.prefix); it != table.end()) it->second = binding.namespaceIri;
  }
  // Runs last so that a fixed pair replaces whatever the root bound to the same prefix.
  for (const NamespacePair& pair : fixed) table.insert_or_assign(pair.prefix, pair.namespaceIri);
  for (const auto& [prefix, iri] : table) {
    if (!iri.empty()) sink.declareNamespace(prefix, iri);
  }
}

void langStringProperty(RdfSink& sink, ResourceRef subject, const Iri& predicate, const runtime::LocalizedText& text) {
  if (const runtime::PlainText* plain = text.asPlainText()) {
    sink.triple(subject, predicate, Literal(plain->text(), XmlSchema::string()));
    return;
  }
  // A multilingual text without translations writes no statement.
  for (const auto& [tag, translation] : text.asMultilingualText()->texts()) {
    sink.triple(subject, predicate, LanguageLiteral(translation, tag));
  }
}

void writeRdf(text::Utf8ByteSink& sink, RdfFormat format, const std::function<void(RdfSink&)>& generate) {
  // Generic over the writer's concrete type because `handOver` is not part of `RdfSink`.
  const auto run = [&](auto&& writer) {
    try {
      generate(writer);
    } catch (...) {
      // The text up to the failure reaches the sink, as it would unbuffered.
      writer.handOver();
      throw;
    }
    writer.finish();
  };
  if (format == RdfFormat::nt) {
    run(NTriplesWriter(sink));
  } else {
    run(TurtleWriter(sink));
  }
}

}  // namespace zareva::generator::rdf
