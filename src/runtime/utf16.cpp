/*
 * Converts between UTF-8 bytes and code points, repairs ill-formed UTF-8, and measures and orders
 * texts as UTF-16 would without building a UTF-16 copy. Two decoders treat bad input differently:
 * decodeUtf8, which the length and ordering functions walk with, skips one byte per failure, while
 * decodeUtf8Lossy replaces a truncated sequence as a whole. The lone bytes E2 82 therefore count
 * as two units here but become one U+FFFD when repaired.
 */
#include "runtime/utf16.h"

#include <algorithm>

namespace zareva::runtime {

// Needs pos < s.size(), as the first byte is read unchecked. Every path moves pos forward by at
// least one, so loops that call this end.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : 0;
  if (len == 0 || pos + len > s.size()) {
    ++pos;
    return kReplacementChar;
  }
  // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
  // 82 AC goes 0x2, 0x82, 0x20AC.
  char32_t cp = b0 & (0x7F >> len);
  for (int i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) {
      // Skips the lead alone, so the byte that broke the sequence is read again as a possible
      // start: C3 41 gives U+FFFD, then "A".
      ++pos;
      return kReplacementChar;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Two-byte forms need no test here, since C0 and C1 were not accepted as leads.
  const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
  if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacementChar;
  }
  pos += len;
  return cp;
}

// Does not check cp: a surrogate is written as three bytes, which decodeUtf8 then reads as three
// replacement characters.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

namespace {
// The ranges a well-formed sequence allows for its second byte (the later ones are 80..BF), and
// how many bytes follow the lead byte; 0 for a byte that cannot start a sequence.
struct Lead {
  int trailing;
  unsigned char low, high;
};

// ED has to be tested before the E1..EF range that contains it. The narrowed second bytes shut out
// overlong forms (E0, F0), surrogates (ED) and values above 0x10FFFF (F4).
Lead leadOf(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
  if (b == 0xE0) return {2, 0xA0, 0xBF};
  if (b == 0xED) return {2, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
  if (b == 0xF0) return {3, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
  if (b == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}
}  // namespace

std::string decodeUtf8Lossy(std::string_view in) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(in.size());
  std::size_t i = 0;
  while (i < in.size()) {
    const auto b = static_cast<unsigned char>(in[i]);
    if (b < 0x80) {
      std::size_t j = i + 1;
      while (j < in.size() && static_cast<unsigned char>(in[j]) < 0x80) ++j;
      out.append(in.substr(i, j - i));
      i = j;
      continue;
    }
    const Lead lead = leadOf(b);
    std::size_t j = i + 1;
    int seen = 0;
    while (seen < lead.trailing && j < in.size()) {
      const auto c = static_cast<unsigned char>(in[j]);
      const unsigned char low = seen == 0 ? lead.low : 0x80, high = seen == 0 ? lead.high : 0xBF;
      // Leaves j on the offending byte, so the next round starts there: E2 82 41 gives one U+FFFD
      // and keeps the "A".
      if (c < low || c > high) break;
      ++j;
      ++seen;
    }
    // A byte that cannot start a sequence has trailing 0, which seen would match; the first test
    // sends it to the replacement.
    if (lead.trailing > 0 && seen == lead.trailing) {
      out.append(in.substr(i, j - i));
    } else {
      out.append(kReplacement);
    }
    i = j;
  }
  return out;
}

std::size_t utf16Length(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      ++n;
    } else {
      n += utf16Units(decodeUtf8(s, i));
    }
  }
  return n;
}

namespace {
// The first UTF-16 unit of a code point decides the order of the two sequences.
std::uint32_t leadUnit(char32_t cp) { return cp > 0xFFFF ? 0xD800 + ((cp - 0x10000) >> 10) : cp; }
// Meaningful only above 0xFFFF: U+1F600 splits into D83D and DE00.
std::uint32_t trailUnit(char32_t cp) { return 0xDC00 + ((cp - 0x10000) & 0x3FF); }
}  // namespace

// Byte order would not do: U+FFFD sorts before U+1F600 by bytes (EF < F0) but after it by units
// (FFFD > D83D). A malformed byte compares equal to a real U+FFFD, so 0 does not prove that the
// bytes are the same.
int compareUtf16(std::string_view a, std::string_view b) {
  // Equal bytes decode alike up to the last ASCII character before the first difference, which
  // no sequence before it can take in.
  const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
  auto common = static_cast<std::size_t>(differ - a.begin());
  while (common > 0 && static_cast<unsigned char>(a[common - 1]) >= 0x80) --common;
  std::size_t i = common, j = common;
  while (i < a.size() && j < b.size()) {
    const char32_t ca = decodeUtf8(a, i), cb = decodeUtf8(b, j);
    if (ca == cb) continue;
    const auto la = leadUnit(ca), lb = leadUnit(cb);
    if (la != lb) return la < lb ? -1 : 1;
    // Different code points share a lead unit only when both lie above 0xFFFF, so both have a
    // trail unit, and the two differ.
    const auto ta = trailUnit(ca), tb = trailUnit(cb);
    return ta < tb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace zareva::runtime
