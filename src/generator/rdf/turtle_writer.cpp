/*
 * Turns a stream of triples into nested Turtle, deciding from the open subjects what punctuation
 * precedes each object. The first statement or finish() writes the directives and fixes the
 * namespace table. The open subjects form a stack, the statement's subject at the bottom and
 * inline blank nodes above it; position() either continues one of them, closing those above, or
 * starts a new statement. Objects are written only after that, and the statement stays open until
 * another subject or finish() ends it.
 */
#include "generator/rdf/turtle_writer.h"

#include <algorithm>
#include <type_traits>

#include "generator/rdf/term_checks.h"
#include "runtime/ascii.h"
#include "runtime/failure.h"

namespace zareva::generator::rdf {

namespace {

using runtime::isAsciiDigit;
using runtime::isAsciiLetter;

// PN_PREFIX restricted to ASCII; the empty prefix is valid too.
bool isValidPrefix(const std::string& prefix) {
  // The empty prefix must return first, since front() and back() need a character.
  if (prefix.empty()) return true;
  if (!isAsciiLetter(prefix.front()) || prefix.back() == '.') return false;
  for (std::size_t i = 1; i < prefix.size(); ++i) {
    const char c = prefix[i];
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace

void TurtleWriter::declareNamespace(const std::string& prefix, const std::string& namespaceIri) {
  if (begun_) {
    throw runtime::IllegalState("Cannot declare a namespace after the first triple: Turtle directives come first");
  }
  // A prefix that isValidPrefix refuses is dropped without an error; it costs only the
  // abbreviation, not the triples.
  if (isValidPrefix(prefix)) namespaceMap_.insertOrAssign(prefix, namespaceIri);
}

void TurtleWriter::triple(ResourceRef subject, const Iri& predicate, NodeRef object) {
  // Checked before position(), so a malformed tag throws before this triple has changed the output
  // or the stack.
  requireWellFormedTag(subject, object);
  position(subject, predicate);
  if (const auto* node = object.get<InlineBlankNode>()) {
    // An open node already has its reference, and a second one could even nest the node inside
    // itself.
    if (openFrame(*node) != -1) {
      throw runtime::IllegalState("Inline blank node _:" + node->label() +
                                  " is referenced twice: it may have only one reference");
    }
    out_.put('[');
    // Only the bracket is written here. The node's own triples find its frame through position(),
    // and closeAbove() writes the closing bracket later.
    push(*node);
    return;
  }
  writeObject(object);
}

void TurtleWriter::list(ResourceRef subject, const Iri& predicate, std::span<const Node> members) {
  requireWellFormedTags(subject, members);
  position(subject, predicate);
  if (members.empty()) {
    out_.put(std::string_view("()"));
    return;
  }
  out_.put('(');
  for (const Node& member : members) {
    if (std::holds_alternative<InlineBlankNode>(member)) {
      throw runtime::InvalidArgument("An InlineBlankNode cannot be a member of an RDF list - use a plain BlankNode");
    }
    out_.put(' ');
    writeObject(member);
  }
  out_.put(std::string_view(" )"));
}

void TurtleWriter::finish() {
  // Writes the directives even when there was no triple; otherwise it does nothing.
  begin();
  closeStatement();
  out_.handOver();
}

void TurtleWriter::begin() {
  if (begun_) return;
  begun_ = true;
  namespaces_.reserve(namespaceMap_.size());
  for (const auto& [prefix, iri] : namespaceMap_) {
    out_.put(std::string_view("PREFIX "));
    out_.put(prefix);
    out_.put(std::string_view(": "));
    // The directive defines the abbreviation, so its IRI is always spelled in full, in brackets.
    writeIriRef(iri);
    out_.put('\n');
    namespaces_.emplace_back(prefix, iri);
    // writeIriText uses this length to reserve room for a spelling.
    longestPrefix_ = std::max(longestPrefix_, prefix.size());
  }
  sortByNamespaceLength();
  hasDirectives_ = !namespaces_.empty();
}

void TurtleWriter::position(ResourceRef subject, const Iri& predicate) {
  begin();
  const std::ptrdiff_t frame = openFrame(subject);
  if (frame == -1) {
    startBlock(subject, predicate);
  } else {
    continueFrame(static_cast<std::size_t>(frame), predicate);
  }
}

void TurtleWriter::startBlock(ResourceRef subject, const Iri& predicate) {
  // An inline node can only continue a frame that triple() pushed; once that frame is closed, its
  // brackets are already written.
  if (const auto* node = subject.inlineBlankNode()) {
    throw runtime::IllegalState("Inline blank node _:" + node->label() +
                                " is not open. Its triples must directly follow the triple that references it, "
                                "with no other subject in between.");
  }
  closeStatement();
  // Gives a blank line before each statement, except a first one with no directives above it.
  if (wroteStatement_ || hasDirectives_) out_.put('\n');
  wroteStatement_ = true;
  writeResource(subject);
  push(subject);
  out_.put(' ');
  writePredicate(predicate);
  // Comes after push(), which clears the predicate of a reused slot. The new subject is at index 0
  // because closeStatement() emptied the stack.
  frames_[0].setPredicate(predicate);
  out_.put(' ');
}

void TurtleWriter::continueFrame(std::size_t frame, const Iri& predicate) {
  // Nested brackets must close before any separator, which belongs to this frame's subject.
  closeAbove(frame);
  Frame& f = frames_[frame];
  if (f.isPredicate(predicate)) {
    out_.put(std::string_view(" , "));
    return;
  }
  // A node just opened has no predicate yet, so its first one follows the bracket without a
  // semicolon.
  if (f.hasPredicate) out_.put(std::string_view(" ;"));
  newlineIndent(frame + 1);
  writePredicate(predicate);
  f.setPredicate(predicate);
  out_.put(' ');
}

std::ptrdiff_t TurtleWriter::openFrame(ResourceRef resource) const {
  // Searches from the innermost subject outwards, and only below depth_: slots above it hold
  // closed subjects kept for reuse.
  for (std::size_t k = depth_; k-- > 0;) {
    if (sameResource(frames_[k].subject, resource)) return static_cast<std::ptrdiff_t>(k);
  }
  return -1;
}

void TurtleWriter::push(ResourceRef resource) {
  if (depth_ == frames_.size()) {
    frames_.emplace_back(resource.value());
  } else {
    Frame& f = frames_[depth_];
    // Into the term the slot holds where the kinds agree, so that its text keeps its storage.
    resource.visit([&](const auto& t) {
      using T = std::decay_t<decltype(t)>;
      if (T* held = std::get_if<T>(&f.subject)) {
        *held = t;
      } else {
        f.subject = t;
      }
    });
    // This alone makes the old predicate fields harmless, as isPredicate() tests the flag before
    // reading them.
    f.hasPredicate = false;
  }
  ++depth_;
}

void TurtleWriter::closeAbove(std::size_t frame) {
  while (depth_ > frame + 1) {
    --depth_;
    // A node that received no triples closes at once, as "[]".
    if (frames_[depth_].hasPredicate) newlineIndent(depth_);
    out_.put(']');
  }
}

void TurtleWriter::closeStatement() {
  if (depth_ == 0) return;
  closeAbove(0);
  depth_ = 0;
  out_.put(std::string_view(" .\n"));
}

void TurtleWriter::newlineIndent(std::size_t level) {
  static constexpr std::string_view kIndent = "\n                              ";
  // Level 2 takes five characters, the line feed and four spaces, in one put; levels too deep for
  // the constant use the loop.
  if (2 * level < kIndent.size()) {
    out_.put(kIndent.substr(0, 2 * level + 1));
    return;
  }
  out_.put('\n');
  for (std::size_t i = 0; i < level; ++i) out_.put(std::string_view("  "));
}

bool TurtleWriter::Frame::isPredicate(const Iri& predicate) const {
  if (!hasPredicate) return false;
  // Two constants compare by number. If either side is not a constant, the texts decide, so an
  // ordinary IRI with a constant's text still continues the predicate.
  if (predicateTerm >= 0 && predicate.vocabularyTerm() >= 0) return predicateTerm == predicate.vocabularyTerm();
  return (predicateTerm >= 0 ? *termText : predicateText) == predicate.value();
}

void TurtleWriter::Frame::setPredicate(const Iri& predicate) {
  hasPredicate = true;
  predicateTerm = predicate.vocabularyTerm();
  // A constant's text lasts as long as the library.
  if (predicateTerm >= 0) {
    termText = &predicate.value();
  } else {
    predicateText = predicate.value();
  }
}

}  // namespace zareva::generator::rdf
