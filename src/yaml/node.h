#pragma once
// The YAML node tree: mapping, sequence and scalar nodes, each with a tag and, when composed
// from text, a source range. Nodes are immutable and shared; an alias shares its anchor's node.
//
//   NodePtr n = Node::scalar("5", tags::kInt);
//   if (n->isScalar() && n->tag() == tags::kStr) ...
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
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

enum class NodeKind { Scalar, Sequence, Mapping };

class Node;
using NodePtr = std::shared_ptr<const Node>;
using Entry = std::pair<NodePtr, NodePtr>;

class Node {
 public:
  static NodePtr scalar(std::string text, std::string_view tag = tags::kStr,
                        std::optional<SourceRange> range = std::nullopt);
  static NodePtr sequence(std::vector<NodePtr> items, std::string_view tag = tags::kSeq,
                          std::optional<SourceRange> range = std::nullopt);
  static NodePtr mapping(std::vector<Entry> entries, std::string_view tag = tags::kMap,
                         std::optional<SourceRange> range = std::nullopt);

  NodeKind kind() const { return kind_; }
  bool isScalar() const { return kind_ == NodeKind::Scalar; }
  bool isSequence() const { return kind_ == NodeKind::Sequence; }
  bool isMapping() const { return kind_ == NodeKind::Mapping; }
  // A scalar whose tag is the core-schema string tag, written or resolved.
  bool isStringScalar() const { return kind_ == NodeKind::Scalar && *tag_ == tags::kStr; }

  const std::string& tag() const { return *tag_; }
  const std::optional<SourceRange>& range() const { return range_; }
  // Scalars; empty for the other kinds.
  const std::string& text() const {
    const auto* p = std::get_if<std::string>(&content_);
    return p ? *p : emptyText();
  }
  // Sequences; empty for the other kinds.
  const std::vector<NodePtr>& items() const {
    const auto* p = std::get_if<std::vector<NodePtr>>(&content_);
    return p ? *p : emptyItems();
  }
  // Mappings, in document order; empty for the other kinds.
  const std::vector<Entry>& entries() const {
    const auto* p = std::get_if<std::vector<Entry>>(&content_);
    return p ? *p : emptyEntries();
  }

  Node(NodeKind kind, std::string_view tag, std::optional<SourceRange> range);
  Node(const Node& other);
  Node& operator=(const Node& other);
  ~Node() = default;

 private:
  static const std::string& emptyText();
  static const std::vector<NodePtr>& emptyItems();
  static const std::vector<Entry>& emptyEntries();

  NodeKind kind_;
  // A composed document has hundreds of thousands of nodes and a handful of tags: the core-schema
  // tags are shared process-wide copies, any other tag is owned (`ownTag_`).
  const std::string* tag_;
  std::unique_ptr<const std::string> ownTag_;
  std::optional<SourceRange> range_;
  std::variant<std::string, std::vector<NodePtr>, std::vector<Entry>> content_;
};

// Structural equality: kinds, tags, texts, items and entries in order; ranges are ignored.
bool sameContent(const Node& a, const Node& b);

}  // namespace zareva::yaml
