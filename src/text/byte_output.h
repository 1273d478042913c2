#pragma once
// The byte output stream a document is written into. The caller owns the stream; writers hand it
// bytes in order and never close it. A stream serves one document on one thread at a time.
//
//   StringOutput out;
//   out.write("{}", 2);   // out.text() == "{}"
#include <cstddef>
#include <string>
#include <utility>

namespace zareva::text {

class ByteOutput {
 public:
  virtual ~ByteOutput() = default;
  // May throw; bytes accepted by earlier calls stay where they went.
  virtual void write(const char* data, std::size_t size) = 0;
  virtual void flush() {}
};

// Collects everything in memory.
class StringOutput final : public ByteOutput {
 public:
  void write(const char* data, std::size_t size) override { text_.append(data, size); }
  const std::string& text() const { return text_; }
  std::string take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

}  // namespace zareva::text
