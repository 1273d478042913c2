/*
 * Gives URI and CURIE values their grammar tests, hashes and conversions. UriOrCurie::apply picks
 * the case from the look of the text, and later calls on the variant go to the Uri or Curie it
 * holds. isValid hands the text to UriCurieValidator, which matches it against one of two RE2
 * patterns put together by the string builders in the grammar namespace. The compiled patterns are
 * function-local statics, so they are set up once even when several threads make the first call.
 */
#include "runtime/uri.h"

#include <re2/re2.h>

#include <initializer_list>
#include <string>

#include "runtime/hash.h"
#include "runtime/never_destroyed.h"

namespace zareva::runtime {
namespace {

// The case name seeds the hash, so a Uri and a Curie of the same text, which are unequal, normally
// hash apart.
std::int32_t caseHash(std::string_view caseName, const std::string& original) {
  return ProductHash(caseName).mix(textHash(original)).finish(1);
}

// application/x-www-form-urlencoded byte serialisation.
void appendFormEncoded(std::string& out, std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Works on bytes, so a non-ASCII character gives one escape per UTF-8 byte: "é" becomes
  // "%C3%A9". The unsigned type keeps bytes above 0x7F from becoming negative indexes into kHex.
  for (unsigned char c : name) {
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '-' || c == '*' || c == '_';
    if (keep) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
}


// The grammars are assembled from named sub-patterns so that each rule reads like its definition.
// Only the rules listed as groups capture; everything else is a non-capturing group. The patterns
// are built on first use, never at load time.
namespace grammar {

// RE2 refuses a pattern that uses a group name twice, so a builder containing a group can appear
// just once in a pattern.
std::string group(std::string_view name, const std::string& body) {
  return "(?P<" + std::string(name) + ">" + body + ")";
}
std::string opt(const std::string& body) { return "(?:" + body + ")?"; }
std::string any(const std::string& body) { return "(?:" + body + ")*"; }
std::string alt(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "(?:" : "|") + p;
  return out + ")";
}

constexpr std::string_view kHexdig = "[0-9A-Fa-f]";
constexpr std::string_view kUnreserved = R"(A-Za-z0-9\-._~)";  // inside a class
constexpr std::string_view kSubDelims = R"(!$&'()*+,;=)";       // inside a class
constexpr std::string_view kDecOctet = "(?:25[0-5]|2[0-4][0-9]|1[0-9]{2}|[1-9][0-9]|[0-9])";
constexpr std::string_view kScheme = R"([A-Za-z][A-Za-z0-9+\-.]*)";
constexpr std::string_view kPrefix = R"([A-Za-z_][A-Za-z0-9.\-_]*)";

// A character class of unreserved and sub-delims plus `extra`, or a percent-escape.
std::string charOrEscape(std::string_view extra) {
  return alt({"[" + std::string(kUnreserved) + std::string(kSubDelims) + std::string(extra) + "]",
              "%" + std::string(kHexdig) + "{2}"});
}

std::string pchar() { return charOrEscape(":@"); }
std::string pathAbempty() { return any("/" + pchar() + "*"); }
// After the "/" comes a non-empty segment or nothing, so "//" is never read as an absolute path
// and stays the mark of an authority.
std::string pathAbsolute() { return "/" + opt(pchar() + "+" + pathAbempty()); }
std::string queryAndFragment() {
  std::string body = any(alt({pchar(), "[/?]"}));
  return opt(R"(\?)" + group("query", body)) + opt("#" + group("fragment", body));
}

std::string ipv4() {
  std::string octet(kDecOctet);
  return octet + R"(\.)" + octet + R"(\.)" + octet + R"(\.)" + octet;
}

std::string ipv6() {
  const std::string h16 = std::string(kHexdig) + "{1,4}";
  const std::string ls32 = alt({h16 + ":" + h16, ipv4()});
  auto times = [&](int n) { return "(?:" + h16 + ":){" + std::to_string(n) + "}"; };
  // optionally ( up to n ( h16 ":" ), then h16 )
  auto head = [&](int n) { return opt("(?:" + h16 + ":){0," + std::to_string(n) + "}" + h16); };
  // head(n) allows n + 1 groups, so a form with "::" has at most seven, ls32 counting as two:
  // head(3) gives 4, plus 1, plus 2. "1:2::3" matches the head(5) form.
  return alt({
      times(6) + ls32,
      "::" + times(5) + ls32,
      opt(h16) + "::" + times(4) + ls32,
      head(1) + "::" + times(3) + ls32,
      head(2) + "::" + times(2) + ls32,
      head(3) + "::" + h16 + ":" + ls32,
      head(4) + "::" + ls32,
      head(5) + "::" + h16,
      head(6) + "::",
  });
}

std::string authority() {
  // Only the lower-case version flag opens a future address form.
  std::string ipvFuture = "v" + std::string(kHexdig) + R"(+\.[)" + std::string(kUnreserved) +
                          std::string(kSubDelims) + ":]+";
  std::string ipLiteral = R"(\[)" + alt({ipv6(), ipvFuture}) + R"(\])";
  std::string host = group("host", alt({ipLiteral, ipv4(), any(charOrEscape(""))}));
  std::string userinfo = group("userinfo", any(charOrEscape(":")));
  return group("authority", opt(userinfo + "@") + host + opt(":" + group("port", "[0-9]*")));
}

std::string uriPattern() {
  std::string pathRootless = pchar() + "+" + pathAbempty();
  // The rest may be empty, so "ex:" passes here although UriReference::parse refuses it.
  // "ex:Person" passes too, as scheme and rootless path.
  std::string hierPart = group(
      "hierPart", alt({"//" + authority() + pathAbempty(), pathAbsolute(), pathRootless, ""}));
  return group("uri", group("scheme", std::string(kScheme)) + ":" + hierPart + queryAndFragment());
}

std::string curiePattern() {
  // A first segment with no "/" before it must not hold ":", so "ex:a:b" fails while "ex:a/b:c"
  // passes.
  std::string relativePart = alt({
      "//" + authority() + group("pathAbempty", pathAbempty()),
      group("pathAbsolute", pathAbsolute()),
      group("pathNoscheme", charOrEscape("@") + "+" + pathAbempty()),
      group("pathEmpty", ""),
  });
  // Both the prefix and its colon may be missing: "Person", ":Person" and the empty text pass.
  std::string prefixPart = opt(opt(group("prefix", std::string(kPrefix))) + ":");
  return group("curie", prefixPart + group("relativeRef", relativePart + queryAndFragment()));
}

}  // namespace grammar

}  // namespace

Uri Uri::synthetic(std::string_view base, std::string_view name) {
  std::string text;
  text.reserve(base.size() + name.size());  // names are mostly kept as they are
  // Nothing is put between the parts: base "ex:" and name "a b/c" give "ex:a+b%2Fc".
  text += base;
  appendFormEncoded(text, name);
  return Uri(std::move(text));
}

bool Uri::isValid() const { return UriCurieValidator::validateUri(original_); }
std::int32_t Uri::hashCode() const { return caseHash("Uri", original_); }

bool Curie::isValid() const { return UriCurieValidator::validateCurie(original_); }
std::int32_t Curie::hashCode() const { return caseHash("Curie", original_); }

UriOrCurie UriOrCurie::apply(std::string_view text) {
  if (text.starts_with("urn:") || text.find("://") != std::string_view::npos)
    return Uri(std::string(text));
  return Curie(std::string(text));
}

const std::string& UriOrCurie::original() const {
  // The return type is spelled out because the lambda would otherwise return a copy, leaving the
  // caller a reference to a dead temporary.
  return std::visit([](const auto& v) -> const std::string& { return v.original(); }, value_);
}
bool UriOrCurie::isValid() const {
  return std::visit([](const auto& v) { return v.isValid(); }, value_);
}
std::string UriOrCurie::uri(const PrefixResolver& resolver) const {
  return std::visit([&](const auto& v) { return v.uri(resolver); }, value_);
}
std::string UriOrCurie::curie(const PrefixResolver& resolver) const {
  return std::visit([&](const auto& v) { return v.curie(resolver); }, value_);
}
std::int32_t UriOrCurie::hashCode() const {
  return std::visit([](const auto& v) { return v.hashCode(); }, value_);
}
std::string UriOrCurie::toString() const {
  return std::visit([](const auto& v) { return v.toString(); }, value_);
}

bool UriCurieValidator::validateUri(std::string_view text) {
  // The pattern's classes are ASCII, so a non-ASCII letter has to be percent-escaped to pass;
  // UriReference::parse takes it as it stands.
  static const NeverDestroyed<RE2> re(grammar::uriPattern());
  return RE2::FullMatch(text, *re);
}

bool UriCurieValidator::validateCurie(std::string_view text) {
  static const NeverDestroyed<RE2> re(grammar::curiePattern());
  return RE2::FullMatch(text, *re);
}

}  // namespace zareva::runtime
