#include "yaml/document_lines.h"

#include <cstring>

namespace zareva::yaml {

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

}  // namespace zareva::yaml
