/*
 * Builds YAML nodes in two kinds of storage behind one Node layout. For a composed document, a
 * Tree carves nodes, copied texts and child arrays out of large blocks and frees them together;
 * children must exist before their collection, which stores pointers to them. For a node made on
 * its own, a reference-counted BuiltNode owns the text or children that the node points into. The
 * flag built_ tells which of the two origin_ refers to, so it has to be checked before origin_ is
 * cast.
 */
#include "yaml/node.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <new>

#include <sys/mman.h>

#include "runtime/failure.h"
#include "runtime/never_destroyed.h"

namespace zareva::yaml {

namespace detail {

const std::string* coreTag(std::string_view tag) {
  static const runtime::NeverDestroyed<std::array<std::string, 7>> kCore(std::array<std::string, 7>{
      std::string(tags::kStr), std::string(tags::kNull), std::string(tags::kBool), std::string(tags::kInt),
      std::string(tags::kFloat), std::string(tags::kMap), std::string(tags::kSeq)});
  // Another tag is turned away by one prefix test; one with the prefix but outside the list, such
  // as "tag:yaml.org,2002:binary", still ends in null after the loop.
  if (!tag.starts_with("tag:yaml.org,2002:")) return nullptr;
  for (const std::string& core : *kCore)
    if (core == tag) return &core;
  return nullptr;
}

namespace {

constexpr std::size_t kMinBlock = std::size_t{1} << 12;
// Later blocks grow to this size.
constexpr std::size_t kMaxBlock = std::size_t{1} << 20;
// Blocks of at least this size are mapped in whole huge pages where the system offers them: a
// large document then costs a few page faults instead of one per 4 KiB, which is what a large
// load would otherwise spend most of its time on.
constexpr std::size_t kHugePage = std::size_t{1} << 21;

// `size` is also a result: a 3 MiB request comes back as 4 MiB, and the caller must keep that
// value for releaseBlock.
void* allocateBlock(std::size_t& size) {
  if (size < kHugePage) return ::operator new(size);
  size = (size + kHugePage - 1) / kHugePage * kHugePage;
  // One extra huge page guarantees an aligned start somewhere inside the mapping. For 4 MiB mapped
  // at 5 MiB, the block starts at 6 MiB, and the 1 MiB before it and the 1 MiB after 10 MiB are
  // given back.
  void* mapped = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) munmap(mapped, aligned - start);
  // The tail is never empty, since alignment skips less than one huge page; the head can be, hence
  // the test above.
  munmap(reinterpret_cast<void*>(aligned + size), start + kHugePage - aligned);
  // Only a hint: the result is ignored because the block works with ordinary pages too.
  madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void releaseBlock(void* block, std::size_t size) {
  // The size alone tells how the block was obtained, so this threshold must match the one in
  // allocateBlock.
  if (size < kHugePage)
    ::operator delete(block);
  else
    munmap(block, size);
}

std::uint32_t checkedSize(std::size_t n) {
  if (n > std::numeric_limits<std::uint32_t>::max())
    throw runtime::RuntimeFailure("YAML node too large");
  return static_cast<std::uint32_t>(n);
}

}  // namespace

// No block is allocated yet; an expectation of 0 still gives a first block of 4096 bytes.
Tree::Tree(DocumentLines lines, std::size_t expectedBytes)
    : lines_(std::move(lines)), blockSize_(std::max(expectedBytes, kMinBlock)) {}

Tree::~Tree() {
  // Nodes in the blocks get no destructor call; they hold only plain pointers and numbers.
  for (const auto& [block, size] : blocks_) releaseBlock(block, size);
}

void* Tree::allocate(std::size_t bytes) {
  // Rounding 13 up to 16, for example, keeps next_ aligned for the nodes and pointer arrays that
  // follow.
  bytes = (bytes + 7) / 8 * 8;
  if (static_cast<std::size_t>(end_ - next_) < bytes) {
    std::size_t size = std::max(blockSize_, bytes);
    // Room for the record is made first, so that emplace_back cannot throw and leak the new block.
    blocks_.reserve(blocks_.size() + 1);
    next_ = static_cast<char*>(allocateBlock(size));
    // Uses the size as rounded by allocateBlock, so the added space is handed out as well.
    end_ = next_ + size;
    blocks_.emplace_back(next_, size);
    blockSize_ = std::clamp(blockSize_ / 4, kMinBlock, kMaxBlock);
  }
  void* at = next_;
  next_ += bytes;
  return at;
}

const std::string* Tree::tagOf(std::string_view tag) {
  if (const std::string* core = coreTag(tag)) return core;
  // A repeated tag yields the element already in the set, so a tree keeps one copy per distinct
  // tag.
  return &*ownTags_.emplace(tag).first;
}

const Node* Tree::place(NodeKind kind, std::string_view tag, const void* data, std::size_t size,
                        std::uint32_t start, std::uint32_t end) {
  Node* n = ::new (allocate(sizeof(Node))) Node(kind, tagOf(tag), data, checkedSize(size));
  // Points into the tree itself, which therefore must stay at its address while its nodes are in
  // use.
  n->origin_ = &lines_;
  n->start_ = start;
  n->end_ = end;
  return n;
}

const Node* Tree::scalar(std::string_view text, bool inDocument, std::string_view tag,
                         std::uint32_t start, std::uint32_t end) {
  const char* chars = text.data();
  if (!text.empty() && !inDocument) {
    char* copy = static_cast<char*>(allocate(text.size()));
    std::memcpy(copy, text.data(), text.size());
    chars = copy;
  }
  return place(NodeKind::Scalar, tag, chars, text.size(), start, end);
}

const Node* Tree::collection(NodeKind kind, std::span<const Node* const> children,
                             std::string_view tag, std::uint32_t start, std::uint32_t end) {
  void* data = nullptr;
  if (!children.empty()) {
    data = allocate(children.size() * sizeof(const Node*));
    std::memcpy(data, children.data(), children.size() * sizeof(const Node*));
  }
  // A mapping's keys and values in turn are exactly its entries.
  static_assert(sizeof(MappingEntry) == 2 * sizeof(const Node*));
  // Six pointers make three entries; a mapping's `children` must be even in number, or the last
  // key would be dropped.
  const std::size_t size = kind == NodeKind::Mapping ? children.size() / 2 : children.size();
  return place(kind, tag, data, size, start, end);
}

NodePtr Tree::hold(std::shared_ptr<Tree> tree, const Node* root) { return NodePtr(std::move(tree), root); }

// A node made on its own, holding its text or its children.
struct BuiltNode {
  BuiltNode(NodeKind kind, std::string_view tag)
      : ownTag(coreTag(tag) ? nullptr : std::make_unique<const std::string>(tag)),
        node(kind, ownTag ? ownTag.get() : coreTag(tag), nullptr, 0) {
    node.origin_ = this;
    node.built_ = true;
  }
  BuiltNode(const BuiltNode&) = delete;
  BuiltNode& operator=(const BuiltNode&) = delete;
  // Children whose last holder this is are emptied here first, so that a deep tree is released
  // in a loop rather than by recursion. The nodes waiting their turn are linked through
  // `nextReleased`: a destructor must not allocate, or a release under memory pressure would end
  // the process.
  ~BuiltNode() {
    NodePtr pending;
    const auto take = [&pending](std::vector<NodePtr>& nodes) noexcept {
      for (NodePtr& child : nodes) {
        // A child held elsewhere just loses one reference in clear(). A composed child is left out
        // because its origin_ is no BuiltNode.
        if (child.use_count() == 1 && child->built_) {
          builtOf(*child).nextReleased = std::move(pending);
          pending = std::move(child);
        }
      }
      nodes.clear();
    };
    take(children);
    while (pending) {
      NodePtr next = std::move(pending);
      BuiltNode& b = builtOf(*next);
      // The link is detached before `next` dies, and its children are taken too, so its own
      // destructor finds nothing to descend into.
      pending = std::move(b.nextReleased);
      take(b.children);
    }
  }

