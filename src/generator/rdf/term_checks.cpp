/*
 * Decides whether language tags and IRIs may be written, and turns a refusal into an
 * InvalidArgument that quotes the offending text. A tag is compared with a fixed list first, then
 * split into subtags, which are matched as a private-use tag or walked from left to right as a
 * langtag. For a refused tag the subject is rendered through a temporary N-Triples writer chain,
 * so that cost arises only on failure.
 */
#include "generator/rdf/term_checks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "generator/rdf/ntriples_writer.h"
#include "runtime/ascii.h"
#include "runtime/failure.h"

namespace zareva::generator::rdf {

namespace {

using runtime::isAsciiDigit;
using runtime::isAsciiLetter;

template <class Pred>
bool allOf(std::string_view s, Pred pred) { return std::all_of(s.begin(), s.end(), pred); }
bool isAlnum(char c) { return isAsciiLetter(c) || isAsciiDigit(c); }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Setting bit 0x20 lowers an ASCII letter. Other characters are compared as they are,
           // since the same bit would make "@" equal to a backquote.
           return (isAsciiLetter(x) ? (x | 0x20) : x) == (isAsciiLetter(y) ? (y | 0x20) : y);
         });
}

// Tags from before RFC 4646 that the langtag rule does not cover, kept whole.
bool isGrandfathered(std::string_view tag) {
  static constexpr std::array<std::string_view, 26> kTags = {
      "en-GB-oed", "i-ami",    "i-bnn",     "i-default",  "i-enochian", "i-hak",      "i-klingon",
      "i-lux",     "i-mingo",  "i-navajo",  "i-pwn",      "i-tao",      "i-tay",      "i-tsu",
      "sgn-BE-FR", "sgn-BE-NL", "sgn-CH-DE", "art-lojban", "cel-gaulish", "no-bok",    "no-nyn",
      "zh-guoyu",  "zh-hakka", "zh-min",    "zh-min-nan", "zh-xiang"};
  return std::any_of(kTags.begin(), kTags.end(), [&](std::string_view g) { return equalsIgnoringCase(tag, g); });
}

// The subtags between hyphens; empty when one is empty or holds anything but ASCII letters and
// digits, or more than eight of them.
std::vector<std::string_view> subtags(std::string_view tag) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    // The last subtag has no hyphen after it: find gives npos, which min turns into the end of the
    // tag. A trailing hyphen leaves start at that end, so the next part is empty and the whole tag
    // is refused, as "de--CH" is.
    const std::size_t end = std::min(tag.find('-', start), tag.size());
    const std::string_view part = tag.substr(start, end - start);
    if (part.empty() || part.size() > 8 || !allOf(part, isAlnum)) return {};
    parts.push_back(part);
    if (end == tag.size()) return parts;
    start = end + 1;
  }
}

bool isPrivateUseSingleton(std::string_view s) { return s == "x" || s == "X"; }

// The subtags from `i` on form "x" and at least one more.
bool isPrivateUse(const std::vector<std::string_view>& parts, std::size_t i) {
  return i + 1 < parts.size() && isPrivateUseSingleton(parts[i]);
}

// language ["-" script] ["-" region] *("-" variant) *("-" extension) ["-" privateuse]
bool isLangtag(const std::vector<std::string_view>& p) {
  // Needs at least one subtag. Each optional part advances `i` only when it matches, so a subtag
  // out of order stays unread and fails the last line. "de-CH-1901" takes "de" as language, "CH"
  // as region and "1901" as variant, ending with i == n == 3.
  const std::size_t n = p.size();
  std::size_t i = 0;
  if (p[0].size() < 2 || !allOf(p[0], isAsciiLetter)) return false;
  ++i;
  // Only a language of two or three letters may have extended subtags, as in "zh-yue"; after a
  // longer one, a three-letter subtag matches nothing below.
  if (p[0].size() <= 3) {
    for (int extlang = 0; extlang < 3 && i < n && p[i].size() == 3 && allOf(p[i], isAsciiLetter); ++extlang) ++i;
  }
  if (i < n && p[i].size() == 4 && allOf(p[i], isAsciiLetter)) ++i;
  if (i < n && ((p[i].size() == 2 && allOf(p[i], isAsciiLetter)) || (p[i].size() == 3 && allOf(p[i], isAsciiDigit)))) ++i;
  while (i < n && (p[i].size() >= 5 || (p[i].size() == 4 && isAsciiDigit(p[i][0])))) ++i;
  // "x" is left for the private-use part, whose subtags may be a single character; an extension
  // needs subtags of two or more, and at least one of them, so "de-a" is refused.
  while (i < n && p[i].size() == 1 && !isPrivateUseSingleton(p[i])) {
    const std::size_t singleton = i++;
    while (i < n && p[i].size() >= 2) ++i;
    if (i == singleton + 1) return false;
  }
  return i == n || isPrivateUse(p, i);
}

std::string ntriplesText(ResourceRef term) {
  text::StringOutput out;
  {
    text::Utf8ByteSink sink(out);
    SinkBuffer buffer(sink);
    NTriplesWriter::writeTerm(buffer, term);
    // The bytes pass through two stages: the block into the sink, then the sink into `out`. Both
    // steps must come before take(), in this order, or the text would lack its end.
    buffer.handOver();
    sink.flush();
  }
  return out.take();
}

}  // namespace

bool isWellFormedLanguageTag(std::string_view tag) {
  // Must come before the grammar: "i-klingon" starts with a one-letter subtag, which isLangtag
  // refuses.
  if (isGrandfathered(tag)) return true;
  const std::vector<std::string_view> parts = subtags(tag);
  if (parts.empty()) return false;
  return isPrivateUse(parts, 0) || isLangtag(parts);
}

bool hasScheme(std::string_view iri) {
  // A first character that is no letter rules a scheme out, so "1x:y" fails here; "a/b" fails at
  // the slash, and "urn" runs out without a colon.
  if (iri.empty() || !isAsciiLetter(iri[0])) return false;
  for (std::size_t i = 1; i < iri.size(); ++i) {
    const char c = iri[i];
    if (c == ':') return true;
    if (!isAlnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

void requireWellFormedTag(ResourceRef subject, const LanguageLiteral& literal) {
  if (isWellFormedLanguageTag(literal.language())) return;
  throw runtime::InvalidArgument("malformed language tag '" + literal.language() + "' on " + ntriplesText(subject));
}

void requireWellFormedTags(ResourceRef subject, std::span<const Node> members) {
  // Each member converts to a NodeRef, so the overload that ignores everything but language
  // literals is chosen. The first malformed tag ends the loop.
  for (const Node& member : members) requireWellFormedTag(subject, member);
}

void requireAbsoluteIri(const Iri& iri) {
  if (hasScheme(iri.value())) return;
  throw runtime::InvalidArgument("malformed IRI '" + iri.value() + "': N-Triples needs an absolute IRI");
}

}  // namespace zareva::generator::rdf
