/*
 * Assembles a node tree from pieces: a finished piece joins the innermost open collection, or
 * becomes the root when none is open.
 */
#include "yaml/node_stream.h"

#include <utility>

namespace zareva::yaml {

void TreeBuilder::add(NodePtr node) {
  if (open_.empty()) {
    root_ = std::move(node);
  } else {
    open_.back().push_back(std::move(node));
  }
}

// Needs an open collection. Popping it before the caller adds the built node makes that node land
// in the parent.
std::vector<NodePtr> TreeBuilder::close() {
  std::vector<NodePtr> children = std::move(open_.back());
  open_.pop_back();
  return children;
}

void TreeBuilder::endMapping() {
  std::vector<NodePtr> children = close();
  std::vector<Entry> entries;
  entries.reserve(children.size() / 2);
  for (std::size_t i = 0; i + 1 < children.size(); i += 2)
    entries.emplace_back(std::move(children[i]), std::move(children[i + 1]));
  add(Node::mapping(std::move(entries)));
}

void TreeBuilder::endSequence() { add(Node::sequence(close())); }

void TreeBuilder::scalar(std::string_view text, std::string_view tag) { add(Node::scalar(std::string(text), tag)); }

void TreeBuilder::node(const NodePtr& node) { add(node); }

}  // namespace zareva::yaml
