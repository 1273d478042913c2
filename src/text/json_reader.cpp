/*
 * Reads JSON tokens from a text it does not own, moving pos_ forward byte by byte. reset must come
 * before reading, and the text must outlive it. Strings are decoded into chars_, which is reused,
 * so a returned view lasts until the next string, reset or release. nextToken skips white space
 * and consumes one byte; the readers for literals, numbers and strings continue from there.
 * Malformed input ends in fail, which throws with the byte offset.
 */
#include "text/json_reader.h"

#include <algorithm>
#include <cstdio>

#include "runtime/thread_end.h"

namespace zareva::text {

namespace {
bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns 0 to 15, or -1 for a byte that is no hex digit; both letter cases count, so 'a' and 'A'
// give 10.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

json_reader_detail::ThreadReader* json_reader_detail::threadReader() noexcept {
  return runtime::perThread<ThreadReader>();
}

void JsonReader::reset(std::string_view text) {
  text_ = text;
  pos_ = 0;
  chars_.clear();
}

void JsonReader::release() noexcept {
  text_ = {};
  pos_ = 0;
  // clear would keep the allocation, so an oversized buffer is swapped with a temporary that frees
  // it. Smaller ones are kept for the next use.
  if (chars_.capacity() > kPreferredBufSize) {
    std::string().swap(chars_);
  } else {
    chars_.clear();
  }
}

void JsonReader::fail(std::string_view message, std::size_t offset) const {
  char hex[32];
  // Pads to eight digits and grows beyond that if needed: offset 26 gives "0000001a". A 64-bit
  // value takes at most 16 digits, well within the buffer.
  std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(offset));
  std::string text;
  text.reserve(message.size() + 30);
  text.append(message).append(", offset: 0x").append(hex);
  throw JsonReadError(std::move(text));
}

void JsonReader::tokenError(char token, std::size_t offset) const {
  const char text[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', token, '\''};
  // The array has no terminating zero, so its size is exactly the length of the message.
  fail(std::string_view(text, sizeof text), offset);
}

void JsonReader::endOfInput() const { fail("unexpected end of input", text_.size()); }

char JsonReader::nextToken() {
  while (more() && isWhitespace(text_[pos_])) ++pos_;
  if (!more()) endOfInput();
  return text_[pos_++];
}

void JsonReader::expectToken(char token) {
  // nextToken has already stepped past the byte, so its offset is pos_ - 1.
  if (nextToken() != token) tokenError(token, pos_ - 1);
}

bool JsonReader::atEndAfterWhitespace() {
  while (more() && isWhitespace(text_[pos_])) ++pos_;
  return !more();
}

std::string_view JsonReader::readString(std::size_t* closingQuote) {
  if (nextToken() != '"') tokenError('"', pos_ - 1);
  return readStringBody(closingQuote);
}

std::string_view JsonReader::readStringBody(std::size_t* closingQuote) {
  // Overwrites what the previous string view pointed to; a caller that needs an earlier key must
  // have copied it.
  chars_.clear();
  // Counts UTF-16 code units rather than bytes, and the helpers below add to it by reference. The
  // limit is checked before each append.
  std::size_t units = 0;
  for (;;) {
    if (!more()) endOfInput();
    const char c = text_[pos_];
    if (c == '"') {
      if (closingQuote) *closingQuote = pos_;
      ++pos_;
      return chars_;
    }
    if (c == '\\') {
      readEscape(units);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      fail("unescaped control character", pos_);
    } else if (static_cast<unsigned char>(c) < 0x80) {
      if (++units > kMaxCharBufSize) fail("too long string exceeded 'maxCharBufSize'", pos_);
      chars_ += c;
      ++pos_;
    } else {
      readRawChar(units);
    }
  }
}

// Expects a whole code point, with surrogate pairs already joined by readEscape. Code point 0xE9
// takes the two-byte branch and becomes C3 A9.
void JsonReader::appendUtf8(std::uint32_t cp) {
  if (cp < 0x80) {
    chars_ += static_cast<char>(cp);
  } else if (cp < 0x800) {
    chars_ += static_cast<char>(0xC0 | (cp >> 6));
    chars_ += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    chars_ += static_cast<char>(0xE0 | (cp >> 12));
    chars_ += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    chars_ += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    chars_ += static_cast<char>(0xF0 | (cp >> 18));
    chars_ += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    chars_ += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    chars_ += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Four hex digits after "\u"; `backslash` is the offset of the escape's reverse solidus.
std::uint32_t JsonReader::readHexEscape(std::size_t backslash) {
  // Sets the position from the backslash, because the callers arrive at different places: on the
  // 'u' for a first escape, on the backslash for the second half of a pair.
  pos_ = backslash + 2;
  std::uint32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    if (!more()) endOfInput();
    const int digit = hexValue(text_[pos_]);
    if (digit < 0) fail("illegal escape sequence", pos_);
    // Shifts in four bits per digit, so "00e9" goes through 0, 0, 0xE and 0xE9.
    unit = unit << 4 | static_cast<std::uint32_t>(digit);
    ++pos_;
  }
  return unit;
}

void JsonReader::readEscape(std::size_t& units) {
  const std::size_t backslash = pos_;
  ++pos_;
  if (!more()) endOfInput();
  const char e = text_[pos_];
  char plain = 0;
  switch (e) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': break;
    default: fail("illegal escape sequence", pos_);
  }
  if (e != 'u') {
    if (++units > kMaxCharBufSize) fail("too long string exceeded 'maxCharBufSize'", backslash);
    chars_ += plain;
    ++pos_;
    return;
  }
  std::uint32_t cp = readHexEscape(backslash);
  std::size_t width = 1;
  // A low surrogate cannot come first, and a high one must be followed directly by an escaped low
  // one. Lone halves are refused, so chars_ stays valid UTF-8.
  if (cp >= 0xDC00 && cp <= 0xDFFF) fail("illegal surrogate character pair", backslash);
  if (cp >= 0xD800 && cp <= 0xDBFF) {
    const std::size_t second = pos_;
    if (pos_ + 1 >= text_.size()) endOfInput();
    if (text_[pos_] != '\\' || text_[pos_ + 1] != 'u') fail("illegal surrogate character pair", second);
    const std::uint32_t low = readHexEscape(second);
    if (low < 0xDC00 || low > 0xDFFF) fail("illegal surrogate character pair", second);
    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    width = 2;
  }
  units += width;
  if (units > kMaxCharBufSize) fail("too long string exceeded 'maxCharBufSize'", backslash);
  appendUtf8(cp);
}

// One UTF-8 encoded character of two to four bytes, checked, copied as it is.
void JsonReader::readRawChar(std::size_t& units) {
  const std::size_t start = pos_;
  const auto lead = static_cast<unsigned char>(text_[pos_]);
  std::size_t length = 0;
  // The narrowed range applies to the second byte only. After E0 and F0 it shuts out overlong
  // forms, after ED surrogates, and after F4 code points above 0x10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  // Counts the leading bytes that are well formed; it stays 0 when the lead byte itself is not
  // allowed, which skips the loop.
  std::size_t good = length == 0 ? 0 : 1;
  while (good > 0 && good < length && start + good < text_.size()) {
    const auto b = static_cast<unsigned char>(text_[start + good]);
    if (b < (good == 1 ? low : 0x80) || b > (good == 1 ? high : 0xBF)) break;
    ++good;
  }
  if (good != length || length == 0) {
    // The lead byte and the byte that broke the sequence, when there is one.
    std::string message = "malformed byte(s): ";
    // Includes the offending byte but stops at the end of the text. Bytes C3 28 are reported as
    // "0xc3, 0x28", a lone FF as "0xff".
    const std::size_t shown = std::min(good + 1, text_.size() - start);
    for (std::size_t i = 0; i < shown; ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%s0x%02x", i == 0 ? "" : ", ",
                    static_cast<unsigned char>(text_[start + i]));
      message += hex;
    }
    fail(message, start);
  }
  // A four-byte character lies above 0xFFFF and takes two UTF-16 units, the same count as an
  // escaped pair.
  units += length == 4 ? 2 : 1;
  if (units > kMaxCharBufSize) fail("too long string exceeded 'maxCharBufSize'", start);
  chars_.append(text_.substr(start, length));
  pos_ = start + length;
}