  static BuiltNode& builtOf(const Node& n) noexcept {
    return *const_cast<BuiltNode*>(static_cast<const BuiltNode*>(n.origin_));
  }

  // Must be declared before `node`, whose initializer reads it.
  std::unique_ptr<const std::string> ownTag;
  Node node;
  std::string text;
  std::vector<NodePtr> children;
  std::vector<const Node*> items;
  std::vector<MappingEntry> entries;
  NodePtr nextReleased;

  static NodePtr hold(std::shared_ptr<BuiltNode> b) {
    const Node* n = &b->node;
    return NodePtr(std::move(b), n);
  }
};

}  // namespace detail

std::optional<SourceRange> Node::range() const {
  if (built_) return std::nullopt;
  const auto& lines = *static_cast<const DocumentLines*>(origin_);
  const auto at = [&](std::int64_t offset) {
    const auto [line, column] = lines.lineAndColumn(offset);
    return Position{offset, line, column};
  };
  return SourceRange{at(start_), at(end_), lines};
}

NodePtr Node::scalar(std::string text, std::string_view tag) {
  auto b = std::make_shared<detail::BuiltNode>(NodeKind::Scalar, tag);
  b->text = std::move(text);
  // Taken only once the text is in its final place: a short string's characters may lie inside the
  // string object, so moving it would change the address.
  b->node.data_ = b->text.data();
  b->node.size_ = detail::checkedSize(b->text.size());
  return detail::BuiltNode::hold(std::move(b));
}

NodePtr Node::sequence(std::vector<NodePtr> items, std::string_view tag) {
  auto b = std::make_shared<detail::BuiltNode>(NodeKind::Sequence, tag);
  b->items.reserve(items.size());
  for (const NodePtr& item : items) b->items.push_back(item.get());
  b->children = std::move(items);
  b->node.data_ = b->items.data();
  b->node.size_ = detail::checkedSize(b->items.size());
  return detail::BuiltNode::hold(std::move(b));
}

NodePtr Node::mapping(std::vector<Entry> entries, std::string_view tag) {
  auto b = std::make_shared<detail::BuiltNode>(NodeKind::Mapping, tag);
  b->entries.reserve(entries.size());
  b->children.reserve(2 * entries.size());
  for (auto& [key, value] : entries) {
    // The raw pointers are read before the moves below, which leave key and value null.
    b->entries.emplace_back(key.get(), value.get());
    b->children.push_back(std::move(key));
    b->children.push_back(std::move(value));
  }
  b->node.data_ = b->entries.data();
  b->node.size_ = detail::checkedSize(b->entries.size());
  return detail::BuiltNode::hold(std::move(b));
}

bool sameContent(const Node& a, const Node& b) {
  if (&a == &b) return true;
  // Tags are compared as text, not by address, so nodes of different trees can match; "5" tagged
  // int differs from "5" tagged str.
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
      // Entries are compared by position, so {a: 1, b: 2} and {b: 2, a: 1} are not the same
      // content.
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
