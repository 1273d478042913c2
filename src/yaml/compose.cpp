#include "yaml/compose.h"

#include <yaml.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/utf16.h"
#include "yaml/positions.h"
#include "yaml/resolve.h"

namespace zareva::yaml {
namespace {

std::string describe(const Position& p) {
  return " at line " + std::to_string(p.line + 1) + ", column " + std::to_string(p.column + 1);
}

std::string_view view(const yaml_char_t* s) { return reinterpret_cast<const char*>(s); }

struct Event {
  yaml_event_t e{};
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { yaml_event_delete(&e); }
};

// A mapping or sequence between its start and end events.
struct Frame {
  bool mapping = false;
  std::string explicitTag;  // empty for the core map and seq tags
  std::string anchor;
  std::uint64_t id = 0;
  std::uint32_t start = 0;
  std::size_t firstChild = 0;  // where its children start on the shared child stack
  std::uint64_t expanded = 1;  // nodes of the subtree, aliases expanded
  std::size_t height = 1;      // levels of collections in the subtree, itself included
  std::uint64_t text = 0;      // characters of its scalars, aliases expanded
};

// What a node brings into its parent, aliases followed.
struct Size {
  std::uint64_t expanded = 1;
  std::size_t height = 0;  // 0 for scalars
  std::uint64_t text = 0;
};

struct Anchored {
  const Node* node = nullptr;
  std::uint64_t openFrame = 0;  // the id of the collection still being read, else 0
  Size size;
};

// A line of a schema document is mostly a key and a value: two nodes, an entry and some text.
std::size_t expectedTreeBytes(std::string_view text) {
  return 96 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') + 1);
}

class Composer {
 public:
  explicit Composer(std::string_view text)
      : text_(text),
        cursor_(text),
        tree_(std::make_shared<detail::Tree>(DocumentLines::of(text), expectedTreeBytes(text))) {
    if (!yaml_parser_initialize(&parser_)) throw std::bad_alloc();
    // Fixed, so that marks count the characters of this very text (no BOM skipped unseen, no
    // UTF-16 guessed).
    yaml_parser_set_encoding(&parser_, YAML_UTF8_ENCODING);
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()),
                                 text.size());
  }
  Composer(const Composer&) = delete;
  Composer& operator=(const Composer&) = delete;
  ~Composer() { yaml_parser_delete(&parser_); }

  NodePtr run();

 private:
  Position at(const yaml_mark_t& mark) { return cursor_.at(mark); }
  // Fits: longer documents are refused.
  std::uint32_t offsetAt(const yaml_mark_t& mark) {
    return static_cast<std::uint32_t>(at(mark).offset);
  }
  const DocumentLines& lines() const { return tree_->lines(); }
  [[noreturn]] void composerError(const std::string& problem, const yaml_mark_t& mark) {
    throw YamlError(YamlErrorKind::Composer, problem + describe(at(mark)), std::nullopt);
  }
  [[noreturn]] void libraryError();

  void documentStart(const yaml_event_t& e);
  void scalar(const yaml_event_t& e);
  void alias(const yaml_event_t& e);
  void collectionStart(const yaml_event_t& e, bool mapping);
  void collectionEnd(const yaml_event_t& e);
  void add(const Node* node, Size size);
  std::optional<std::string_view> inDocument(std::string_view value, const yaml_mark_t& start) const;

  std::string_view text_;
  PositionCursor cursor_;
  std::shared_ptr<detail::Tree> tree_;
  yaml_parser_t parser_{};
  std::vector<Frame> stack_;
  // The children of all open collections, innermost last: each collection then takes its items
  // or entries at their exact number.
  std::vector<const Node*> children_;
  std::unordered_map<std::string, Anchored> anchors_;
  std::uint64_t nextFrameId_ = 1;
  std::size_t documents_ = 0;
  std::size_t collectionAliases_ = 0;
  std::uint64_t aliasedNodes_ = 0;
  std::uint64_t aliasedText_ = 0;
  std::uint64_t textBudget_ = 0;  // once the minimum is passed
  const Node* root_ = nullptr;
};

