#include "text/json_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/failure.h"
#include "runtime/thread_end.h"
#include "runtime/utf16.h"

namespace zareva::text {

JsonWriterConfig JsonWriterConfig::withIndentionStep(int step) const {
  if (step < 0) throw runtime::InvalidArgument(std::string("'indentionStep' should be not less than 0"));
  if (step > kMaxIndentionStep)
    throw runtime::InvalidArgument("'indentionStep' should be not more than " + std::to_string(kMaxIndentionStep));
  JsonWriterConfig copy = *this;
  copy.indentionStep_ = step;
  return copy;
}

JsonWriterConfig JsonWriterConfig::withEscapeUnicode(bool escape) const {
  JsonWriterConfig copy = *this;
  copy.escapeUnicode_ = escape;
  return copy;
}

JsonWriter::JsonWriter(JsonWriterConfig config, std::size_t depth)
    : config_(config), firstDepth_(depth), depth_(depth) {}

void JsonWriter::clear() {
  count_ = 0;
  depth_ = firstDepth_;
  comma_ = false;
}

void JsonWriter::beginObject() { beginNested('{'); }
void JsonWriter::endObject() { endNested('}'); }
void JsonWriter::beginArray() { beginNested('['); }
void JsonWriter::endArray() { endNested(']'); }

void JsonWriter::beginNested(char bracket) {
  beforeValue();
  put(bracket);
  ++depth_;
  newLineAndIndent();
  comma_ = false;
}

void JsonWriter::endNested(char bracket) {
  --depth_;
  newLineAndIndent();
  put(bracket);
  comma_ = true;
}

void JsonWriter::key(std::string_view name) {
  beforeValue();
  quoted(name);
  char* p = room(2);
  *p++ = ':';
  if (config_.indentionStep() > 0) *p++ = ' ';
  count_ = static_cast<std::size_t>(p - buffer_.data());
  // The member's value follows the colon directly.
  comma_ = false;
}

void JsonWriter::stringValue(std::string_view text) {
  beforeValue();
  quoted(text);
}

void JsonWriter::rawValue(std::string_view json) {
  beforeValue();
  appendRun(json.data(), json.size());
}

void JsonWriter::rawMember(std::string_view json) { rawValue(json); }

void JsonWriter::nullValue() { rawValue("null"); }
void JsonWriter::boolValue(bool value) { rawValue(value ? "true" : "false"); }

void JsonWriter::beforeValue() {
  if (comma_) {
    put(',');
    newLineAndIndent();
  }
  comma_ = true;
}

void JsonWriter::newLineAndIndent() {
  if (config_.indentionStep() == 0) return;
  const std::size_t spaces = depth_ * static_cast<std::size_t>(config_.indentionStep());
  if (spaces < JsonWriterConfig::kPreferredBufSize) {
    char* p = room(spaces + 1);
    *p = '\n';
    std::memset(p + 1, ' ', spaces);
    count_ += spaces + 1;
    return;
  }
  // In pieces, so that a deep level never outgrows the buffer.
  put('\n');
  for (std::size_t left = spaces; left > 0;) {
    room(1);
    const std::size_t n = std::min(left, buffer_.size() - count_);
    std::memset(buffer_.data() + count_, ' ', n);
    count_ += n;
    left -= n;
  }
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

// What a byte of a string becomes: 0 itself, 'u' a \u00xx escape, 1 the start or part of a
// non-ASCII character, any other the letter after a backslash.
constexpr std::array<char, 256> kEscapes = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = 'u';
  t[0x7F] = 'u';
  for (int c = 0x80; c < 0x100; ++c) t[static_cast<std::size_t>(c)] = 1;
  t['\b'] = 'b';
  t['\t'] = 't';
  t['\n'] = 'n';
  t['\f'] = 'f';
  t['\r'] = 'r';
  t['"'] = '"';
  t['\\'] = '\\';
  return t;
}();

// No character takes more than six bytes per byte it was given (a control character as \u00xx).
constexpr std::size_t kMaxGrowth = 6;
// Bytes of a string escaped per reservation, and what one character may run past them.
constexpr std::size_t kStringStep = 4096;
constexpr std::size_t kStringSlack = 2 * kMaxGrowth * kMaxGrowth;

char* unitEscape(char* p, char32_t u) {
  *p++ = '\\';
  *p++ = 'u';
  *p++ = kHex[(u >> 12) & 0xF];
  *p++ = kHex[(u >> 8) & 0xF];
  *p++ = kHex[(u >> 4) & 0xF];
  *p++ = kHex[u & 0xF];
  return p;
}

char* codePoint(char* p, char32_t cp, bool escapeUnicode) {
  if (escapeUnicode) {
    if (cp <= 0xFFFF) return unitEscape(p, cp);
    p = unitEscape(p, 0xD800 + ((cp - 0x10000) >> 10));
    return unitEscape(p, 0xDC00 + ((cp - 0x10000) & 0x3FF));
  }
  if (cp < 0x800) {
    *p++ = static_cast<char>(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (cp >> 12));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (cp >> 18));
    *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  *p++ = static_cast<char>(0x80 | (cp & 0x3F));
  return p;
}

// The non-ASCII character at `pos` into `p`; advances both.
char* nonAscii(char* p, std::string_view text, std::size_t& pos, bool escapeUnicode) {
  if (const char32_t unit = runtime::encodedSurrogate(text, pos); unit != 0) {
    // A pair given as two encoded halves is one character; a half alone is no text at all.
    const char32_t low = unit <= 0xDBFF ? runtime::encodedSurrogate(text, pos + 3) : 0;
    if (low < 0xDC00) throw runtime::RuntimeFailure(std::string("illegal char sequence of surrogate pair"));
    pos += 6;
    return codePoint(p, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), escapeUnicode);
  }
  const std::size_t start = pos;
  const char32_t cp = runtime::decodeUtf8(text, pos);
  // Well-formed UTF-8 is already the bytes it would be encoded as.
  if (!escapeUnicode && pos - start > 1 && static_cast<unsigned char>(text[start]) <= 0xF4) {
    std::memcpy(p, text.data() + start, pos - start);
    return p + (pos - start);
  }
  return codePoint(p, cp, escapeUnicode);
}

