/*
 * Converts libyaml marks and byte offsets to positions in UTF-16 code units. The constructor scans
 * the text once and settles which of two ways at() takes: adjusting the mark by the number of
 * astral characters before it, or walking the text with a cursor that remembers where it stopped
 * and where its line began. Both ways, and the cursor-free count from a byte offset, end in the
 * same range check.
 */
#include "yaml/positions.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/utf16.h"
#include "yaml/compose.h"

namespace zareva::yaml {

namespace {

// Texts of more than 2^31 bytes can hold lines and columns beyond what a position holds.
Position checked(std::int64_t offset, std::int64_t line, std::int64_t column) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (line > kMax || column > kMax)
    throw YamlError(YamlErrorKind::Composer,
                    "found a document with more than " + std::to_string(kMax) +
                        " lines or columns in a line",
                    std::nullopt);
  return Position{offset, static_cast<std::int32_t>(line), static_cast<std::int32_t>(column)};
}

}  // namespace

PositionCursor::PositionCursor(std::string_view text) : text_(text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Eight at a time while they are ASCII and no CR.
    if (text.size() - i >= 8) {
      std::uint64_t w;
      std::memcpy(&w, s + i, 8);
      // XOR turns a CR byte into zero, and subtracting 1 from a zero byte sets its top bit. ORed
      // with w, whose top bits mark non-ASCII bytes, one mask test covers both cases.
      const std::uint64_t cr = w ^ 0x0D0D0D0D0D0D0D0Dull;
      const std::uint64_t hasCr = (cr - 0x0101010101010101ull) & ~cr;
      if (((w | hasCr) & 0x8080808080808080ull) == 0) {
        i += 8;
        chars += 8;
        continue;
      }
    }
    const char32_t c = runtime::decodeUtf8(text, i);
    // decodeUtf8 has moved i past the CR, so s[i] is the following byte. A CR before LF is no
    // obstacle, since both ways of counting end that line at the LF.
    const bool loneCr = c == '\r' && (i == text.size() || s[i] != '\n');
    if (loneCr || c == 0x85 || c == 0x2028 || c == 0x2029) {
      marksAgree_ = false;
      astral_.clear();
      return;
    }
    // Indexes are pushed in increasing order, which the search in astralBefore relies on.
    if (c > 0xFFFF) astral_.push_back(chars);
    ++chars;
  }
  charsAreBytes_ = chars == text.size();
}

// Steps the hint either way until it equals the number of entries below charIndex, so nearby
// queries cost little. With entries 2 and 5, charIndex 5 gives 1.
std::size_t PositionCursor::astralBefore(std::size_t charIndex, std::size_t& hint) const {
  while (hint < astral_.size() && astral_[hint] < charIndex) ++hint;
  while (hint > 0 && astral_[hint - 1] >= charIndex) --hint;
  return hint;
}

Position PositionCursor::at(const yaml_mark_t& mark) {
  if (!marksAgree_) return walk(mark.index);
  const std::size_t before = astralBefore(mark.index, astralHint_);
  // index minus column is the index of the line's first character. For index 7, column 3 and
  // astral characters at 1 and 5, before is 2 and lineBefore is 1, giving offset 9 and column 4.
  const std::size_t lineBefore = astralBefore(mark.index - mark.column, lineAstralHint_);
  return checked(static_cast<std::int64_t>(mark.index + before),
                 static_cast<std::int64_t>(mark.line),
                 static_cast<std::int64_t>(mark.column + (before - lineBefore)));
}

void PositionCursor::rewind(std::size_t charIndex) {
  // The target is still on the current line, so line_ stays valid and only the three counts go
  // back to the line's start.
  if (charIndex >= lineChars_) {
    chars_ = lineChars_;
    byte_ = lineByte_;
    units_ = lineUnits_;
    return;
  }
  chars_ = byte_ = lineChars_ = lineByte_ = 0;
  units_ = line_ = lineUnits_ = 0;
}

Position PositionCursor::walk(std::size_t charIndex) {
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
  // A sequence cut off by the end of the text would carry byte past it.
  byte_ = byte < size ? byte : size;
  units_ = units;
  return checked(units_, line_, units_ - lineUnits_);
}

Position PositionCursor::ofByteOffset(std::string_view text, std::size_t byteOffset) {
  std::int64_t offset = 0, line = 0, lineStart = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t stop = byteOffset < text.size() ? byteOffset : text.size();
  for (std::size_t i = 0; i < stop; ++i) {
    const unsigned char b = s[i];
    if ((b & 0xC0) == 0x80) continue;  // continuation byte: counted with its lead
    // A lead from 0xF0 on stands for a surrogate pair. An offset that falls inside a character
    // counts that character whole, because its lead has been passed.
    offset += b >= 0xF0 ? 2 : 1;
    if (b == '\n') {
      ++line;
      lineStart = offset;
    }
  }
  return checked(offset, line, offset - lineStart);
}

}  // namespace zareva::yaml
