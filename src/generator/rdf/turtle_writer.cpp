#include "generator/rdf/turtle_writer.h"

#include "generator/rdf/term_checks.h"
#include "runtime/ascii.h"
#include "runtime/failure.h"

namespace zareva::generator::rdf {

namespace {

using runtime::isAsciiDigit;
using runtime::isAsciiLetter;

// PN_PREFIX restricted to ASCII; the empty prefix is valid too.
bool isValidPrefix(const std::string& prefix) {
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
  if (isValidPrefix(prefix)) namespaceMap_.insertOrAssign(prefix, namespaceIri);
}

void TurtleWriter::triple(ResourceRef subject, const Iri& predicate, NodeRef object) {
  requireWellFormedTag(subject, object);
  position(subject, predicate);
  if (const auto* node = object.get<InlineBlankNode>()) {
    if (openFrame(*node) != -1) {
      throw runtime::IllegalState("Inline blank node _:" + node->label() +
                                  " is referenced twice: it may have only one reference");
    }
    sink_.putByte('[');
    push(*node);
    return;
  }
  writeObject(object);
}

void TurtleWriter::list(ResourceRef subject, const Iri& predicate, std::span<const Node> members) {
  requireWellFormedTags(subject, members);
  position(subject, predicate);
  if (members.empty()) {
    sink_.append(std::string_view("()"));
    return;
  }
  sink_.putByte('(');
  for (const Node& member : members) {
    if (std::holds_alternative<InlineBlankNode>(member)) {
      throw runtime::InvalidArgument("An InlineBlankNode cannot be a member of an RDF list - use a plain BlankNode");
    }
    sink_.putByte(' ');
    writeObject(member);
  }
  sink_.append(std::string_view(" )"));
}

void TurtleWriter::finish() {
  begin();
  closeStatement();
}

void TurtleWriter::begin() {
  if (begun_) return;
  begun_ = true;
  namespaces_.reserve(namespaceMap_.size());
  for (const auto& [prefix, iri] : namespaceMap_) {
    sink_.append(std::string_view("PREFIX "));
    sink_.append(std::string_view(prefix));
    sink_.append(std::string_view(": "));
    writeIriRef(iri);
    sink_.putByte('\n');
    namespaces_.emplace_back(prefix, iri);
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
  if (const auto* node = subject.inlineBlankNode()) {
    throw runtime::IllegalState("Inline blank node _:" + node->label() +
                                " is not open. Its triples must directly follow the triple that references it, "
                                "with no other subject in between.");
  }
  closeStatement();
  if (wroteStatement_ || hasDirectives_) sink_.putByte('\n');
  wroteStatement_ = true;
  writeResource(subject);
  push(subject);
  sink_.putByte(' ');
  writePredicate(predicate);
  frames_[0].predicate = predicate.value();
  frames_[0].hasPredicate = true;
  sink_.putByte(' ');
}

void TurtleWriter::continueFrame(std::size_t frame, const Iri& predicate) {
  closeAbove(frame);
  Frame& f = frames_[frame];
  if (f.hasPredicate && f.predicate == predicate.value()) {
    sink_.append(std::string_view(" , "));
    return;
  }
  if (f.hasPredicate) sink_.append(std::string_view(" ;"));
  newlineIndent(frame + 1);
  writePredicate(predicate);
  f.predicate = predicate.value();
  f.hasPredicate = true;
  sink_.putByte(' ');
}

std::ptrdiff_t TurtleWriter::openFrame(ResourceRef resource) const {
  for (std::size_t k = depth_; k-- > 0;) {
    if (sameResource(frames_[k].subject, resource)) return static_cast<std::ptrdiff_t>(k);
  }
  return -1;
}

void TurtleWriter::push(ResourceRef resource) {
  if (depth_ == frames_.size()) {
    frames_.push_back(Frame{resource.value(), {}, false});
  } else {
    Frame& f = frames_[depth_];
    f.subject = resource.value();
    f.hasPredicate = false;
  }
  ++depth_;
}

void TurtleWriter::closeAbove(std::size_t frame) {
  while (depth_ > frame + 1) {
    --depth_;
    if (frames_[depth_].hasPredicate) newlineIndent(depth_);
    sink_.putByte(']');
  }
}

void TurtleWriter::closeStatement() {
  if (depth_ == 0) return;
  closeAbove(0);
  depth_ = 0;
  sink_.append(std::string_view(" .\n"));
}

void TurtleWriter::newlineIndent(std::size_t level) {
  sink_.putByte('\n');
  for (std::size_t i = 0; i < 2 * level; ++i) sink_.putByte(' ');
}

}  // namespace zareva::generator::rdf
