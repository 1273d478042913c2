#pragma once
// The checks the writers make of terms before they write a statement. Language tags must be
// well-formed BCP 47 in both formats; N-Triples also needs every IRI it writes to be absolute.
//
//   isWellFormedLanguageTag("de-CH-1901");   // true
//   isWellFormedLanguageTag("en_US");        // false
//   hasScheme("urn:x");                      // true; "", "a/b" and "1x:y" have none
#include <span>
#include <string_view>

#include "generator/rdf/terms.h"

namespace zareva::generator::rdf {

// RFC 5646: a langtag, a private-use tag or a grandfathered tag; letters in any case.
bool isWellFormedLanguageTag(std::string_view tag);
// RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
bool hasScheme(std::string_view iri);

// Throws InvalidArgument "malformed language tag '<tag>' on <subject>" for a language literal
// whose tag is not well-formed, the subject as N-Triples writes it.
void requireWellFormedTag(ResourceRef subject, const LanguageLiteral& literal);
inline void requireWellFormedTag(ResourceRef subject, NodeRef object) {
  if (const auto* literal = object.get<LanguageLiteral>()) requireWellFormedTag(subject, *literal);
}
void requireWellFormedTags(ResourceRef subject, std::span<const Node> members);
// Throws InvalidArgument "malformed IRI '<text>': N-Triples needs an absolute IRI".
void requireAbsoluteIri(const Iri& iri);

}  // namespace zareva::generator::rdf
