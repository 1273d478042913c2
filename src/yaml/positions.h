#pragma once
// Turning libyaml's marks into our positions. libyaml counts characters and breaks lines at CR,
// NEL, LS and PS as well; we count UTF-16 code units and break lines at LF only (CRLF being one
// break ending in its LF). Both are recomputed from the mark's character index.
#include <cstddef>
#include <string_view>

#include "yaml/node.h"

namespace zareva::yaml {

// The text split at every line feed; a CR before the LF stays on its line.
DocumentLines splitLines(std::string_view text);

// Walks the text forwards from one character index to the next. Marks arrive almost always in
// increasing order, so each character is decoded about once; a step backwards restarts from the
// current line's start or from the top of the text. The text must be valid UTF-8 up to the
// indexes asked for (libyaml has checked it by then).
class PositionCursor {
 public:
  explicit PositionCursor(std::string_view text) : text_(text) {}

  Position at(std::size_t charIndex);

  // The position of a byte offset (reader errors report one); does not move the cursor.
  static Position ofByteOffset(std::string_view text, std::size_t byteOffset);

 private:
  void rewind(std::size_t charIndex);

  std::string_view text_;
  std::size_t chars_ = 0;  // characters before `byte_`
  std::size_t byte_ = 0;
  std::int64_t units_ = 0;  // UTF-16 code units before `byte_`
  std::int64_t line_ = 0;
  // Where the current line starts, in each of the three counts.
  std::size_t lineChars_ = 0;
  std::size_t lineByte_ = 0;
  std::int64_t lineUnits_ = 0;
};

}  // namespace zareva::yaml