NodePtr Composer::run() {
  for (;;) {
    Event ev;
    if (!yaml_parser_parse(&parser_, &ev.e)) libraryError();
    const yaml_event_t& e = ev.e;
    switch (e.type) {
      case YAML_DOCUMENT_START_EVENT: documentStart(e); break;
      case YAML_SCALAR_EVENT: scalar(e); break;
      case YAML_ALIAS_EVENT: alias(e); break;
      case YAML_SEQUENCE_START_EVENT: collectionStart(e, false); break;
      case YAML_MAPPING_START_EVENT: collectionStart(e, true); break;
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: collectionEnd(e); break;
      case YAML_STREAM_END_EVENT:
        // An empty stream reads as null, placed over the whole (blank or comment-only) text.
        if (!root_) root_ = tree_->scalar("", false, tags::kNull, 0, offsetAt(e.end_mark));
        return detail::Tree::hold(std::move(tree_), root_);
      default: break;  // stream start, document end
    }
  }
}

void Composer::libraryError() {
  const auto& p = parser_;
  const std::string problem = p.problem ? p.problem : "unknown error";
  switch (p.error) {
    case YAML_SCANNER_ERROR:
    case YAML_PARSER_ERROR: {
      std::string message;
      if (p.context) message = std::string(p.context) + describe(at(p.context_mark)) + ": ";
      const Position where = at(p.problem_mark);
      message += problem + describe(where);
      const auto kind = p.error == YAML_SCANNER_ERROR ? YamlErrorKind::Scanner : YamlErrorKind::Parser;
      throw YamlError(kind, std::move(message), SourceRange{where, std::nullopt, lines()});
    }
    case YAML_MEMORY_ERROR:
      // Exhausted memory is no fault of the document: it fails the call, not the parse.
      throw std::bad_alloc();
    case YAML_READER_ERROR:
      throw YamlError(YamlErrorKind::Other,
                      problem + describe(PositionCursor::ofByteOffset(text_, p.problem_offset)),
                      std::nullopt);
    default:
      throw YamlError(YamlErrorKind::Other, problem, std::nullopt);
  }
}

void Composer::documentStart(const yaml_event_t& e) {
  if (++documents_ > 1)
    composerError("expected a single document in the stream but found another document",
                  e.start_mark);
  anchors_.clear();
  collectionAliases_ = 0;
  aliasedNodes_ = 0;
  aliasedText_ = 0;
}

void Composer::scalar(const yaml_event_t& e) {
  const auto& s = e.data.scalar;
  const std::string_view value(reinterpret_cast<const char*>(s.value), s.length);
  std::string_view tag;
  if (s.tag == nullptr)
    tag = s.style == YAML_PLAIN_SCALAR_STYLE ? resolvePlainScalar(value) : tags::kStr;
  else if (view(s.tag) == "!")
    tag = tags::kStr;
  else
    tag = view(s.tag);
  const std::uint32_t start = offsetAt(e.start_mark);
  const std::optional<std::string_view> kept = inDocument(value, e.start_mark);
  const Node* node =
      tree_->scalar(kept.value_or(value), kept.has_value(), tag, start, offsetAt(e.end_mark));
  // In characters; the document's own characters are bytes when all of its are.
  const Size size{1, 0, kept ? value.size() : runtime::utf16Length(value)};
  // A later definition replaces an earlier one for the aliases that follow it.
  if (s.anchor) anchors_.insert_or_assign(std::string(view(s.anchor)), Anchored{node, 0, size});
  add(node, size);
}

// Most scalars are the very characters of the document (plain, or just inside their quotes):
// those are kept as views into the tree's copy of the text instead of copies of their own.
std::optional<std::string_view> Composer::inDocument(std::string_view value,
                                                     const yaml_mark_t& start) const {
  if (value.empty() || !cursor_.charsAreBytes()) return std::nullopt;
  const std::string_view document = tree_->lines().text();
  for (const std::size_t at : {start.index, start.index + 1})
    if (at + value.size() <= document.size() && document.compare(at, value.size(), value) == 0)
      return document.substr(at, value.size());
  return std::nullopt;
}