// The high bit of each byte of the eight in `x` (in memory order) that a string cannot hold as it
// is: below U+0020, the quotation mark, the backslash, U+007F and non-ASCII. Bits above the
// lowest may be set in error; the lowest is exact.
std::uint64_t specialBytes(std::uint64_t x) {
  constexpr std::uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080;
  const auto zero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
  const std::uint64_t control = (x - ones * 0x20) & ~x & highs;
  const std::uint64_t high = (x | (x + ones)) & highs;
  return control | high | zero(x ^ (ones * '"')) | zero(x ^ (ones * '\\'));
}

// Escapes the characters of `text` that start before `end` (the last may reach past it) into
// `p`, which has room for kMaxGrowth bytes per byte and kStringSlack more; advances both.
char* escaped(char* p, std::string_view text, std::size_t& pos, std::size_t end, bool escapeUnicode) {
  while (pos < end) {
    // Plain text eight bytes at a time, up to the first byte that needs a look.
    if (std::endian::native == std::endian::little && pos + 8 <= text.size()) {
      std::uint64_t x;
      std::memcpy(&x, text.data() + pos, 8);
      std::memcpy(p, &x, 8);
      const std::uint64_t special = specialBytes(x);
      if (special == 0) {
        p += 8;
        pos += 8;
        continue;
      }
      const auto plain = static_cast<std::size_t>(std::countr_zero(special) / 8);
      p += plain;
      pos += plain;
    }
    const auto c = static_cast<unsigned char>(text[pos]);
    const char e = kEscapes[c];
    if (e == 0) {
      *p++ = static_cast<char>(c);
      ++pos;
    } else if (e == 1) {
      p = nonAscii(p, text, pos, escapeUnicode);
    } else if (e == 'u') {
      p = unitEscape(p, c);
      ++pos;
    } else {
      *p++ = '\\';
      *p++ = e;
      ++pos;
    }
  }
  return p;
}

}  // namespace

// In steps of a bounded size, so that a long text needs no more room than the buffer has.
void JsonWriter::quoted(std::string_view text) {
  put('"');
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.size(), pos + kStringStep);
    char* start = room((end - pos) * kMaxGrowth + kStringSlack);
    count_ += static_cast<std::size_t>(escaped(start, text, pos, end, config_.escapeUnicode()) - start);
  }
  put('"');
}

void JsonWriter::appendRun(const char* data, std::size_t size) {
  if (out_ == nullptr) room(size);
  while (size > 0) {
    room(1);
    const std::size_t n = std::min(size, buffer_.size() - count_);
    std::memcpy(buffer_.data() + count_, data, n);
    count_ += n;
    data += n;
    size -= n;
  }
}

void JsonWriter::makeRoom(std::size_t size) {
  if (out_ != nullptr) {
    flushBuffer();
    if (buffer_.size() >= size) return;
  }
  buffer_.resize(std::max({count_ + size, buffer_.size() * 2, std::size_t{64}}));
}

void JsonWriter::flushBuffer() {
  if (count_ == 0) return;
  const std::size_t n = count_;
  count_ = 0;
  out_->write(buffer_.data(), n);
}

void JsonWriter::attach(ByteOutput* out, const JsonWriterConfig& config) {
  out_ = out;
  config_ = config;
  count_ = 0;
  firstDepth_ = depth_ = 0;
  comma_ = false;
  if (buffer_.size() < JsonWriterConfig::kPreferredBufSize) buffer_.resize(JsonWriterConfig::kPreferredBufSize);
}

// A writer with a stream only ever flushes and never grows, so the buffer keeps its size.
void JsonWriter::detach() noexcept {
  out_ = nullptr;
  count_ = 0;
  firstDepth_ = depth_ = 0;
  comma_ = false;
}

namespace {
struct ThreadWriter {
  JsonWriter writer;
  bool busy = false;
};

struct BusyMark {
  explicit BusyMark(bool& flag) : flag(flag) { flag = true; }
  ~BusyMark() { flag = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;
  bool& flag;
};
}  // namespace

void withThreadWriter(ByteOutput& out, const JsonWriterConfig& config,
                      const std::function<void(JsonWriter&)>& body) {
  const auto run = [&](JsonWriter& writer) {
    writer.attach(&out, config);
    try {
      body(writer);
      writer.flushBuffer();
    } catch (...) {
      writer.detach();
      throw;
    }
    writer.detach();
  };
  ThreadWriter* const slot = runtime::perThread<ThreadWriter>();
  if (slot == nullptr || slot->busy) {
    // Nested on this thread (its writer is in the middle of another document), or the thread
    // has ended.
    JsonWriter own;
    run(own);
    return;
  }
  BusyMark mark(slot->busy);
  run(slot->writer);
}

}  // namespace zareva::text
