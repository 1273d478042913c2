/*
 * Writes each RDF statement as one N-Triples line through a buffer. `triple` checks the language
 * tag and then every IRI of the line before it puts the first character, so a refused statement
 * leaves no partial line behind. `writeTerm` checks nothing and relies on that order.
 */
#include "generator/rdf/ntriples_writer.h"

#include <type_traits>

#include "generator/rdf/rdf_escape.h"
#include "generator/rdf/term_checks.h"
#include "generator/rdf/vocabulary.h"

namespace zareva::generator::rdf {

namespace {

void writeIri(SinkBuffer& out, const Iri& iri) {
  out.put('<');
  writeIriChars(out, iri.value(), NonAscii::escaped);
  out.put('>');
}

void writeQuoted(SinkBuffer& out, const std::string& lexical) {
  out.put('"');
  writeStringChars(out, lexical, shortStringTable(), NonAscii::escaped);
  out.put('"');
}

bool isXsdString(const Iri& datatype) { return isTerm(datatype, XmlSchema::string()); }

// Every IRI the line will hold, the datatype of a literal included unless it is left out.
void requireAbsoluteIris(ResourceRef subject, const Iri& predicate, NodeRef object) {
  // A blank-node subject has no IRI and passes unchecked. The xsd:string datatype is exempt
  // because `writeTerm` never writes it.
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
  writeTerm(out_, subject);
  out_.put(' ');
  writeIri(out_, predicate);
  out_.put(' ');
  writeTerm(out_, object);
  out_.put(std::string_view(" .\n"));
}

// The branch is chosen at compile time from the term's type; the last one handles blank nodes.
void NTriplesWriter::writeTerm(SinkBuffer& out, NodeRef term) {
  term.visit([&](const auto& t) {
    using T = std::decay_t<decltype(t)>;
    if constexpr (std::is_same_v<T, Iri>) {
      writeIri(out, t);
    } else if constexpr (std::is_same_v<T, Literal>) {
      writeQuoted(out, t.lexical());
      // In N-Triples a quoted string without a suffix already means xsd:string, so only other
      // datatypes need the ^^ part.
      if (!isXsdString(t.datatype())) {
        out.put(std::string_view("^^"));
        writeIri(out, t.datatype());
      }
    } else if constexpr (std::is_same_v<T, LanguageLiteral>) {
      writeQuoted(out, t.lexical());
      out.put('@');
      writeVerbatim(out, t.language());
    } else {
      out.put(std::string_view("_:"));
      writeVerbatim(out, t.label());
    }
  });
}

}  // namespace zareva::generator::rdf
