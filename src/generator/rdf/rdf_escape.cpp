/*
 * Writes text into RDF syntax with the escapes its position needs. The public writers share
 * `walk`, which copies each run of characters a lookup table keeps in one piece and stops only at
 * a byte that needs a decision. They differ in the table, in what they do with a rejected ASCII
 * character, and in whether non-ASCII text is escaped. The tables are constants built at compile
 * time.
 */
#include "generator/rdf/rdf_escape.h"

#include <cstddef>

#include "runtime/utf16.h"

namespace zareva::generator::rdf {

namespace {

constexpr CharTable makeTable(std::string_view escaped, bool lineFeed) {
  CharTable t{};  // false from 0x80 up
  // Only 0x20 to 0x7E can become true, so control characters and 0x7F are always escaped, save the
  // line feed when `lineFeed` allows it.
  for (std::size_t c = 0x20; c < 0x7F; ++c) t[c] = escaped.find(static_cast<char>(c)) == std::string_view::npos;
  t['\n'] = lineFeed;
  return t;
}

constexpr CharTable kIri = makeTable(" \"<>\\^`{|}", false);
constexpr CharTable kShortString = makeTable("\"\\", false);
constexpr CharTable kLongString = makeTable("\"\\", true);

constexpr char kHex[] = "0123456789ABCDEF";

// Writes the highest digit first, padded with zeros: 0x20 with 4 digits uses shifts 12, 8, 4 and 0
// and gives 0020.
void putHex(SinkBuffer& out, char32_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.put(kHex[(value >> shift) & 0xF]);
}

void putUnicodeEscape(SinkBuffer& out, char32_t cp) {
  out.put('\\');
  if (cp > 0xFFFF) {
    out.put('U');
    putHex(out, cp, 8);
  } else {
    out.put('u');
    putHex(out, cp, 4);
  }
}

// The code point at `i`, advancing past it. Two surrogates written on their own that form a pair
// are one code point; a lone surrogate is "?".
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const char16_t unit = runtime::encodedSurrogate(text, i);
  if (unit == 0) return runtime::decodeUtf8(text, i);
  i += 3;
  // Only a high surrogate can start a pair. If no low one follows, `i` stays behind the first
  // unit, so what follows is read by the next call.
  if (unit < 0xDC00) {
    const char16_t low = runtime::encodedSurrogate(text, i);
    if (low >= 0xDC00) {
      i += 3;
      // For D83D and DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  return U'?';
}

// Walks `text`: runs of characters the table keeps go out as they are, other ASCII characters
// through `escapeAscii`, the rest by `nonAscii`.
template <class EscapeAscii>
void walk(SinkBuffer& out, std::string_view text, const CharTable& table, NonAscii nonAscii,
          EscapeAscii escapeAscii) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t start = i;
    while (i < text.size() && table[static_cast<unsigned char>(text[i])]) ++i;
    if (i > start) out.put(text.substr(start, i - start));
    if (i == text.size()) break;
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      escapeAscii(b);
      ++i;
      continue;
    }
    const char32_t cp = nextCodePoint(text, i);
    // The lead byte was not ASCII, yet a lone surrogate comes back as "?", which is written
    // plainly even in escaped mode.
    if (cp < 0x80) {
      out.put(static_cast<char>(cp));
    } else if (nonAscii == NonAscii::escaped) {
      putUnicodeEscape(out, cp);
    } else {
      out.putCodePoint(cp);
    }
  }
}

char shortForm(unsigned char c) {
  switch (c) {
    case '\t': return 't';
    case '\n': return 'n';
    case '\r': return 'r';
    case '"': return '"';
    case '\\': return '\\';
    default: return 0;
  }
}

}  // namespace

const CharTable& iriTable() { return kIri; }
const CharTable& shortStringTable() { return kShortString; }
const CharTable& longStringTable() { return kLongString; }

void writeIriChars(SinkBuffer& out, std::string_view text, NonAscii nonAscii) {
  walk(out, text, kIri, nonAscii, [&](unsigned char c) { putUnicodeEscape(out, c); });
}

void writeStringChars(SinkBuffer& out, std::string_view text, const CharTable& table, NonAscii nonAscii) {
  walk(out, text, table, nonAscii, [&](unsigned char c) {
    if (const char form = shortForm(c); form != 0) {
      out.put('\\');
      out.put(form);
    } else {
      putUnicodeEscape(out, c);
    }
  });
}

void writeVerbatim(SinkBuffer& out, std::string_view text) {
  // Every ASCII byte is kept, so the empty callback below is never reached and only non-ASCII text
  // leaves the fast run.
  static constexpr CharTable kAllAscii = [] {
    CharTable t{};
    for (std::size_t c = 0; c < 0x80; ++c) t[c] = true;
    return t;
  }();
  walk(out, text, kAllAscii, NonAscii::verbatim, [](unsigned char) {});
}

}  // namespace zareva::generator::rdf
