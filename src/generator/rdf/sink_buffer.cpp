/*
 * Encodes code points straight into the block and takes the pieces that no longer fit in what is
 * left of it, handing the block over first so that bytes reach the sink in the order they were
 * put.
 */
#include "generator/rdf/sink_buffer.h"

namespace zareva::generator::rdf {

void SinkBuffer::putCodePoint(char32_t cp) {
  // Four bytes is the longest UTF-8 form, so one check covers every branch.
  if (kCapacity - size_ < 4) handOver();
  char* at = data_.data() + size_;
  // For example 0xE9 takes the two-byte branch and becomes C3 A9.
  if (cp < 0x80) {
    *at++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *at++ = static_cast<char>(0xC0 | (cp >> 6));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *at++ = static_cast<char>(0xE0 | (cp >> 12));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *at++ = static_cast<char>(0xF0 | (cp >> 18));
    *at++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *at++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  size_ = static_cast<std::size_t>(at - data_.data());
}

void SinkBuffer::putLong(std::string_view piece) {
  // Older bytes go first, whether the piece bypasses the block or starts it; one of exactly
  // kCapacity bytes still fits.
  handOver();
  if (piece.size() > kCapacity) {
    sink_.append(piece);
    return;
  }
  std::memcpy(data_.data(), piece.data(), piece.size());
  size_ = piece.size();
}

}  // namespace zareva::generator::rdf