bool JsonReader::readBoolean() {
  const char c = nextToken();
  const std::size_t start = pos_ - 1;
  std::string_view literal;
  if (c == 't') {
    literal = "true";
  } else if (c == 'f') {
    literal = "false";
  } else {
    fail("illegal boolean", start);
  }
  // Starts at 1 because the first letter is consumed. A mismatch is reported at the differing
  // byte; whatever follows the literal is left for the next read.
  for (std::size_t i = 1; i < literal.size(); ++i) {
    if (!more()) endOfInput();
    if (text_[pos_] != literal[i]) fail("illegal boolean", pos_);
    ++pos_;
  }
  return c == 't';
}

std::int32_t JsonReader::readInt() {
  char c = nextToken();
  const bool negative = c == '-';
  if (negative) {
    if (!more()) endOfInput();
    // Takes the next byte directly, so white space between the minus sign and the first digit is
    // an illegal number.
    c = text_[pos_++];
  }
  if (!isDigit(c)) fail("illegal number", pos_ - 1);
  // A single zero is fine, and "-0" gives 0; "01" fails at the offset of the zero.
  if (c == '0' && more() && isDigit(text_[pos_])) fail("illegal number with leading zero", pos_ - 1);
  // The negative side reaches one further. Checking after every digit keeps the 64-bit value below
  // about ten times the limit, so it cannot overflow however long the number is.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = c - '0';
  while (more() && isDigit(text_[pos_])) {
    value = value * 10 + (text_[pos_] - '0');
    if (value > limit) fail("value is too large for int", pos_);
    ++pos_;
  }
  // Rejects fractions and exponents here instead of returning the digits before them. Any other
  // byte ends the number and stays unread.
  if (more() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E')) {
    fail("illegal number", pos_);
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

bool JsonReader::readNull(std::string_view departure) {
  if (nextToken() != 'n') {
    // Puts back only the token byte; white space before it stays consumed, which does not matter
    // to the next nextToken call.
    rollbackToken();
    return false;
  }
  for (const char expected : std::string_view("ull")) {
    if (!more()) endOfInput();
    if (text_[pos_] != expected) fail(departure, pos_);
    ++pos_;
  }
  return true;
}

}  // namespace zareva::text
