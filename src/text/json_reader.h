#pragma once
// A small pull reader for the JSON of option texts. It reads tokens left to right straight into
// the caller's values; the first problem ends the reading with a `JsonReadError` whose message
// ends in ", offset: 0x" and eight (or more) lowercase hex digits, the byte offset into the text.
//
// Threads: a reader belongs to one thread. `withThreadReader` lends the calling thread's reusable
// reader (its string buffer survives between calls); a nested call on the same thread gets a
// fresh reader of its own, and so does a call once the thread has ended.
//
//   bool b = withThreadReader(text, [](JsonReader& in) { in.expectToken('{'); ... });
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/failure.h"

namespace zareva::text {

// A malformed JSON text; the message carries the offset.
ZAREVA_FAILURE_KIND(JsonReadError, runtime::Failure, "invalid JSON")

class JsonReader {
 public:
  // Characters (UTF-16 code units) a key or string may hold.
  static constexpr std::size_t kMaxCharBufSize = 4194304;
  // A string buffer that grew beyond this is given back after each use.
  static constexpr std::size_t kPreferredBufSize = 32768;

  JsonReader() = default;
  JsonReader(const JsonReader&) = delete;
  JsonReader& operator=(const JsonReader&) = delete;

  // Starts reading `text` from its first byte.
  void reset(std::string_view text);
  // Forgets the text; gives back an overgrown buffer.
  void release() noexcept;

  std::size_t position() const { return pos_; }

  // The next byte that is not white space, consumed; at the end of the text "unexpected end of
  // input" at the text's length.
  char nextToken();
  // Steps back over the byte `nextToken` returned.
  void rollbackToken() { --pos_; }
  // Consumes the next token, which must be `token`; otherwise "expected '<token>'" at its offset.
  void expectToken(char token);
  // True when only white space is left.
  bool atEndAfterWhitespace();

  // The rest of a string whose opening quotation mark was consumed, escapes resolved; valid
  // until the next string is read. `closingQuote` gets the offset of the closing mark.
  std::string_view readStringBody(std::size_t* closingQuote = nullptr);
  // A JSON string; "expected '\"'" at the first byte of anything else.
  std::string_view readString(std::size_t* closingQuote = nullptr);
  // The literals true or false.
  bool readBoolean();
  // A JSON integer within the signed 32-bit range.
  std::int32_t readInt();
  // True after consuming the literal null when the next token begins it. A token beginning with
  // n that departs from null fails with `departure` at the departing byte; any other token is
  // left unread.
  bool readNull(std::string_view departure);

  [[noreturn]] void fail(std::string_view message, std::size_t offset) const;
  // "expected '<token>'" at `offset`.
  [[noreturn]] void tokenError(char token, std::size_t offset) const;

 private:
  bool more() const { return pos_ < text_.size(); }
  [[noreturn]] void endOfInput() const;
  void appendCodeUnit(std::uint32_t unit, std::size_t& units, std::size_t at);
  void appendUtf8(std::uint32_t cp);
  std::uint32_t readHexEscape(std::size_t backslash);
  void readEscape(std::size_t& units);
  void readRawChar(std::size_t& units);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string chars_;
};

namespace json_reader_detail {
struct ThreadReader {
  JsonReader reader;
  bool busy = false;
};
// Null once the thread has ended.
ThreadReader* threadReader() noexcept;
}  // namespace json_reader_detail

// Runs `body` with the calling thread's reader set to the start of `text` and returns its
// result. Failures of `body` pass unchanged; the reader is released in every case.
template <class F>
decltype(auto) withThreadReader(std::string_view text, F&& body) {
  json_reader_detail::ThreadReader* const slot = json_reader_detail::threadReader();
  if (slot == nullptr || slot->busy) {
    JsonReader own;
    own.reset(text);
    return std::forward<F>(body)(own);
  }
  struct Lend {
    json_reader_detail::ThreadReader& slot;
    explicit Lend(json_reader_detail::ThreadReader& s) : slot(s) { slot.busy = true; }
    ~Lend() {
      slot.reader.release();
      slot.busy = false;
    }
    Lend(const Lend&) = delete;
    Lend& operator=(const Lend&) = delete;
  } lend(*slot);
  slot->reader.reset(text);
  return std::forward<F>(body)(slot->reader);
}

}  // namespace zareva::text
