/*
 * Parses URI references into their parts, rebuilds them with a normalised path, and converts text
 * to and from percent-escapes. UriReference::parse walks the text from left to right: scheme, then
 * either an opaque rest or authority, path and query, then the fragment. Each part is cut at its
 * delimiter and checked before it is stored, and the first bad character throws UriSyntaxError.
 * normalized runs normalizePath on the path and joins the parts again with build. The functions
 * share no mutable state.
 */
#include "runtime/uri_reference.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/failure.h"
#include "runtime/utf16.h"

namespace zareva::runtime {
namespace {

// ASCII sets of RFC 2396 (with "[" and "]" reserved, as RFC 2732 amends it).
constexpr std::string_view kMark = "-_.!~*'()";
// Serves the query, the fragment and the opaque part. The path set leaves out "?" and the
// brackets.
constexpr std::string_view kReserved = ";/?:@&=+$,[]";
constexpr std::string_view kPathExtra = ";/:@&=+$,";
constexpr std::string_view kAuthorityExtra = ";:@&=+$,";
constexpr std::string_view kSchemeExtra = "+-.";

bool isAlpha(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isHex(char32_t c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool isIn(std::string_view set, char32_t c) {
  // The range test comes first because the cast keeps just the low byte: U+013A would otherwise
  // pass for ":" (0x3A).
  return c < 0x80 && set.find(static_cast<char>(c)) != std::string_view::npos;
}
bool isUnreserved(char32_t c) { return isAlpha(c) || isDigit(c) || isIn(kMark, c); }

// Non-ASCII characters that may stand unescaped: all but spaces and controls.
bool isOther(char32_t c) {
  if (c <= 0x9F) return false;  // ASCII and the C1 controls
  // U+00A0, the no-break space, is a space separator and is refused here.
  auto type = u_charType(static_cast<UChar32>(c));
  return type != U_SPACE_SEPARATOR && type != U_LINE_SEPARATOR && type != U_PARAGRAPH_SEPARATOR;
}

// "%" is in none of the sets, so a caller that admits escapes must handle it before asking here.
bool allowedIn(UriComponent component, char32_t c) {
  if (isUnreserved(c) || isOther(c)) return true;
  switch (component) {
    case UriComponent::Authority: return isIn(kAuthorityExtra, c) || c == '[' || c == ']';
    case UriComponent::Path: return isIn(kPathExtra, c);
  }
  return false;
}

// Expects a digit that isHex has accepted; what is not 0-9 or A-F is taken as lower-case.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return c - 'a' + 10;
}

// Walks one component of the text, checking each character against the component's set.
class Checker {
 public:
  // Keeps a view, so the text must outlive the checker. Positions are byte offsets in the whole
  // text, not in the component.
  explicit Checker(std::string_view text) : text_(text) {}

  [[noreturn]] void fail(std::string_view reason, std::size_t pos) const {
    throw UriSyntaxError(std::string(reason) + " at index " +
                         std::to_string(utf16Length(text_.substr(0, pos))) + ": " +
                         std::string(text_));
  }

  // Checks [begin, end): each character is an escape (where `escapes` admits them) or satisfies
  // `allowed`.
  template <class Allowed>
  void check(std::size_t begin, std::size_t end, std::string_view name, Allowed allowed,
             bool escapes = true) const {
    for (std::size_t pos = begin; pos < end;) {
      std::size_t at = pos;
      if (escapes && text_[pos] == '%') {
        // The whole escape must lie before `end`: in "a%4?1" the path stops at "?", so "%4" fails.
        if (pos + 2 >= end || !isHex(static_cast<unsigned char>(text_[pos + 1])) ||
            !isHex(static_cast<unsigned char>(text_[pos + 2])))
          fail("Malformed escape pair", at);
        pos += 3;
        continue;
      }
      char32_t c = decodeUtf8(text_, pos);
      // Bad bytes decode to the replacement character; comparing the bytes tells them from a real
      // U+FFFD in the text, which is judged like any other character.
      bool malformed = c == kReplacementChar && text_.substr(at, 3) != "\xEF\xBF\xBD";
      if (malformed || !allowed(c)) fail("Illegal character in " + std::string(name), at);
    }
  }

 private:
  std::string_view text_;
};

// A group of one to four hexadecimal digits, or (last only) a dotted IPv4 address worth two.
bool validIpv6(std::string_view s) {
  // Counts 16-bit units; "::" stands for the missing ones and may occur once. "1::3" counts two
  // units with `elided` set and passes; an empty text counts none and fails at the end.
  int units = 0;
  bool elided = false;
  std::size_t pos = 0;
  if (s.starts_with("::")) {
    elided = true;
    pos = 2;
    if (pos == s.size()) return true;
  }
  while (pos < s.size()) {
    std::size_t end = s.find(':', pos);
    std::string_view group = s.substr(pos, end == std::string_view::npos ? s.npos : end - pos);
    if (end == std::string_view::npos && group.find('.') != std::string_view::npos) {
      int octets = 0;
      // Running up to p == size makes a trailing dot yield an empty octet, which is refused.
      for (std::size_t p = 0; p <= group.size(); ++octets) {
        std::size_t dot = std::min(group.find('.', p), group.size());
        std::string_view o = group.substr(p, dot - p);
        // The limit of three digits keeps v below 1000, so it cannot overflow. Leading zeros are
        // accepted: "010" is 10.
        if (o.empty() || o.size() > 3) return false;
        int v = 0;
        for (char c : o) {
          if (!isDigit(static_cast<unsigned char>(c))) return false;
          v = v * 10 + (c - '0');
        }
        if (v > 255) return false;
        p = dot + 1;
      }
      if (octets != 4) return false;
      units += 2;
      break;
    }
    // An empty group comes from a single leading ":" or a third colon, as in ":1" or "1:::2".
    if (group.empty() || group.size() > 4) return false;
    for (char c : group)
      if (!isHex(static_cast<unsigned char>(c))) return false;
    ++units;
    if (end == std::string_view::npos) break;
    pos = end + 1;
    if (s.substr(end).starts_with("::")) {
      if (elided) return false;
      elided = true;
      pos = end + 2;
      if (pos == s.size()) break;
    } else if (pos == s.size()) {
      return false;  // a trailing single ":"
    }
  }
  // "::" must stand for at least one unit, so eight written units beside it fail.
  return elided ? units <= 7 : units == 8;
}

void checkAuthority(const Checker& checker, std::string_view text, std::size_t begin,
                    std::size_t end) {
  std::string_view authority = text.substr(begin, end - begin);
  std::size_t open = authority.find('[');
  // allowedIn admits brackets in an authority, but here they may stand just around an IPv6 host,
  // which is checked separately.
  auto plain = [](char32_t c) {
    return allowedIn(UriComponent::Authority, c) && c != '[' && c != ']';
  };
  if (open == std::string_view::npos) {
    checker.check(begin, end, "authority", plain);
    return;
  }
  // Only a host may be bracketed: [userinfo "@"] "[" IPv6 "]" [":" port].
  if (open != 0 && authority[open - 1] != '@')
    checker.fail("Illegal character in authority", begin + open);
  checker.check(begin, begin + open, "authority", plain);
  std::size_t close = authority.find(']', open);
  if (close == std::string_view::npos)
    checker.fail("Expected closing bracket for IPv6 address", end);
  if (!validIpv6(authority.substr(open + 1, close - open - 1)))
    checker.fail("Malformed IPv6 address", begin + open + 1);
  std::size_t after = close + 1;
  if (after < authority.size()) {
    if (authority[after] != ':') checker.fail("Illegal character in authority", begin + after);
    // An empty port passes, since the range is then empty.
    checker.check(begin + after + 1, end, "port", [](char32_t c) { return isDigit(c); }, false);
  }
}

}  // namespace

UriReference UriReference::parse(std::string_view text) {
  UriReference ref;
  ref.text_ = std::string(text);
  Checker checker(text);
  auto uric = [](char32_t c) { return isUnreserved(c) || isOther(c) || isIn(kReserved, c); };
  auto path = [](char32_t c) { return allowedIn(UriComponent::Path, c); };

  std::size_t pos = 0;
  // A colon ends a scheme only when it comes before any "/", "?" or "#": "a/b:c" is a relative
  // path.
  std::size_t delimiter = text.find_first_of(":/?#");
  if (delimiter != std::string_view::npos && text[delimiter] == ':') {
    if (delimiter == 0) checker.fail("Expected scheme name", 0);
    if (!isAlpha(static_cast<unsigned char>(text[0])))
      checker.fail("Illegal character in scheme name", 0);
    checker.check(
        1, delimiter, "scheme name",
        [](char32_t c) { return isAlpha(c) || isDigit(c) || isIn(kSchemeExtra, c); }, false);
    ref.scheme_ = std::string(text.substr(0, delimiter));
    pos = delimiter + 1;
    // Also ensures that text[pos] exists for the next test.
    if (pos == text.size() || text[pos] == '#') checker.fail("Expected scheme-specific part", pos);
    // Without a "/" after the scheme, the rest up to "#" stays in text_ alone, and a "?" in it
    // starts no query. "ex:Person" takes this branch.
    if (text[pos] != '/') {
      ref.opaque_ = true;
      std::size_t hash = std::min(text.find('#', pos), text.size());
      checker.check(pos, hash, "opaque part", uric);
      if (hash < text.size()) {
        checker.check(hash + 1, text.size(), "fragment", uric);
        ref.fragment_ = std::string(text.substr(hash + 1));
      }
      return ref;
    }
  }
  if (text.substr(pos).starts_with("//")) {
    std::size_t end = std::min(text.find_first_of("/?#", pos + 2), text.size());
    checkAuthority(checker, text, pos + 2, end);
    // May be present but empty: "///p" gives an empty authority and the path "/p", and build
    // writes the "//" back.
    ref.authority_ = std::string(text.substr(pos + 2, end - pos - 2));
    pos = end;
  }
  std::size_t pathEnd = std::min(text.find_first_of("?#", pos), text.size());
  checker.check(pos, pathEnd, "path", path);
  ref.path_ = std::string(text.substr(pos, pathEnd - pos));
  pos = pathEnd;
  if (pos < text.size() && text[pos] == '?') {
    std::size_t end = std::min(text.find('#', pos), text.size());
    checker.check(pos + 1, end, "query", uric);
    ref.query_ = std::string(text.substr(pos + 1, end - pos - 1));
    pos = end;
  }
  // The path stops at "?" or "#" and the query at "#", so what is left starts with "#". A second
  // "#" is refused, since uric does not admit it.
  if (pos < text.size()) {
    checker.check(pos + 1, text.size(), "fragment", uric);
    ref.fragment_ = std::string(text.substr(pos + 1));
  }
  return ref;
}

UriReference UriReference::normalized() const {
  if (opaque_ || path_.empty()) return *this;
  std::string path = normalizePath(path_);
  if (path == path_) return *this;
  UriReference out = *this;
  // The text is built before `path` is moved from. Scheme and authority keep their spelling,
  // letter case included.
  out.text_ = build(scheme_, authority_, path, query_, fragment_);
  out.path_ = std::move(path);
  return out;
}

std::string UriReference::build(const std::optional<std::string>& scheme,
                                const std::optional<std::string>& authority, std::string_view path,
                                const std::optional<std::string>& query,
                                const std::optional<std::string>& fragment) {
  std::string out;
  // An absent part leaves out its delimiter, an empty one keeps it: an empty query still writes
  // "?". Nothing is escaped or checked here.
  if (scheme) out += *scheme + ":";
  if (authority) out += "//" + *authority;
  // Without the "./" a first segment holding ":" would read as a scheme.
  if (!scheme && !authority && !path.starts_with('/') &&
      path.substr(0, path.find('/')).find(':') != std::string_view::npos)
    out += "./";
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

std::string normalizePath(std::string_view path) {
  const bool absolute = path.starts_with('/');
  bool trailingSlash = path.ends_with('/');
  std::vector<std::string_view> kept;
  // "/a/./b/../c" keeps a and b, removes b at "..", and gives "/a/c". Empty segments are dropped,
  // so "a//b" becomes "a/b".
  for (std::size_t pos = 0; pos <= path.size();) {
    std::size_t end = std::min(path.find('/', pos), path.size());
    std::string_view segment = path.substr(pos, end - pos);
    const bool last = end == path.size();
    pos = end + 1;
    if (segment.empty()) continue;
    // A ".." with nothing to remove is kept, even at the root: "../a" and "/../a" stay as they
    // are.
    if (segment == "." || (segment == ".." && !kept.empty() && kept.back() != "..")) {
      if (segment == "..") kept.pop_back();
      // A final "." or removed ".." leaves a directory, so "a/b/.." becomes "a/".
      trailingSlash = trailingSlash || last;
      continue;
    }
    kept.push_back(segment);
  }
  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) out += '/';
    out += kept[i];
  }
  // With no segment left no slash is added: "a/.." becomes empty rather than absolute, and "/"
  // does not become "//".
  if (trailingSlash && !kept.empty()) out += '/';
  // Dropping segments can bring a colon to the front: "x/../a:b" becomes "./a:b", as "a:b" would
  // read as a scheme. build then finds "." first and adds no second "./".
  if (!absolute && !kept.empty() && kept.front().find(':') != std::string_view::npos)
    out.insert(0, "./");
  return out;
}

std::string percentDecode(std::string_view text) {
  if (text.find('%') == std::string_view::npos) return std::string(text);
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An incomplete escape stays as literal text. Decoding happens once: "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size() && isHex(static_cast<unsigned char>(text[i + 1])) &&
        isHex(static_cast<unsigned char>(text[i + 2]))) {
      bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  std::string out;
  out.reserve(bytes.size());
  // A second pass is needed because one character may span several escapes: "%C3%A9" is two bytes
  // but one character.
  for (std::size_t pos = 0; pos < bytes.size();) appendUtf8(out, decodeUtf8(bytes, pos));
  return out;
}

std::string percentEncode(std::string_view text, UriComponent component) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t at = pos;
    char32_t c = decodeUtf8(text, pos);
    // "%" is escaped even when it starts an escape, so encoding twice changes the text: "a b"
    // gives "a%20b", then "a%2520b".
    if (c != '%' && allowedIn(component, c)) {
      out.append(text.substr(at, pos - at));
      continue;
    }
    // Escapes each byte of the refused character: U+00A0 gives "%C2%A0".
    for (std::size_t i = at; i < pos; ++i) {
      auto b = static_cast<unsigned char>(text[i]);
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    }
  }
  return out;
}

}  // namespace zareva::runtime