void Composer::alias(const yaml_event_t& e) {
  const std::string_view name = view(e.data.alias.anchor);
  const auto it = anchors_.find(std::string(name));
  if (it == anchors_.end()) composerError("found undefined alias '" + std::string(name) + "'", e.start_mark);
  const Anchored& target = it->second;
  if (target.openFrame != 0)
    composerError("found recursive alias '" + std::string(name) + "'", e.start_mark);
  if (!target.node->isScalar()) {
    // Followed, the alias must not make the tree deeper than the nesting allowed.
    if (stack_.size() + target.size.height > kMaxNestingDepth)
      composerError("found nesting deeper than " + std::to_string(kMaxNestingDepth) + " levels",
                    e.start_mark);
    if (++collectionAliases_ > kMaxCollectionAliases)
      composerError("found more than " + std::to_string(kMaxCollectionAliases) +
                        " aliases to collections",
                    e.start_mark);
    aliasedNodes_ += target.size.expanded;
    if (aliasedNodes_ > kMaxAliasedNodes)
      composerError("found aliases that expand to more than " + std::to_string(kMaxAliasedNodes) +
                        " nodes",
                    e.start_mark);
  }
  aliasedText_ += target.size.text;
  if (aliasedText_ > kMinAliasedTextBudget) {
    // Only a document past the minimum is measured.
    if (textBudget_ == 0) textBudget_ = aliasedTextBudget(runtime::utf16Length(text_));
    if (aliasedText_ > textBudget_)
      composerError("found aliases that expand to more than " + std::to_string(textBudget_) +
                        " characters",
                    e.start_mark);
  }
  add(target.node, target.size);
}

void Composer::collectionStart(const yaml_event_t& e, bool mapping) {
  if (stack_.size() >= kMaxNestingDepth)
    composerError("found nesting deeper than " + std::to_string(kMaxNestingDepth) + " levels",
                  e.start_mark);
  const yaml_char_t* tag = mapping ? e.data.mapping_start.tag : e.data.sequence_start.tag;
  const yaml_char_t* anchor = mapping ? e.data.mapping_start.anchor : e.data.sequence_start.anchor;
  Frame& f = stack_.emplace_back();
  f.mapping = mapping;
  if (tag != nullptr && view(tag) != "!") f.explicitTag = view(tag);
  f.id = nextFrameId_++;
  f.start = offsetAt(e.start_mark);
  f.firstChild = children_.size();
  if (anchor) {
    f.anchor = view(anchor);
    anchors_.insert_or_assign(f.anchor, Anchored{nullptr, f.id, Size{}});
  }
}

void Composer::collectionEnd(const yaml_event_t& e) {
  Frame f = std::move(stack_.back());
  stack_.pop_back();
  const std::string_view tag = !f.explicitTag.empty() ? std::string_view(f.explicitTag)
                              : f.mapping               ? tags::kMap
                                                        : tags::kSeq;
  const std::span<const Node* const> children(children_.data() + f.firstChild,
                                              children_.size() - f.firstChild);
  const Node* node = tree_->collection(f.mapping ? NodeKind::Mapping : NodeKind::Sequence,
                                       children, tag, f.start, offsetAt(e.end_mark));
  children_.resize(f.firstChild);
  if (!f.anchor.empty()) {
    auto it = anchors_.find(f.anchor);
    // Unless a definition inside the collection has taken the name over since.
    if (it != anchors_.end() && it->second.openFrame == f.id)
      it->second = Anchored{node, 0, Size{f.expanded, f.height, f.text}};
  }
  add(node, Size{f.expanded, f.height, f.text});
}

void Composer::add(const Node* node, Size size) {
  if (stack_.empty()) {
    root_ = node;
    return;
  }
  Frame& parent = stack_.back();
  parent.expanded += size.expanded;
  parent.text += size.text;
  if (size.height >= parent.height) parent.height = size.height + 1;
  children_.push_back(node);
}

}  // namespace

std::uint64_t aliasedTextBudget(std::size_t length) {
  const std::uint64_t scaled = kAliasedTextPerDocumentCharacter * length;
  return scaled > kMinAliasedTextBudget ? scaled : kMinAliasedTextBudget;
}

NodePtr compose(std::string_view text) {
  if (text.size() > kMaxDocumentBytes)
    throw YamlError(YamlErrorKind::Composer,
                    "found a document of more than " + std::to_string(kMaxDocumentBytes) + " bytes",
                    std::nullopt);
  // libyaml refuses a null input pointer, which an empty view may carry.
  if (text.data() == nullptr) text = "";
  // libyaml would skip the mark but count it as a column, and that column makes the first line
  // look indented against the next one.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return Composer(text).run();
}

}  // namespace zareva::yaml
