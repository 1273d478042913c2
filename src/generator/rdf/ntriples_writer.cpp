#include "generator/rdf/ntriples_writer.h"

#include <type_traits>

#include "generator/rdf/rdf_escape.h"
#include "generator/rdf/term_checks.h"
#include "generator/rdf/vocabulary.h"

namespace zareva::generator::rdf {

namespace {

void writeIri(text::Utf8ByteSink& sink, const Iri& iri) {
  sink.putByte('<');
  writeIriChars(sink, iri.value(), NonAscii::escaped);
  sink.putByte('>');
}

void writeQuoted(text::Utf8ByteSink& sink, const std::string& lexical) {
  sink.putByte('"');
  writeStringChars(sink, lexical, shortStringTable(), NonAscii::escaped);
  sink.putByte('"');
}

bool isXsdString(const Iri& datatype) {
  return &datatype == &XmlSchema::string() || datatype == XmlSchema::string();
}

// Every IRI the line will hold, the datatype of a literal included unless it is left out.
void requireAbsoluteIris(ResourceRef subject, const Iri& predicate, NodeRef object) {
  if (const Iri* iri = subject.iri()) requireAbsoluteIri(*iri);
  requireAbsoluteIri(predicate);
  if (const auto* iri = object.get<Iri>()) requireAbsoluteIri(*iri);
  if (const auto* literal = object.get<Literal>(); literal != nullptr && !isXsdString(literal->datatype())) {
    requireAbsoluteIri(literal->datatype());
  }
}

}  // namespace

void NTriplesWriter::triple(ResourceRef subject, const Iri& predicate, NodeRef object) {
  requireWellFormedTag(subject, object);
  requireAbsoluteIris(subject, predicate, object);
  writeTerm(sink_, subject);
  sink_.putByte(' ');
  writeIri(sink_, predicate);
  sink_.putByte(' ');
  writeTerm(sink_, object);
  sink_.append(std::string_view(" .\n"));
}

void NTriplesWriter::writeTerm(text::Utf8ByteSink& sink, NodeRef term) {
  term.visit([&](const auto& t) {
    using T = std::decay_t<decltype(t)>;
    if constexpr (std::is_same_v<T, Iri>) {
      writeIri(sink, t);
    } else if constexpr (std::is_same_v<T, Literal>) {
      writeQuoted(sink, t.lexical());
      if (!isXsdString(t.datatype())) {
        sink.append(std::string_view("^^"));
        writeIri(sink, t.datatype());
      }
    } else if constexpr (std::is_same_v<T, LanguageLiteral>) {
      writeQuoted(sink, t.lexical());
      sink.putByte('@');
      writeVerbatim(sink, t.language());
    } else {
      sink.append(std::string_view("_:"));
      writeVerbatim(sink, t.label());
    }
  });
}

}  // namespace zareva::generator::rdf
