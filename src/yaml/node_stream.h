#pragma once
// A document handed over piece by piece instead of as one tree: a collection is opened, its items
// (or its keys and values in turn) follow, each a scalar, a whole node or a collection opened in
// its place, and it is closed. A key that is a collection comes as a whole node. Writers that take
// documents this way (YAML, JSON) need never hold the whole tree, and a writer of documents need
// not make a node per scalar.
//
//   stream.beginMapping();
//   stream.scalar("name", tags::kStr); stream.node(value);
//   stream.endMapping();
#include <string_view>
#include <vector>

#include "yaml/node.h"

namespace zareva::yaml {

class NodeStream {
 public:
  virtual ~NodeStream() = default;
  // A block mapping with the core map tag.
  virtual void beginMapping() = 0;
  virtual void endMapping() = 0;
  // A block sequence with the core seq tag.
  virtual void beginSequence() = 0;
  virtual void endSequence() = 0;
  // The next key, item or value: what Node::scalar(text, tag) would be.
  virtual void scalar(std::string_view text, std::string_view tag) = 0;
  // A whole node, as the next key, item or value.
  virtual void node(const NodePtr& node) = 0;
};

// The tree of the pieces handed to it, for callers that want the document as nodes.
//
//   TreeBuilder tree;
//   tree.beginSequence(); tree.scalar("1", tags::kInt); tree.endSequence();
//   NodePtr root = std::move(tree).root();
class TreeBuilder final : public NodeStream {
 public:
  void beginMapping() override { open_.emplace_back(); }
  void endMapping() override;
  void beginSequence() override { open_.emplace_back(); }
  void endSequence() override;
  void scalar(std::string_view text, std::string_view tag) override;
  void node(const NodePtr& node) override;
  // The one top-level node handed over; null when there was none.
  NodePtr root() && { return std::move(root_); }

 private:
  void add(NodePtr node);
  std::vector<NodePtr> close();

  // The children of each open collection, a mapping's keys and values in turn.
  std::vector<std::vector<NodePtr>> open_;
  NodePtr root_;
};

}  // namespace zareva::yaml
