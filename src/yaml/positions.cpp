#include "yaml/positions.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zareva::yaml {

DocumentLines splitLines(std::string_view text) {
  auto lines = std::make_shared<std::vector<std::string>>();
  const char* p = text.data();
  const char* end = p + text.size();
  for (;;) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    const char* q = static_cast<const char*>(lf);
    lines->emplace_back(p, q);
    p = q + 1;
  }
  lines->emplace_back(p, end);
  return lines;
}

void PositionCursor::rewind(std::size_t charIndex) {
  if (charIndex >= lineChars_) {
    chars_ = lineChars_;
    byte_ = lineByte_;
    units_ = lineUnits_;
    return;
  }
  chars_ = byte_ = lineChars_ = lineByte_ = 0;
  units_ = line_ = lineUnits_ = 0;
}

Position PositionCursor::at(std::size_t charIndex) {
  if (charIndex < chars_) rewind(charIndex);
  const auto* s = reinterpret_cast<const unsigned char*>(text_.data());
  const std::size_t size = text_.size();
  std::size_t chars = chars_, byte = byte_;
  std::int64_t units = units_;
  while (chars < charIndex && byte < size) {
    const unsigned char b = s[byte];
    if (b < 0x80) {
      ++byte;
      ++units;
      if (b == '\n') {
        ++line_;
        lineChars_ = chars + 1;
        lineByte_ = byte;
        lineUnits_ = units;
      }
    } else {
      // A lead byte; the sequence is valid, so its length follows from it alone.
      const std::size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      byte += len;
      units += len == 4 ? 2 : 1;
    }
    ++chars;
  }
  chars_ = chars;
  byte_ = byte < size ? byte : size;
  units_ = units;
  return Position{units_, line_, units_ - lineUnits_};
}

Position PositionCursor::ofByteOffset(std::string_view text, std::size_t byteOffset) {
  Position pos;
  std::int64_t lineStart = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t stop = byteOffset < text.size() ? byteOffset : text.size();
  for (std::size_t i = 0; i < stop; ++i) {
    const unsigned char b = s[i];
    if ((b & 0xC0) == 0x80) continue;  // continuation byte: counted with its lead
    pos.offset += b >= 0xF0 ? 2 : 1;
    if (b == '\n') {
      ++pos.line;
      lineStart = pos.offset;
    }
  }
  pos.column = pos.offset - lineStart;
  return pos;
}

}  // namespace zareva::yaml
