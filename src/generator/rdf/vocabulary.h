#pragma once
// The fixed IRIs of RDF output: one shared, immutable `Iri` per term, built on first use. Code
// that means one of these terms passes the constant, never a new `Iri` with its text. Names that
// are C++ keywords carry a trailing underscore (`Shacl::class_()`, `XmlSchema::double_()`).
// Writers know a constant, in copies too, by `Iri::vocabularyTerm`.
//
//   sink.triple(cls, Rdf::type(), Rdfs::Class());
//   sink.declareNamespace(std::string(Rdfs::kPrefix), std::string(Rdfs::kNamespace));
#include <string_view>

#include "generator/rdf/terms.h"

namespace zareva::generator::rdf {

// What the four vocabularies share: one table of all their constants.
class Vocabulary {
 public:
  // How many constants there are; `Iri::vocabularyTerm` numbers them from 0.
  static constexpr int kTerms = 46;

 protected:
  static const Iri& term(int index);
};

struct Rdf : Vocabulary {
  static constexpr std::string_view kNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
  static constexpr std::string_view kPrefix = "rdf";
  static const Iri& Property();
  static const Iri& first();
  static const Iri& nil();
  static const Iri& rest();
  static const Iri& type();
};

struct Rdfs : Vocabulary {
  static constexpr std::string_view kNamespace = "http://www.w3.org/2000/01/rdf-schema#";
  static constexpr std::string_view kPrefix = "rdfs";
  static const Iri& Class();
  static const Iri& comment();
  static const Iri& domain();
  static const Iri& label();
  static const Iri& range();
  static const Iri& seeAlso();
  static const Iri& subClassOf();
  static const Iri& subPropertyOf();
};

struct XmlSchema : Vocabulary {
  static constexpr std::string_view kNamespace = "http://www.w3.org/2001/XMLSchema#";
  static constexpr std::string_view kPrefix = "xsd";
  static const Iri& boolean();
  static const Iri& date();
  static const Iri& dateTime();
  static const Iri& decimal();
  static const Iri& double_();
  static const Iri& float_();
  static const Iri& integer();
  static const Iri& string();
  static const Iri& time();
};

struct Shacl : Vocabulary {
  static constexpr std::string_view kNamespace = "http://www.w3.org/ns/shacl#";
  static constexpr std::string_view kPrefix = "sh";
  static const Iri& BlankNodeOrIRI();
  static const Iri& IRI();
  static const Iri& Literal();
  static const Iri& NodeShape();
  static const Iri& PropertyGroup();
  static const Iri& class_();
  static const Iri& closed();
  static const Iri& datatype();
  static const Iri& description();
  static const Iri& group();
  static const Iri& ignoredProperties();
  static const Iri& in();
  static const Iri& maxCount();
  static const Iri& maxInclusive();
  static const Iri& minCount();
  static const Iri& minInclusive();
  static const Iri& name();
  static const Iri& nodeKind();
  static const Iri& or_();
  static const Iri& order();
  static const Iri& path();
  static const Iri& pattern();
  static const Iri& property();
  static const Iri& targetClass();
};

// Whether `iri` is the constant `term`, or an IRI made anew with its text.
inline bool isTerm(const Iri& iri, const Iri& term) {
  return iri.vocabularyTerm() >= 0 ? iri.vocabularyTerm() == term.vocabularyTerm() : iri == term;
}

}  // namespace zareva::generator::rdf
