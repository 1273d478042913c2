#pragma once
// The YAML node tree: mapping, sequence and scalar nodes, each with a tag and, when composed
// from text, a source range. Nodes are immutable. A composed document's nodes live together in
// one tree that the root's pointer keeps alive and releases at once; inside it nodes point at
// each other plainly, and an alias is its anchor's node. Nodes built one by one (Node::scalar and
// friends) each keep what they hold alive.
//
//   NodePtr n = Node::scalar("5", tags::kInt);
//   if (n->isScalar() && n->tag() == tags::kStr) ...
//   for (const auto& [key, value] : root->entries()) key->text();   // valid while root lives
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "yaml/document_lines.h"

namespace zareva::yaml {

namespace tags {
inline constexpr std::string_view kStr = "tag:yaml.org,2002:str";
inline constexpr std::string_view kNull = "tag:yaml.org,2002:null";
inline constexpr std::string_view kBool = "tag:yaml.org,2002:bool";
inline constexpr std::string_view kInt = "tag:yaml.org,2002:int";
inline constexpr std::string_view kFloat = "tag:yaml.org,2002:float";
inline constexpr std::string_view kMap = "tag:yaml.org,2002:map";
inline constexpr std::string_view kSeq = "tag:yaml.org,2002:seq";
}  // namespace tags

// Zero-based; column and offset count UTF-16 code units, the column from the last line break
// (LF or CRLF; a lone CR is an ordinary character). The composer refuses a document whose lines
// or columns do not fit.
struct Position {
  std::int64_t offset = 0;
  std::int32_t line = 0;
  std::int32_t column = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct SourceRange {
  Position start;
  std::optional<Position> end;
  DocumentLines lines;
};

enum class NodeKind : std::uint8_t { Scalar, Sequence, Mapping };

class Node;
using NodePtr = std::shared_ptr<const Node>;
// An entry of a mapping being built.
using Entry = std::pair<NodePtr, NodePtr>;
// An entry of a mapping as the mapping holds it: valid while the mapping is.
using MappingEntry = std::pair<const Node*, const Node*>;

namespace detail {
class Tree;
struct BuiltNode;
}  // namespace detail

class Node {
 public:
  static NodePtr scalar(std::string text, std::string_view tag = tags::kStr);
  static NodePtr sequence(std::vector<NodePtr> items, std::string_view tag = tags::kSeq);
  static NodePtr mapping(std::vector<Entry> entries, std::string_view tag = tags::kMap);

  NodeKind kind() const { return kind_; }
  bool isScalar() const { return kind_ == NodeKind::Scalar; }
  bool isSequence() const { return kind_ == NodeKind::Sequence; }
  bool isMapping() const { return kind_ == NodeKind::Mapping; }
  // A scalar whose tag is the core-schema string tag, written or resolved.
  bool isStringScalar() const { return kind_ == NodeKind::Scalar && *tag_ == tags::kStr; }

  const std::string& tag() const { return *tag_; }
  // Where a composed node stands in its document; absent for built nodes.
  std::optional<SourceRange> range() const;
  // Scalars; empty for the other kinds.
  std::string_view text() const {
    return isScalar() ? std::string_view(static_cast<const char*>(data_), size_) : std::string_view();
  }
  // Sequences; empty for the other kinds.
  std::span<const Node* const> items() const {
    if (!isSequence()) return {};
    return {static_cast<const Node* const*>(data_), size_};
  }
  // Mappings, in document order; empty for the other kinds.
  std::span<const MappingEntry> entries() const {
    if (!isMapping()) return {};
    return {static_cast<const MappingEntry*>(data_), size_};
  }

  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

 private:
  friend class detail::Tree;
  friend struct detail::BuiltNode;
  Node(NodeKind kind, const std::string* tag, const void* data, std::uint32_t size)
      : tag_(tag), data_(data), size_(size), kind_(kind) {}

  // A composed document has hundreds of thousands of nodes and a handful of tags: the core-schema
  // tags are shared process-wide copies, any other tag is held by the node's tree.
  const std::string* tag_;
  const void* data_;  // the text, the items or the entries
  // A composed node's document (DocumentLines), or the holder of a built one (BuiltNode).
  const void* origin_ = nullptr;
  std::uint32_t size_;
  // Offsets in UTF-16 code units, for composed nodes; the composer refuses longer documents.
  std::uint32_t start_ = 0, end_ = 0;
  NodeKind kind_;
  bool built_ = false;
};

static_assert(sizeof(Node) <= 40, "a document holds a node per scalar and collection");

// Structural equality: kinds, tags, texts, items and entries in order; ranges are ignored.
bool sameContent(const Node& a, const Node& b);

namespace detail {

// The process-wide copy of a core-schema tag, or null for any other tag.
const std::string* coreTag(std::string_view tag);

// The nodes of one composed document, in blocks allocated as the document grows and released
// together with the tree.
class Tree {
 public:
  // `expectedBytes` sizes the first block; later blocks grow to a fixed limit.
  Tree(DocumentLines lines, std::size_t expectedBytes);
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree();

  // `inDocument`: the text is a view into the document's own text, kept as it is; else it is
  // copied into the tree.
  const Node* scalar(std::string_view text, bool inDocument, std::string_view tag,
                     std::uint32_t start, std::uint32_t end);
  // `children` are the items, or keys and values in turn for a mapping.
  const Node* collection(NodeKind kind, std::span<const Node* const> children,
                         std::string_view tag, std::uint32_t start, std::uint32_t end);
  // The root's pointer, which keeps the whole tree alive.
  static NodePtr hold(std::shared_ptr<Tree> tree, const Node* root);
  const DocumentLines& lines() const { return lines_; }

 private:
  void* allocate(std::size_t bytes);
  const std::string* tagOf(std::string_view tag);
  const Node* place(NodeKind kind, std::string_view tag, const void* data, std::size_t size,
                    std::uint32_t start, std::uint32_t end);

  DocumentLines lines_;
  std::vector<std::pair<void*, std::size_t>> blocks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t blockSize_;
  std::unordered_set<std::string> ownTags_;  // its elements stay where they are
};

}  // namespace detail
}  // namespace zareva::yaml
