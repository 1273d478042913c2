#include "yaml/node.h"

namespace zareva::yaml {

NodePtr Node::scalar(std::string text, std::string_view tag, std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Scalar, std::string(tag), std::move(range));
  n->text_ = std::move(text);
  return n;
}

NodePtr Node::sequence(std::vector<NodePtr> items, std::string_view tag,
                       std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Sequence, std::string(tag), std::move(range));
  n->items_ = std::move(items);
  return n;
}

NodePtr Node::mapping(std::vector<Entry> entries, std::string_view tag,
                      std::optional<SourceRange> range) {
  auto n = std::make_shared<Node>(NodeKind::Mapping, std::string(tag), std::move(range));
  n->entries_ = std::move(entries);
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
