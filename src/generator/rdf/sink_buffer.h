#pragma once
// Bytes on their way from an RDF writer to its UTF-8 sink, handed over a block at a time: a
// statement is many short pieces, and the sink costs more per call than per byte. Every piece
// is whole UTF-8 (no code point is cut), so the sink reads the blocks as it would the pieces.
// The writer hands its bytes over at the end of the document and before a failure leaves it.
//
//   SinkBuffer out(sink);
//   out.put("ex:Person");
//   out.put(' ');
//   out.handOver();   // now in the sink, which its owner flushes
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "text/utf8_byte_sink.h"

namespace zareva::generator::rdf {

class SinkBuffer {
 public:
  explicit SinkBuffer(text::Utf8ByteSink& sink) : sink_(sink) {}
  SinkBuffer(const SinkBuffer&) = delete;
  SinkBuffer& operator=(const SinkBuffer&) = delete;

  void put(char c) {
    if (size_ == kCapacity) handOver();
    data_[size_++] = c;
  }
  // Whole UTF-8 text.
  void put(std::string_view piece) {
    const std::size_t n = piece.size();
    if (n > kCapacity - size_) {
      putLong(piece);
      return;
    }
    char* to = data_.data() + size_;
    // Most pieces are a few bytes: two fixed-size copies that overlap beat a call to memcpy.
    if (n >= 8 && n <= 16) {
      std::memcpy(to, piece.data(), 8);
      std::memcpy(to + n - 8, piece.data() + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, piece.data(), 4);
      std::memcpy(to + n - 4, piece.data() + n - 4, 4);
    } else {
      std::memcpy(to, piece.data(), n);
    }
    size_ += n;
  }
  // One Unicode scalar value as UTF-8.
  void putCodePoint(char32_t cp);

  // Room for `n` more bytes in this block, handing the block over first when it lacks it;
  // false when no block holds that many.
  bool makeRoom(std::size_t n) {
    if (n > kCapacity) return false;
    if (n > kCapacity - size_) handOver();
    return true;
  }
  // Where the next byte goes; the bytes put since, while makeRoom's room lasts, are `since(mark)`.
  std::size_t mark() const { return size_; }
  std::string_view since(std::size_t mark) const { return std::string_view(data_.data() + mark, size_ - mark); }
  // Everything put so far, into the sink.
  void handOver() {
    sink_.append(std::string_view(data_.data(), size_));
    size_ = 0;
  }

 private:
  static constexpr std::size_t kCapacity = 8192;

  void putLong(std::string_view piece);

  text::Utf8ByteSink& sink_;
  std::size_t size_ = 0;
  std::array<char, kCapacity> data_;
};

}  // namespace zareva::generator::rdf
