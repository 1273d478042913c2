/*
 * Expands one macro list three times, into an enum of positions, a table of full IRI texts and the
 * accessor bodies, so that a term's number, text and function cannot drift apart. An accessor
 * passes its enum value to `term`, which builds the shared table on the first call and then only
 * indexes it.
 */
#include "generator/rdf/vocabulary.h"

#include <array>
#include <string>
#include <vector>

#include "runtime/never_destroyed.h"

namespace zareva::generator::rdf {

// Every constant once, in the order that numbers them.
#define ZAREVA_RDF_TERMS(X) \
  X(Rdf, Property, "Property") \
  X(Rdf, first, "first") \
  X(Rdf, nil, "nil") \
  X(Rdf, rest, "rest") \
  X(Rdf, type, "type") \
  X(Rdfs, Class, "Class") \
  X(Rdfs, comment, "comment") \
  X(Rdfs, domain, "domain") \
  X(Rdfs, label, "label") \
  X(Rdfs, range, "range") \
  X(Rdfs, seeAlso, "seeAlso") \
  X(Rdfs, subClassOf, "subClassOf") \
  X(Rdfs, subPropertyOf, "subPropertyOf") \
  X(XmlSchema, boolean, "boolean") \
  X(XmlSchema, date, "date") \
  X(XmlSchema, dateTime, "dateTime") \
  X(XmlSchema, decimal, "decimal") \
  X(XmlSchema, double_, "double") \
  X(XmlSchema, float_, "float") \
  X(XmlSchema, integer, "integer") \
  X(XmlSchema, string, "string") \
  X(XmlSchema, time, "time") \
  X(Shacl, BlankNodeOrIRI, "BlankNodeOrIRI") \
  X(Shacl, IRI, "IRI") \
  X(Shacl, Literal, "Literal") \
  X(Shacl, NodeShape, "NodeShape") \
  X(Shacl, PropertyGroup, "PropertyGroup") \
  X(Shacl, class_, "class") \
  X(Shacl, closed, "closed") \
  X(Shacl, datatype, "datatype") \
  X(Shacl, description, "description") \
  X(Shacl, group, "group") \
  X(Shacl, ignoredProperties, "ignoredProperties") \
  X(Shacl, in, "in") \
  X(Shacl, maxCount, "maxCount") \
  X(Shacl, maxInclusive, "maxInclusive") \
  X(Shacl, minCount, "minCount") \
  X(Shacl, minInclusive, "minInclusive") \
  X(Shacl, name, "name") \
  X(Shacl, nodeKind, "nodeKind") \
  X(Shacl, or_, "or") \
  X(Shacl, order, "order") \
  X(Shacl, path, "path") \
  X(Shacl, pattern, "pattern") \
  X(Shacl, property, "property") \
  X(Shacl, targetClass, "targetClass")

namespace {

enum TermIndex {
#define ZAREVA_RDF_INDEX(Vocab, function, localName) k##Vocab##_##function,
  ZAREVA_RDF_TERMS(ZAREVA_RDF_INDEX)
#undef ZAREVA_RDF_INDEX
  kTermCount
};
// A term added to the list without raising `kTerms` stops the build here instead of leaving the
// table and the numbering at different sizes.
static_assert(kTermCount == Vocabulary::kTerms);

}  // namespace

// The index is not checked: it must lie in 0 to `kTerms` - 1, as the enum values do.
const Iri& Vocabulary::term(int index) {
  // Built in place: the constants point into the texts beside them.
  struct Table {
    // List order makes position and enum value agree: `Rdf::type` is fifth, so its text is at
    // index 4, the value of `kRdf_type`.
    std::array<std::string, kTerms> texts{
#define ZAREVA_RDF_TEXT(Vocab, function, localName) std::string(Vocab::kNamespace) + localName,
        ZAREVA_RDF_TERMS(ZAREVA_RDF_TEXT)
#undef ZAREVA_RDF_TEXT
    };
    std::vector<Iri> iris;
    Table() {
      iris.reserve(kTerms);
      for (int i = 0; i < kTerms; ++i) iris.push_back(Iri(&texts[static_cast<std::size_t>(i)], i));
    }
    // A copied table would hold `Iri`s that still point into the texts of the table it was copied
    // from.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
  };
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const runtime::NeverDestroyed<Table> table;
  return table->iris[static_cast<std::size_t>(index)];
}

#define ZAREVA_RDF_ACCESSOR(Vocab, function, localName) \
  const Iri& Vocab::function() { return term(k##Vocab##_##function); }
ZAREVA_RDF_TERMS(ZAREVA_RDF_ACCESSOR)
#undef ZAREVA_RDF_ACCESSOR
#undef ZAREVA_RDF_TERMS

}  // namespace zareva::generator::rdf
