#include "text/json_writer.h"

#include <algorithm>
#include <cstring>

#include "runtime/failure.h"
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

JsonWriter::JsonWriter(JsonWriterConfig config) : config_(config) {}

void JsonWriter::beginObject() { beginNested('{'); }
void JsonWriter::endObject() { endNested('}'); }
void JsonWriter::beginArray() { beginNested('['); }
void JsonWriter::endArray() { endNested(']'); }

void JsonWriter::beginNested(char bracket) {
  beforeValue();
  put(bracket);
  level_ += static_cast<std::size_t>(config_.indentionStep());
  newLineAndIndent();
  comma_ = false;
}

void JsonWriter::endNested(char bracket) {
  level_ -= static_cast<std::size_t>(config_.indentionStep());
  newLineAndIndent();
  put(bracket);
  comma_ = true;
}

void JsonWriter::key(std::string_view name) {
  beforeValue();
  quoted(name);
  put(':');
  if (config_.indentionStep() > 0) put(' ');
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
  put('\n');
  // In pieces, so that a deep level never outgrows the buffer.
  for (std::size_t left = level_; left > 0;) {
    ensure(1);
    const std::size_t n = std::min(left, buffer_.size() - count_);
    std::memset(buffer_.data() + count_, ' ', n);
    count_ += n;
    left -= n;
  }
}

namespace {
// Printable ASCII that a JSON string holds as it is.
bool plain(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

constexpr char kHex[] = "0123456789abcdef";

}  // namespace

void JsonWriter::quoted(std::string_view text) {
  put('"');
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = i;
    while (run < text.size() && plain(static_cast<unsigned char>(text[run]))) ++run;
    appendRun(text.data() + i, run - i);
    i = run;
    if (i == text.size()) break;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      appendEscapedAscii(c);
      ++i;
    } else {
      i = appendNonAscii(text, i);
    }
  }
  put('"');
}

void JsonWriter::appendEscapedAscii(unsigned char c) {
  char esc = 0;
  switch (c) {
    case '"': esc = '"'; break;
    case '\\': esc = '\\'; break;
    case '\b': esc = 'b'; break;
    case '\t': esc = 't'; break;
    case '\n': esc = 'n'; break;
    case '\f': esc = 'f'; break;
    case '\r': esc = 'r'; break;
    default: break;
  }
  if (esc != 0) {
    const char two[] = {'\\', esc};
    appendRun(two, 2);
    return;
  }
  const char six[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
  appendRun(six, 6);
}

std::size_t JsonWriter::appendNonAscii(std::string_view text, std::size_t pos) {
  if (const char32_t unit = runtime::encodedSurrogate(text, pos); unit != 0) {
    // A pair given as two encoded halves is one character; a half alone is no text at all.
    const char32_t low = unit <= 0xDBFF ? runtime::encodedSurrogate(text, pos + 3) : 0;
    if (low < 0xDC00) throw runtime::RuntimeFailure(std::string("illegal char sequence of surrogate pair"));
    appendCodePoint(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    return pos + 6;
  }
  std::size_t next = pos;
  appendCodePoint(runtime::decodeUtf8(text, next));
  return next;
}

void JsonWriter::appendCodePoint(char32_t cp) {
  if (config_.escapeUnicode()) {
    const auto unit = [this](char32_t u) {
      const char six[] = {'\\', 'u', kHex[(u >> 12) & 0xF], kHex[(u >> 8) & 0xF], kHex[(u >> 4) & 0xF],
                          kHex[u & 0xF]};
      appendRun(six, 6);
    };
    if (cp > 0xFFFF) {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      unit(cp);
    }
    return;
  }
  std::string bytes;
  runtime::appendUtf8(bytes, cp);
  appendRun(bytes.data(), bytes.size());
}

void JsonWriter::appendRun(const char* data, std::size_t size) {
  if (out_ == nullptr) ensure(size);
  while (size > 0) {
    ensure(1);
    const std::size_t n = std::min(size, buffer_.size() - count_);
    std::memcpy(buffer_.data() + count_, data, n);
    count_ += n;
    data += n;
    size -= n;
  }
}

void JsonWriter::ensure(std::size_t size) {
  if (buffer_.size() - count_ >= size) return;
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
  level_ = 0;
  comma_ = false;
  if (buffer_.size() < JsonWriterConfig::kPreferredBufSize) buffer_.resize(JsonWriterConfig::kPreferredBufSize);
}

// A writer with a stream only ever flushes and never grows, so the buffer keeps its size.
void JsonWriter::detach() noexcept {
  out_ = nullptr;
  count_ = 0;
  level_ = 0;
  comma_ = false;
}

namespace {
struct ThreadWriter {
  JsonWriter writer;
  bool busy = false;
};

ThreadWriter& threadWriter() {
  thread_local ThreadWriter slot;
  return slot;
}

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
  ThreadWriter& slot = threadWriter();
  if (slot.busy) {
    // Nested on this thread: the thread's writer is in the middle of another document.
    JsonWriter own;
    run(own);
    return;
  }
  BusyMark mark(slot.busy);
  run(slot.writer);
}

}  // namespace zareva::text
