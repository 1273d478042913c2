#pragma once
// The buffered UTF-8 encoder text generators write through. Malformed UTF-16 never fails: a low
// surrogate without a high one before it, a high surrogate not followed by a low one and a high
// surrogate still pending at `flush` each become "?". A high surrogate at the end of one
// `append` may be completed by a low surrogate at the start of the next, and a UTF-8 character
// cut at the end of one UTF-8 `append` by the rest of it at the start of the next: UTF-8 text
// handed over in pieces comes out as it would whole, wherever the pieces are cut (writers that
// stream, libyaml's emitter for one, cut at any byte). Anything else written in between, or
// `flush`, ends the cut character as the text would end there. Bytes reach the stream
// in 8192-byte chunks (handed over when the buffer is full and another byte arrives) and the
// rest at `flush`. One sink per document, confined to one thread; the stream stays the caller's.
//
//   Utf8ByteSink sink(out);
//   sink.append(u"h\u00e9llo");   // 68 C3 A9 6C 6C 6F
//   sink.flush();
#include <array>
#include <cstdint>
#include <string_view>

#include "text/byte_output.h"
#include "text/char_sink.h"

namespace zareva::text {

class Utf8ByteSink final : public CharSink {
 public:
  static constexpr std::int32_t kBufferSize = 8192;

  explicit Utf8ByteSink(ByteOutput& out) : out_(out) {}
  Utf8ByteSink(const Utf8ByteSink&) = delete;
  Utf8ByteSink& operator=(const Utf8ByteSink&) = delete;

  void append(char16_t unit) override {
    if (unit < fastLimit_) {
      putByte(static_cast<unsigned char>(unit));
    } else {
      appendOther(unit);
    }
  }
  void append(std::u16string_view text) override;
  // UTF-8 text; a surrogate encoded on its own counts as that code unit, any other malformed
  // byte as U+FFFD.
  void append(std::string_view utf8) override;
  void append(const char* utf8) { append(std::string_view(utf8)); }
  // The low 8 bits of `c` as one byte, untested and regardless of a pending surrogate (a cut
  // UTF-8 character ends first).
  void appendAscii(char c) {
    if (heldSize_ != 0) settleHeld();
    putByte(static_cast<unsigned char>(c));
  }
  // Settles a cut character and a pending high surrogate and hands every buffered byte to the
  // stream, then flushes it.
  void flush();

 private:
  void putByte(unsigned char b) {
    if (position_ == kBufferSize) flushBuffer();
    buffer_[static_cast<std::size_t>(position_++)] = static_cast<char>(b);
  }
  void flushBuffer();
  void appendOther(char16_t c);
  void decode(std::string_view s);
  std::size_t decodeOne(std::string_view s, std::size_t i);
  std::size_t completeHeld(std::string_view s);
  // Keeps the start of a cut character (at most three bytes) for the next append.
  void hold(std::string_view start);
  void settleHeld();
  std::size_t appendWide(std::u16string_view s, std::size_t i);
  void completePair(char16_t c);
  void putCodePoint(char32_t cp);
  void putBytes(const char* data, std::size_t size);
  void setPending(char16_t high) {
    pendingHigh_ = high;
    updateFastLimit();
  }
  void updateFastLimit() { fastLimit_ = pendingHigh_ == 0 && heldSize_ == 0 ? 128 : 0; }

  ByteOutput& out_;
  std::array<char, kBufferSize> buffer_;
  std::int32_t position_ = 0;
  char16_t pendingHigh_ = 0;
  // The start of a UTF-8 character cut at the end of the last append, which the next may complete.
  std::array<char, 3> held_{};
  std::uint8_t heldSize_ = 0;
  // Below it a unit is one byte; 0 while a high surrogate or a cut character waits, so that
  // every unit is checked.
  char16_t fastLimit_ = 128;
};

}  // namespace zareva::text
