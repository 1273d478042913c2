/*
 * Moves text across the C boundary: incoming pointers become optional strings, outgoing text is
 * made well-formed, checked for NUL and copied into a malloc block that passes to the receiver. An
 * error text goes through escapeNul before that same copy, because copy would refuse a NUL and the
 * caller would lose the message.
 */
#include "nativelib/c_conventions.h"

#include <cstdlib>
#include <cstring>

#include "nativelib/error_text.h"
#include "nativelib/failures.h"
#include "runtime/text_limits.h"
#include "runtime/utf16.h"

namespace zareva::nativelib {

namespace {
constexpr char kReplacement[] = "\xEF\xBF\xBD";


bool allAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Valid sequences copied, encoded surrogates made "?" or, for a pair, the code point's four
// bytes, and every other malformed byte replaced.
std::string sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (const char32_t unit = runtime::encodedSurrogate(text, i); unit != 0) {
      // Only a high surrogate, up to 0xDBFF, can open a pair. Encoded D83D then DE00 gives 0x10000
      // + (0x3D << 10) + 0x200 = 0x1F600, so six bytes become four. Without a low half only three
      // bytes are skipped, and the next sequence is judged on its own.
      const char32_t low = unit <= 0xDBFF ? runtime::encodedSurrogate(text, i + 3) : 0;
      if (low >= 0xDC00) {
        runtime::appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        i += 6;
      } else {
        out += '?';
        i += 3;
      }
      continue;
    }
    const std::size_t start = i;
    // A genuine U+FFFD in the text decodes to the same value but spans three bytes, so an advance
    // of exactly one byte is what marks a malformed one.
    if (runtime::decodeUtf8(text, i) == runtime::kReplacementChar && i == start + 1) {
      out += kReplacement;
    } else {
      out.append(text.substr(start, i - start));
    }
  }
  return out;
}

// A NUL inside the text (an options key can hold one) would cut it short for a C caller.
std::string escapeNul(std::string text) {
  if (text.find('\0') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 16);
  for (const char c : text) {
    if (c == '\0') out += "\\u0000";
    else out += c;
  }
  return out;
}
}  // namespace

Text fromC(const char* text) {
  if (text == nullptr) return std::nullopt;
  const std::size_t length = std::strlen(text);
  if (length > runtime::kLargestText) {
    throw runtime::InvalidArgument(std::string("a text of 2147483648 bytes or more"));
  }
  return runtime::decodeUtf8Lossy(std::string_view(text, length));
}

std::vector<Text> strings(const char* const* array, std::int32_t count) {
  // Returning here also keeps a negative count away from the size_t cast below, where it would
  // turn into a huge reservation.
  if (count < 1) return {};
  if (array == nullptr) {
    throw runtime::InvalidArgument("import map has " + std::to_string(count) + " entries but no array");
  }
  std::vector<Text> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) texts.push_back(fromC(array[i]));
  return texts;
}

std::string wellFormedUtf8(std::string_view text) {
  return allAscii(text) ? std::string(text) : sanitize(text);
}

void refuseNul(std::string_view text) {
  const std::size_t at = text.find('\0');
  if (at == std::string_view::npos) return;
  throw runtime::RuntimeFailure("the text holds a NUL character at byte " + std::to_string(at) +
                                ", where a C text would end");
}

char* copy(const Text& text) {
  if (!text) throw runtime::NullReference();
  const std::string bytes = wellFormedUtf8(*text);
  // Checks the converted bytes, so the reported offset counts in them and can differ from the
  // input's when a replacement changed the length.
  refuseNul(bytes);
  // Nothing after a successful allocation can throw, so the block cannot leak.
  auto* block = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (block == nullptr) throw OutOfMemory(std::string("malloc of unmanaged memory"));
  std::memcpy(block, bytes.data(), bytes.size());
  block[bytes.size()] = '\0';
  return block;
}

void report(char** error, const std::exception_ptr& failure) noexcept {
  std::string text;
  try {
    text = escapeNul(describe(failure));
  } catch (...) {
    // Even assigning the fallback may fail to allocate, and an exception leaving this noexcept
    // function would end the process.
    try {
      text = kUnrecoverableText;
    } catch (...) {
      return;
    }
  }
  if (error == nullptr) return;
  try {
    *error = copy(text);
  } catch (...) {
    // The caller still sees the failed result, without a text.
  }
}

}  // namespace zareva::nativelib
