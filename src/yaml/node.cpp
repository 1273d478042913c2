#include "yaml/node.h"

namespace zareva::yaml {
namespace {

const std::string* coreTag(std::string_view tag) {
  static const std::string kCore[] = {std::string(tags::kStr),   std::string(tags::kNull),
                                      std::string(tags::kBool),  std::string(tags::kInt),
                                      std::string(tags::kFloat), std::string(tags::kMap),
                                      std::string(tags::kSeq)};
  if (!tag.starts_with("tag:yaml.org,2002:")) return nullptr;
  for (const std::string& core : kCore)
    if (core == tag) return &core;
  return nullptr;
}

}  // namespace

Node::Node(NodeKind kind, std::string_view tag, std::optional<SourceRange> range)
    : kind_(kind), tag_(coreTag(tag)), range_(std::move(range)) {
  if (tag_ == nullptr) {
    ownTag_ = std::make_unique<const std::string>(tag);
    tag_ = ownTag_.get();
  }
}

Node::Node(const Node& other) : Node(other.kind_, *other.tag_, other.range_) {
  content_ = other.content_;
}

Node& Node::operator=(const Node& other) {
  if (this != &other) {
    Node copy(other);
    kind_ = copy.kind_;
    ownTag_ = std::move(copy.ownTag_);
    tag_ = ownTag_ ? ownTag_.get() : copy.tag_;
    range_ = std::move(copy.range_);
    content_ = std::move(copy.content_);
  }
  return *this;
}

const std::string& Node::emptyText() {
  static const std::string empty;
  return empty;
}
const std::vector<NodePtr>& Node::emptyItems() {
  static const std::vector<NodePtr> empty;
  return empty;
}
const std::vector<Entry>& Node::emptyEntries() {
  static const std::vector<Entry> empty;
  return empty;
}

NodePtr Node::scalar(std::string text, std::string_view tag, std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Scalar, tag, std::move(range));
  n->content_ = std::move(text);
  return n;
}

NodePtr Node::sequence(std::vector<NodePtr> items, std::string_view tag,
                       std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Sequence, tag, std::move(range));
  n->content_ = std::move(items);
  return n;
}

NodePtr Node::mapping(std::vector<Entry> entries, std::string_view tag,
                      std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Mapping, tag, std::move(range));
  n->content_ = std::move(entries);
  return n;
}

bool sameContent(const Node& a, const Node& b) {
  if (&a == &b) return true;
  if (a.kind() != b.kind() || a.tag() != b.tag()) return false;
  switch (a.kind()) {
    case NodeKind::Scalar:
      return a.text() == b.text();
    case NodeKind::Sequence:
      if (a.items().size() != b.items().size()) return false;
      for (std::size_t i = 0; i < a.items().size(); ++i)
        if (!sameContent(*a.items()[i], *b.items()[i])) return false;
      return true;
    case NodeKind::Mapping:
      if (a.entries().size() != b.entries().size()) return false;
      for (std::size_t i = 0; i < a.entries().size(); ++i) {
        const auto& [ka, va] = a.entries()[i];
        const auto& [kb, vb] = b.entries()[i];
        if (!sameContent(*ka, *kb) || !sameContent(*va, *vb)) return false;
      }
      return true;
  }
  return false;
}

}  // namespace zareva::yaml
