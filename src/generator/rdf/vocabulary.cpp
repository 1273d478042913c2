#include "generator/rdf/vocabulary.h"

#include <string>

namespace zareva::generator::rdf {

#define ZAREVA_RDF_TERM(Vocabulary, function, localName)                   \
  const Iri& Vocabulary::function() {                                       \
    static const Iri iri(std::string(Vocabulary::kNamespace) + localName); \
    return iri;                                                             \
  }

ZAREVA_RDF_TERM(Rdf, Property, "Property")
ZAREVA_RDF_TERM(Rdf, first, "first")
ZAREVA_RDF_TERM(Rdf, nil, "nil")
ZAREVA_RDF_TERM(Rdf, rest, "rest")
ZAREVA_RDF_TERM(Rdf, type, "type")

ZAREVA_RDF_TERM(Rdfs, Class, "Class")
ZAREVA_RDF_TERM(Rdfs, comment, "comment")
ZAREVA_RDF_TERM(Rdfs, domain, "domain")
ZAREVA_RDF_TERM(Rdfs, label, "label")
ZAREVA_RDF_TERM(Rdfs, range, "range")
ZAREVA_RDF_TERM(Rdfs, seeAlso, "seeAlso")
ZAREVA_RDF_TERM(Rdfs, subClassOf, "subClassOf")
ZAREVA_RDF_TERM(Rdfs, subPropertyOf, "subPropertyOf")

ZAREVA_RDF_TERM(XmlSchema, boolean, "boolean")
ZAREVA_RDF_TERM(XmlSchema, date, "date")
ZAREVA_RDF_TERM(XmlSchema, dateTime, "dateTime")
ZAREVA_RDF_TERM(XmlSchema, decimal, "decimal")
ZAREVA_RDF_TERM(XmlSchema, double_, "double")
ZAREVA_RDF_TERM(XmlSchema, float_, "float")
ZAREVA_RDF_TERM(XmlSchema, integer, "integer")
ZAREVA_RDF_TERM(XmlSchema, string, "string")
ZAREVA_RDF_TERM(XmlSchema, time, "time")

ZAREVA_RDF_TERM(Shacl, BlankNodeOrIRI, "BlankNodeOrIRI")
ZAREVA_RDF_TERM(Shacl, IRI, "IRI")
ZAREVA_RDF_TERM(Shacl, Literal, "Literal")
ZAREVA_RDF_TERM(Shacl, NodeShape, "NodeShape")
ZAREVA_RDF_TERM(Shacl, PropertyGroup, "PropertyGroup")
ZAREVA_RDF_TERM(Shacl, class_, "class")
ZAREVA_RDF_TERM(Shacl, closed, "closed")
ZAREVA_RDF_TERM(Shacl, datatype, "datatype")
ZAREVA_RDF_TERM(Shacl, description, "description")
ZAREVA_RDF_TERM(Shacl, group, "group")
ZAREVA_RDF_TERM(Shacl, ignoredProperties, "ignoredProperties")
ZAREVA_RDF_TERM(Shacl, in, "in")
ZAREVA_RDF_TERM(Shacl, maxCount, "maxCount")
ZAREVA_RDF_TERM(Shacl, maxInclusive, "maxInclusive")
ZAREVA_RDF_TERM(Shacl, minCount, "minCount")
ZAREVA_RDF_TERM(Shacl, minInclusive, "minInclusive")
ZAREVA_RDF_TERM(Shacl, name, "name")
ZAREVA_RDF_TERM(Shacl, nodeKind, "nodeKind")
ZAREVA_RDF_TERM(Shacl, or_, "or")
ZAREVA_RDF_TERM(Shacl, order, "order")
ZAREVA_RDF_TERM(Shacl, path, "path")
ZAREVA_RDF_TERM(Shacl, pattern, "pattern")
ZAREVA_RDF_TERM(Shacl, property, "property")
ZAREVA_RDF_TERM(Shacl, targetClass, "targetClass")

#undef ZAREVA_RDF_TERM

}  // namespace zareva::generator::rdf
