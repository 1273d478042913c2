#include "text/utf8_byte_sink.h"

#include <algorithm>
#include <cstring>

#include "runtime/utf16.h"

namespace zareva::text {

namespace {
bool isHigh(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
char32_t combine(char32_t high, char32_t low) { return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00); }

// How many bytes at the end of `s` start a character that more bytes could still complete: a
// lead byte followed only by continuation bytes, fewer than its sequence needs. Taking a lead
// byte for longer than the decoder does only holds it back a little longer.
std::size_t cutTail(std::string_view s) {
  if (s.empty() || static_cast<unsigned char>(s.back()) < 0x80) return 0;
  for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n) {
    const auto b = static_cast<unsigned char>(s[s.size() - n]);
    if ((b & 0xC0) == 0x80) continue;
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > n ? n : 0;
  }
  return 0;
}

}  // namespace

void Utf8ByteSink::appendOther(char16_t c) {
  if (heldSize_ != 0) settleHeld();
  if (pendingHigh_ != 0) {
    completePair(c);
  } else if (isHigh(c)) {
    setPending(c);
  } else if (isLow(c)) {
    putByte('?');
  } else {
    putCodePoint(c);
  }
}

void Utf8ByteSink::completePair(char16_t c) {
  const char16_t high = pendingHigh_;
  setPending(0);
  if (isLow(c)) {
    putCodePoint(combine(high, c));
    return;
  }
  putByte('?');
  append(c);
}

void Utf8ByteSink::append(std::u16string_view s) {
  if (heldSize_ != 0) settleHeld();
  std::size_t i = 0;
  for (; pendingHigh_ != 0 && i < s.size(); ++i) append(s[i]);
  while (i < s.size()) {
    const char16_t c = s[i];
    if (c < 0x80) {
      putByte(static_cast<unsigned char>(c));
      ++i;
    } else {
      i = appendWide(s, i);
    }
  }
}

std::size_t Utf8ByteSink::appendWide(std::u16string_view s, std::size_t i) {
  const char16_t c = s[i];
  if (!isHigh(c) && !isLow(c)) {
    putCodePoint(c);
  } else if (isLow(c)) {
    putByte('?');
  } else if (i + 1 == s.size()) {
    setPending(c);
  } else if (isLow(s[i + 1])) {
    putCodePoint(combine(c, s[i + 1]));
    return i + 2;
  } else {
    putByte('?');
  }
  return i + 1;
}

void Utf8ByteSink::append(std::string_view s) {
  if (heldSize_ != 0) s.remove_prefix(completeHeld(s));
  const std::size_t cut = cutTail(s);
  decode(s.substr(0, s.size() - cut));
  if (cut != 0) hold(s.substr(s.size() - cut));
}

void Utf8ByteSink::hold(std::string_view start) {
  std::memcpy(held_.data(), start.data(), start.size());
  heldSize_ = static_cast<std::uint8_t>(start.size());
  updateFastLimit();
}

void Utf8ByteSink::decode(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (pendingHigh_ == 0) {
      std::size_t run = i;
      while (run < s.size() && static_cast<unsigned char>(s[run]) < 0x80) ++run;
      putBytes(s.data() + i, run - i);
      i = run;
      if (i == s.size()) break;
    }
    i = decodeOne(s, i);
  }
}

// One character at `i`, as the decoder of a whole text takes it; returns where the next starts.
std::size_t Utf8ByteSink::decodeOne(std::string_view s, std::size_t i) {
  if (const char16_t unit = runtime::encodedSurrogate(s, i); unit != 0) {
    append(unit);
    return i + 3;
  }
  const std::size_t start = i;
  const char32_t cp = runtime::decodeUtf8(s, i);
  if (cp > 0xFFFF) {
    append(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    append(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
  } else if (pendingHigh_ == 0 && cp >= 0x80 && cp != runtime::kReplacementChar) {
    // Already the bytes putCodePoint would write.
    putBytes(s.data() + start, i - start);
  } else {
    append(static_cast<char16_t>(cp));
  }
  return i;
}

// The held bytes with the start of `s` decoded as one text would be, or held again while `s` is
// too short to tell; returns how many bytes of `s` that took.
std::size_t Utf8ByteSink::completeHeld(std::string_view s) {
  const std::size_t held = heldSize_;
  std::array<char, 7> joined;
  std::memcpy(joined.data(), held_.data(), held);
  // The decoder looks at most four bytes ahead of a character's first byte.
  const std::size_t taken = std::min<std::size_t>(s.size(), 4);
  std::memcpy(joined.data() + held, s.data(), taken);
  const std::string_view text(joined.data(), held + taken);
  heldSize_ = 0;
  updateFastLimit();
  if (cutTail(text) == text.size()) {
    hold(text);
    return s.size();
  }
  std::size_t i = 0;
  while (i < held) i = decodeOne(text, i);
  return i - held;
}

void Utf8ByteSink::settleHeld() {
  std::array<char, 3> held = held_;
  const std::size_t size = heldSize_;
  heldSize_ = 0;
  updateFastLimit();
  decode(std::string_view(held.data(), size));
}

void Utf8ByteSink::putCodePoint(char32_t cp) {
  if (cp < 0x80) {
    putByte(static_cast<unsigned char>(cp));
  } else if (cp < 0x800) {
    putByte(static_cast<unsigned char>(0xC0 | (cp >> 6)));
    putByte(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    putByte(static_cast<unsigned char>(0xE0 | (cp >> 12)));
    putByte(static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F)));
    putByte(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
  } else {
    putByte(static_cast<unsigned char>(0xF0 | (cp >> 18)));
    putByte(static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F)));
    putByte(static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F)));
    putByte(static_cast<unsigned char>(0x80 | (cp & 0x3F)));
  }
}

void Utf8ByteSink::putBytes(const char* data, std::size_t size) {
  while (size > 0) {
    if (position_ == kBufferSize) flushBuffer();
    const std::size_t room = static_cast<std::size_t>(kBufferSize - position_);
    const std::size_t n = std::min(room, size);
    std::memcpy(buffer_.data() + position_, data, n);
    position_ += static_cast<std::int32_t>(n);
    data += n;
    size -= n;
  }
}

void Utf8ByteSink::flushBuffer() {
  if (position_ == 0) return;
  out_.write(buffer_.data(), static_cast<std::size_t>(position_));
  position_ = 0;
}

void Utf8ByteSink::flush() {
  if (heldSize_ != 0) settleHeld();
  if (pendingHigh_ != 0) {
    setPending(0);
    putByte('?');
  }
  flushBuffer();
  out_.flush();
}

}  // namespace zareva::text
