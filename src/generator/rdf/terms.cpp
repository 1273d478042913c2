/*
 * Converts between owning terms and the borrowed references handed to sinks, and compares, hashes
 * and prints terms through those references. Each operation visits the held record and picks its
 * fields at compile time. The borrowed forms hold bare pointers into the owner's variant, so they
 * are valid only while that variant lives and keeps its current alternative.
 */
#include "generator/rdf/terms.h"

#include <type_traits>

#include "runtime/hash.h"

namespace zareva::generator::rdf {

namespace {

template <class Variant, class T>
Variant borrow(const T& owned) {
  // The lambda returns the address of the record inside `owned`, not of the variant, so the target
  // must have a pointer alternative for each record type the source can hold.
  return std::visit([](const auto& t) -> Variant { return &t; }, owned);
}

template <class T>
const std::string& resourceText(const T& t) {
  if constexpr (std::is_same_v<T, Iri>) {
    return t.value();
  } else {
    return t.label();
  }
}

// A new record type needs its own branch here: without one the function would end without
// returning a value. Both the hash and the printed form depend on these names.
template <class T>
constexpr const char* recordName() {
  if constexpr (std::is_same_v<T, Iri>) return "Iri";
  if constexpr (std::is_same_v<T, BlankNode>) return "BlankNode";
  if constexpr (std::is_same_v<T, InlineBlankNode>) return "InlineBlankNode";
  if constexpr (std::is_same_v<T, Literal>) return "Literal";
  if constexpr (std::is_same_v<T, LanguageLiteral>) return "LanguageLiteral";
}

}  // namespace

ResourceRef::ResourceRef(const Resource& r) : term_(borrow<decltype(term_)>(r)) {}
ResourceRef::ResourceRef(const AnyBlankNode& b) : term_(borrow<decltype(term_)>(b)) {}
Resource ResourceRef::value() const {
  return visit([](const auto& t) -> Resource { return t; });
}

NodeRef::NodeRef(const Node& n) : term_(borrow<decltype(term_)>(n)) {}
NodeRef::NodeRef(const Resource& r) : term_(borrow<decltype(term_)>(r)) {}
NodeRef::NodeRef(const AnyBlankNode& b) : term_(borrow<decltype(term_)>(b)) {}
// Takes over the pointer that `r` holds, so the new reference depends on the term and not on `r`.
NodeRef::NodeRef(ResourceRef r) : term_(r.visit([](const auto& t) -> decltype(term_) { return &t; })) {}
Node NodeRef::value() const {
  return visit([](const auto& t) -> Node { return t; });
}

const std::string& ResourceRef::text() const {
  return visit([](const auto& t) -> const std::string& { return resourceText(t); });
}

// Comparing the indexes works only because Resource and the variant in ResourceRef list their
// record types in the same order; reordering one alone would break it.
bool sameResource(const Resource& a, ResourceRef b) {
  return a.index() == b.kind() &&
         std::visit([](const auto& t) -> const std::string& { return resourceText(t); }, a) == b.text();
}

const std::string& label(const AnyBlankNode& b) {
  return std::visit([](const auto& t) -> const std::string& { return t.label(); }, b);
}

std::int32_t hashCode(NodeRef term) {
  return term.visit([](const auto& t) {
    using T = std::decay_t<decltype(t)>;
    // The record name goes into the hash because a BlankNode and an InlineBlankNode with one label
    // are unequal. A constant's vocabulary place stays out, since equality ignores it too.
    runtime::ProductHash h(recordName<T>());
    if constexpr (std::is_same_v<T, Iri>) {
      return h.mix(runtime::textHash(t.value())).finish(1);
    } else if constexpr (std::is_same_v<T, Literal>) {
      // The recursion is one level deep: a datatype is an Iri, which has only its text to hash.
      return h.mix(runtime::textHash(t.lexical())).mix(hashCode(t.datatype())).finish(2);
    } else if constexpr (std::is_same_v<T, LanguageLiteral>) {
      return h.mix(runtime::textHash(t.lexical())).mix(runtime::textHash(t.language())).finish(2);
    } else {
      return h.mix(runtime::textHash(t.label())).finish(1);
    }
  });
}

std::string toString(NodeRef term) {
  return term.visit([](const auto& t) {
    using T = std::decay_t<decltype(t)>;
    std::string fields;
    if constexpr (std::is_same_v<T, Iri>) {
      fields = t.value();
    } else if constexpr (std::is_same_v<T, Literal>) {
      fields = t.lexical() + "," + toString(t.datatype());
    } else if constexpr (std::is_same_v<T, LanguageLiteral>) {
      fields = t.lexical() + "," + t.language();
    } else {
      fields = t.label();
    }
    return std::string(recordName<T>()) + "(" + fields + ")";
  });
}

}  // namespace zareva::generator::rdf
