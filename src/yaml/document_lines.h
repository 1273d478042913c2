#pragma once
// The text of a composed document, held once and shared by the source ranges of all its nodes,
// and split into lines only when asked (an error message quotes one; most documents never need
// any). The handle works like a shared pointer to the lines: copies share, the last one releases
// the text; copying and reading are safe from any thread.
//
//   DocumentLines lines = DocumentLines::of("a: 1\nb: 2\n");
//   if (lines) std::string second = (*lines)[1];   // "b: 2"
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/lazy.h"

namespace zareva::yaml {

class DocumentLines {
 public:
  using Lines = std::vector<std::string>;

  DocumentLines() = default;
  // Copies the text.
  static DocumentLines of(std::string_view text);

  DocumentLines(const DocumentLines& other) noexcept : doc_(other.doc_) {
    if (doc_) doc_->refs.fetch_add(1, std::memory_order_relaxed);
  }
  DocumentLines(DocumentLines&& other) noexcept : doc_(std::exchange(other.doc_, nullptr)) {}
  DocumentLines& operator=(DocumentLines other) noexcept {
    std::swap(doc_, other.doc_);
    return *this;
  }
  ~DocumentLines() { release(doc_); }

  explicit operator bool() const { return doc_ != nullptr; }
  // The document's text.
  std::string_view text() const { return doc_ ? std::string_view(doc_->text) : std::string_view(); }
  // The text split at every line feed; a CR before the LF stays on its line.
  const Lines& operator*() const;
  const Lines* operator->() const { return &**this; }
  // The line and column of an offset in UTF-16 code units, as a Position holds them.
  std::pair<std::int32_t, std::int32_t> lineAndColumn(std::int64_t offset) const;
  // The same document.
  friend bool operator==(const DocumentLines& a, const DocumentLines& b) { return a.doc_ == b.doc_; }

 private:
  struct Document {
    explicit Document(std::string_view t) : text(t) {}
    std::atomic<std::size_t> refs{1};
    const std::string text;
    runtime::Lazy<Lines> lines;
    runtime::Lazy<std::vector<std::int64_t>> lineStarts;  // in UTF-16 code units
  };

  explicit DocumentLines(Document* doc) : doc_(doc) {}
  static void release(Document* doc) {
    if (doc && doc->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete doc;
  }

  Document* doc_ = nullptr;
};

}  // namespace zareva::yaml
