#pragma once
// The JSON writer every JSON output goes through. Layout and escaping are fixed to the byte: with an indentation step k > 0 every
// opening bracket is followed by a line feed and the next level's k more spaces, members and
// elements after the first by "," and a line feed, a member name by ": ", and every closing
// bracket comes after a line feed at the enclosing level (so an empty object is "{\n  \n}" at
// the top level); with k = 0 nothing but the JSON tokens is written. Non-ASCII text is written
// as UTF-8 unless the settings ask for \u escapes.
//
// Threads: a `JsonWriter` belongs to one thread. `withThreadWriter` lends the calling thread's
// reusable writer; a nested call on the same thread (from inside a stream's `write`, say) gets a
// fresh writer of its own, so calls never share a writer in progress, and so does a call once
// the thread has ended.
//
//   JsonWriter writer;
//   writer.beginObject(); writer.key("a"); writer.boolValue(true); writer.endObject();
//   writer.text();   // {"a":true}
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_output.h"

namespace zareva::text {

// Settings of one write. The default writes compact JSON with non-ASCII text as UTF-8.
class JsonWriterConfig {
 public:
  // Bytes collected before they are handed to the stream.
  static constexpr std::size_t kPreferredBufSize = 32768;

  // The deepest step: each level of a document costs a line its step in spaces, so an unbounded
  // step would let a few bytes of options ask for gigabytes of blanks.
  static constexpr int kMaxIndentionStep = 16;

  // Throws InvalidArgument for a negative step and for one above kMaxIndentionStep.
  JsonWriterConfig withIndentionStep(int step) const;
  JsonWriterConfig withEscapeUnicode(bool escape) const;

  int indentionStep() const { return indentionStep_; }
  bool escapeUnicode() const { return escapeUnicode_; }

 private:
  int indentionStep_ = 0;
  bool escapeUnicode_ = false;
};

// Writes one JSON value token by token. Bytes are collected in a buffer and handed to the stream
// in chunks of at most the buffer size; a writer without a stream keeps the whole text.
// A text that holds a lone surrogate (a UTF-8 encoded surrogate code point without its partner)
// fails with RuntimeFailure "illegal char sequence of surrogate pair"; other malformed UTF-8
// bytes are written as U+FFFD each.
class JsonWriter {
 public:
  // A writer that keeps its text in memory (`text`) and starts `depth` objects and arrays deep:
  // it writes a value or member as a writer with `config` writes it at that depth, so that its
  // text can be written there by `rawValue` or `rawMember`.
  explicit JsonWriter(JsonWriterConfig config = {}, std::size_t depth = 0);
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // The name of the next object member; its value follows.
  void key(std::string_view name);
  void stringValue(std::string_view text);
  // Written as it is; the caller vouches that it is one JSON value (a number in its written form).
  void rawValue(std::string_view json);
  // A whole member, name and value, written as it is; the caller vouches that it is the text of
  // one member at this depth under these settings.
  void rawMember(std::string_view json);
  void nullValue();
  void boolValue(bool value);

  const JsonWriterConfig& config() const { return config_; }
  // The objects and arrays open at this point.
  std::size_t depth() const { return depth_; }
  // Drops the text kept so far and starts again at the first depth; for a writer without stream.
  void clear();

  // The bytes not yet handed to a stream: the whole text for a writer without one.
  std::string_view text() const { return {buffer_.data(), count_}; }

 private:
  friend void withThreadWriter(ByteOutput&, const JsonWriterConfig&,
                               const std::function<void(JsonWriter&)>&);

  void beginNested(char bracket);
  void endNested(char bracket);
  void beforeValue();
  void newLineAndIndent();
  void quoted(std::string_view text);
  void appendRun(const char* data, std::size_t size);
  // At least `size` free bytes at the end of the buffer: flushed first, grown only when that is
  // not enough.
  char* room(std::size_t size) {
    if (buffer_.size() - count_ < size) makeRoom(size);
    return buffer_.data() + count_;
  }
  void makeRoom(std::size_t size);
  void put(char c) { *room(1) = c, ++count_; }
  void flushBuffer();
  // Points the writer at `out` with `config` and a clean state.
  void attach(ByteOutput* out, const JsonWriterConfig& config);
  // Forgets the stream and any bytes still held; never throws.
  void detach() noexcept;

  JsonWriterConfig config_;
  ByteOutput* out_ = nullptr;
  std::vector<char> buffer_;
  std::size_t count_ = 0;
  std::size_t firstDepth_ = 0;
  std::size_t depth_ = 0;
  bool comma_ = false;
};

// Runs `body` with the calling thread's reusable writer pointed at `out` under `config`, then
// hands the remaining bytes to `out` (no `flush`). Whatever happens, the writer afterwards holds
// no bytes and no stream. Failures of `body` and of `out.write` pass unchanged.
void withThreadWriter(ByteOutput& out, const JsonWriterConfig& config,
                      const std::function<void(JsonWriter&)>& body);

}  // namespace zareva::text
