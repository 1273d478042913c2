#pragma once
// The terms of RDF output. Five immutable records form a closed set; three kinds group them by
// where they may stand: a `Node` (any term) is an object or list member, a `Resource` (an IRI or
// either blank node) also a subject, an `AnyBlankNode` is a blank node of either kind. Equality is
// by record type and fields, case-sensitive and uninterpreted: a `BlankNode` never equals an
// `InlineBlankNode` with its label, "1" and "01" are different integer literals.
//
// The kinds come twice: `Node`, `Resource` and `AnyBlankNode` own their term (for lists and for
// terms kept around); `NodeRef` and `ResourceRef` borrow one for the length of a sink call, so
// that handing a term to a sink copies nothing. A Ref is a parameter type: never keep one.
//
//   const Iri person("https://example.org/Person");
//   sink.triple(person, Rdf::type(), Rdfs::Class());
//   sink.list(person, Shacl::in(), std::vector<Node>{Literal("a", XmlSchema::string())});
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace zareva::generator::rdf {

// An IRI, kept as given: no check, no normalisation, never a prefixed name.
class Iri {
 public:
  explicit Iri(std::string value) : owned_(std::move(value)) {}
  // An IRI over `text` without a copy of it: the text must outlive the term and every copy of
  // it (a view's URI does). For the terms a generator makes by the million and hands straight on.
  static Iri over(const std::string& text) { return Iri(&text, -1); }
  static Iri over(std::string&&) = delete;  // a temporary would not outlive the term

  const std::string& value() const { return text_ != nullptr ? *text_ : owned_; }
  // The constant's place among the vocabulary constants (kept by copies); -1 for other IRIs,
  // also for one with a constant's text.
  int vocabularyTerm() const { return term_; }
  friend bool operator==(const Iri& a, const Iri& b) { return a.value() == b.value(); }

 private:
  friend class Vocabulary;
  Iri(const std::string* text, int term) : text_(text), term_(term) {}

  const std::string* text_ = nullptr;  // the text when not owned
  std::string owned_;
  int term_ = -1;
};

// A blank node, written "_:" and its label in both formats.
class BlankNode {
 public:
  explicit BlankNode(std::string label) : label_(std::move(label)) {}
  const std::string& label() const { return label_; }
  friend bool operator==(const BlankNode&, const BlankNode&) = default;

 private:
  std::string label_;
};

// A blank node that Turtle nests in square brackets at the one statement that has it as object;
// its own statements must follow that statement directly. N-Triples writes it as a `BlankNode`.
class InlineBlankNode {
 public:
  explicit InlineBlankNode(std::string label) : label_(std::move(label)) {}
  const std::string& label() const { return label_; }
  friend bool operator==(const InlineBlankNode&, const InlineBlankNode&) = default;

 private:
  std::string label_;
};

// A typed literal; plain text has the datatype xsd:string.
class Literal {
 public:
  Literal(std::string lexical, Iri datatype) : lexical_(std::move(lexical)), datatype_(std::move(datatype)) {}
  const std::string& lexical() const { return lexical_; }
  const Iri& datatype() const { return datatype_; }
  friend bool operator==(const Literal&, const Literal&) = default;

 private:
  std::string lexical_;
  Iri datatype_;
};

// A string with a language tag, the tag as given (the writers refuse one that is not BCP 47).
class LanguageLiteral {
 public:
  LanguageLiteral(std::string lexical, std::string language)
      : lexical_(std::move(lexical)), language_(std::move(language)) {}
  const std::string& lexical() const { return lexical_; }
  const std::string& language() const { return language_; }
  friend bool operator==(const LanguageLiteral&, const LanguageLiteral&) = default;

 private:
  std::string lexical_;
  std::string language_;
};

using AnyBlankNode = std::variant<BlankNode, InlineBlankNode>;
using Resource = std::variant<Iri, BlankNode, InlineBlankNode>;
using Node = std::variant<Iri, BlankNode, InlineBlankNode, Literal, LanguageLiteral>;

// A borrowed subject: an IRI or a blank node of either kind.
class ResourceRef {
 public:
  ResourceRef(const Iri& t) : term_(&t) {}              // implicit
  ResourceRef(const BlankNode& t) : term_(&t) {}        // implicit
  ResourceRef(const InlineBlankNode& t) : term_(&t) {}  // implicit
  ResourceRef(const Resource& r);                       // implicit
  ResourceRef(const AnyBlankNode& b);                   // implicit

  // Calls f with the borrowed record (const Iri&, const BlankNode& or const InlineBlankNode&).
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit([&](const auto* t) -> decltype(auto) { return f(*t); }, term_);
  }
  const Iri* iri() const {
    const auto* p = std::get_if<const Iri*>(&term_);
    return p == nullptr ? nullptr : *p;
  }
  const InlineBlankNode* inlineBlankNode() const {
    const auto* p = std::get_if<const InlineBlankNode*>(&term_);
    return p == nullptr ? nullptr : *p;
  }
  // The place of its record type in `Resource`.
  std::size_t kind() const { return term_.index(); }
  // The IRI's text or the blank node's label.
  const std::string& text() const;
  Resource value() const;

 private:
  std::variant<const Iri*, const BlankNode*, const InlineBlankNode*> term_;
};

// A borrowed object or list member: any term.
class NodeRef {
 public:
  NodeRef(const Iri& t) : term_(&t) {}              // implicit
  NodeRef(const BlankNode& t) : term_(&t) {}        // implicit
  NodeRef(const InlineBlankNode& t) : term_(&t) {}  // implicit
  NodeRef(const Literal& t) : term_(&t) {}          // implicit
  NodeRef(const LanguageLiteral& t) : term_(&t) {}  // implicit
  NodeRef(const Node& n);                           // implicit
  NodeRef(const Resource& r);                       // implicit
  NodeRef(const AnyBlankNode& b);                   // implicit
  NodeRef(ResourceRef r);                           // implicit

  // Calls f with the borrowed record.
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit([&](const auto* t) -> decltype(auto) { return f(*t); }, term_);
  }
  template <class T>
  const T* get() const {
    const auto* p = std::get_if<const T*>(&term_);
    return p == nullptr ? nullptr : *p;
  }
  Node value() const;

 private:
  std::variant<const Iri*, const BlankNode*, const InlineBlankNode*, const Literal*, const LanguageLiteral*>
      term_;
};

// Both resources are of one record type with equal text.
bool sameResource(const Resource& a, ResourceRef b);

// The label of a blank node of either kind.
const std::string& label(const AnyBlankNode& b);

// Agrees with equality; for hashed containers of terms.
std::int32_t hashCode(NodeRef term);
// For diagnostics only: the record name and its fields, "Literal(1,Iri(http://...#integer))".
std::string toString(NodeRef term);

}  // namespace zareva::generator::rdf

template <>
struct std::hash<zareva::generator::rdf::Node> {
  std::size_t operator()(const zareva::generator::rdf::Node& n) const noexcept {
    return static_cast<std::uint32_t>(zareva::generator::rdf::hashCode(n));
  }
};
template <>
struct std::hash<zareva::generator::rdf::Resource> {
  std::size_t operator()(const zareva::generator::rdf::Resource& r) const noexcept {
    return static_cast<std::uint32_t>(zareva::generator::rdf::hashCode(r));
  }
};
