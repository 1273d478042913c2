/*
 * Derives two views of a document's text on request: its lines as strings, for quoting, and the
 * UTF-16 offset where each line starts, for placing an offset. Both break at line feeds alone, so
 * their line numbers agree.
 */
#include "yaml/document_lines.h"

#include <algorithm>
#include <cstring>

#include "runtime/utf16.h"

namespace zareva::yaml {

// The new document starts with one reference, which this handle takes over.
DocumentLines DocumentLines::of(std::string_view text) { return DocumentLines(new Document(text)); }

const DocumentLines::Lines& DocumentLines::operator*() const {
  return doc_->lines.get([this] {
    Lines lines;
    const char* p = doc_->text.data();
    const char* end = p + doc_->text.size();
    for (;;) {
      const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
      if (lf == nullptr) break;
      const char* q = static_cast<const char*>(lf);
      lines.emplace_back(p, q);
      p = q + 1;
    }
    lines.emplace_back(p, end);
    return lines;
  });
}

std::pair<std::int32_t, std::int32_t> DocumentLines::lineAndColumn(std::int64_t offset) const {
  const auto& starts = doc_->lineStarts.get([this] {
    std::vector<std::int64_t> out{0};
    const std::string_view text = doc_->text;
    std::int64_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
      if (text[i] == '\n') {
        ++i;
        out.push_back(++units);
        continue;
      }
      units += runtime::utf16Units(runtime::decodeUtf8(text, i));
    }
    return out;
  });
  const auto line = std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin() - 1;
  // The composer refused documents whose lines or columns exceed a position's.
  return {static_cast<std::int32_t>(line),
          static_cast<std::int32_t>(offset - starts[static_cast<std::size_t>(line)])};
}

}  // namespace zareva::yaml
