#pragma once
// A document handed over piece by piece instead of as one tree: a mapping is opened, its keys and
// values follow in turn (each a whole node, or a mapping opened in its place), and it is closed.
// Writers that take documents this way (YAML, JSON) need never hold the whole tree.
//
//   stream.beginMapping();
//   stream.node(*key); stream.node(*value);
//   stream.endMapping();
#include "yaml/node.h"

namespace zareva::yaml {

class NodeStream {
 public:
  virtual ~NodeStream() = default;
  // A block mapping with the core map tag.
  virtual void beginMapping() = 0;
  virtual void endMapping() = 0;
  // A whole node, as the next key or value.
  virtual void node(const Node& node) = 0;
};

}  // namespace zareva::yaml
