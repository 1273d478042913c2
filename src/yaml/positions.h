#pragma once
// Turning libyaml's marks into our positions. libyaml counts characters and breaks lines at CR,
// NEL, LS and PS as well; we count UTF-16 code units and break lines at LF only (CRLF being one
// break ending in its LF). Where the text has no other breaks than ours, the mark's line and
// column are ours once the characters beyond the Basic Multilingual Plane are counted twice;
// else both are recomputed from the mark's character index.
#include <cstddef>
#include <string_view>
#include <vector>

#include <yaml.h>

#include "yaml/node.h"

namespace zareva::yaml {

// Where libyaml's breaks are not ours, walks the text forwards from one character index to the
// next. Marks arrive almost always in increasing order, so each character is decoded about once;
// a step backwards restarts from the current line's start or from the top of the text. The text
// must be valid UTF-8 up to the marks asked for (libyaml has checked it by then). Throws
// YamlError when a line or column does not fit a position.
class PositionCursor {
 public:
  explicit PositionCursor(std::string_view text);

  Position at(const yaml_mark_t& mark);

  // The position of a byte offset (reader errors report one); does not move the cursor.
  static Position ofByteOffset(std::string_view text, std::size_t byteOffset);
  // Whether every character of the text is one byte, so that a mark's index is a byte offset.
  bool charsAreBytes() const { return charsAreBytes_; }

 private:
  Position walk(std::size_t charIndex);
  void rewind(std::size_t charIndex);
  // How many characters beyond the plane come before `charIndex`; `hint` starts the search.
  std::size_t astralBefore(std::size_t charIndex, std::size_t& hint) const;

  bool marksAgree_ = true;  // libyaml breaks lines where we do
  bool charsAreBytes_ = false;
  std::vector<std::size_t> astral_;  // character indexes of characters beyond the plane
  std::size_t astralHint_ = 0, lineAstralHint_ = 0;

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
