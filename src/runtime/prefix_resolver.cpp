#include "runtime/prefix_resolver.h"

#include <utility>

#include "runtime/failure.h"

namespace zareva::runtime {
namespace {

constexpr std::size_t kInitialEntries = 32;

// Escapes whose decoded character carries structure (or is "%") differ from the character
// itself; every other escape means the same as its decoded text.
constexpr std::string_view kSignificantEscapes = "%:/?#[]@!$&'()*+,;=";

// A form in which two URI texts are equal when they name the same resource: insignificant
// escapes decoded to raw bytes, significant ones kept with upper-case digits.
std::string escapeInsensitive(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    int hi = i + 2 < text.size() && text[i] == '%' ? hex(text[i + 1]) : -1;
    int lo = hi >= 0 ? hex(text[i + 2]) : -1;
    if (lo < 0) {
      out += text[i];
      continue;
    }
    char byte = static_cast<char>(hi * 16 + lo);
    if (kSignificantEscapes.find(byte) != std::string_view::npos) {
      out += '%';
      out += kHex[hi];
      out += kHex[lo];
    } else {
      out += byte;
    }
    i += 2;
  }
  return out;
}

bool sameResource(std::string_view a, std::string_view b) {
  return a == b || escapeInsensitive(a) == escapeInsensitive(b);
}

[[noreturn]] void fail(std::string message) { throw RuntimeFailure(std::move(message)); }

// A normalised URI split into the namespace to look up and the local part.
struct Split {
  std::string candidate;
  std::string local;    // percent-decoded
  std::string written;  // the local part as written
};

Split split(const UriReference& uri) {
  const std::string& text = uri.text();
  // A fragment or query is cut after its "#" or "?", escaped or not.
  auto cutTail = [&](const std::string& tail) {
    return Split{text.substr(0, text.size() - tail.size()), percentDecode(tail), tail};
  };
  if (uri.fragment()) return cutTail(*uri.fragment());
  if (uri.query()) return cutTail(*uri.query());

  std::string local = BasicPrefixResolver::getLastPathSegment(uri);
  std::string path = percentDecode(uri.path());
  // A path ending in "/" has no segment that could be cut off and appended again.
  if (local.empty() || path.ends_with('/')) return Split{text, "", ""};
  path.erase(path.rfind('/') + 1);
  std::optional<std::string> authority;
  if (uri.authority())
    authority = percentEncode(percentDecode(*uri.authority()), UriComponent::Authority);
  std::string candidate = UriReference::build(
      uri.scheme(), authority, percentEncode(path, UriComponent::Path), std::nullopt, std::nullopt);
  return Split{std::move(candidate), std::move(local),
               uri.path().substr(uri.path().rfind('/') + 1)};
}

}  // namespace

BasicPrefixResolver::BasicPrefixResolver(std::string label) : label_(std::move(label)) {
  prefixToNamespace_.reserve(kInitialEntries);
  namespaceToPrefix_.reserve(kInitialEntries);
}

void BasicPrefixResolver::add(std::string_view prefix, std::string_view ns) {
  std::string normal = UriReference::parse(ns).normalized().text();
  if (!(normal.ends_with('/') || normal.ends_with('?') || normal.ends_with('#'))) normal += '/';
  prefixToNamespace_.insert_or_assign(std::string(prefix), normal);
  namespaceToPrefix_.insert_or_assign(std::move(normal), std::string(prefix));
}

void BasicPrefixResolver::addAll(const BasicPrefixResolver& other) {
  for (const auto& [prefix, ns] : other.prefixToNamespace_)
    prefixToNamespace_.insert_or_assign(prefix, ns);
  for (const auto& [ns, prefix] : other.namespaceToPrefix_)
    namespaceToPrefix_.insert_or_assign(ns, prefix);
}

std::optional<std::string> BasicPrefixResolver::resolvePrefix(std::string_view prefix) const {
  auto it = prefixToNamespace_.find(prefix);
  if (it == prefixToNamespace_.end()) return std::nullopt;
  return it->second;
}

std::string BasicPrefixResolver::expand(std::string_view curie) const {
  std::size_t colon = curie.find(':');
  if (colon == std::string_view::npos) return std::string(curie);
  std::string_view prefix = curie.substr(0, colon);
  auto it = prefixToNamespace_.find(prefix);
  if (it == prefixToNamespace_.end())
    fail("Unknown prefix '" + std::string(prefix) + "' for CURIE '" + std::string(curie) +
         "' in schema '" + label_ + "'");
  return it->second + std::string(curie.substr(colon + 1));
}

std::string BasicPrefixResolver::compact(std::string_view uri) const {
  UriReference normal = UriReference::parse(uri).normalized();
  Split parts = split(normal);
  // A reverse entry counts only while its prefix is still bound to that namespace: a prefix
  // bound again elsewhere would otherwise give a CURIE that expands to another URI.
  auto hit = namespaceToPrefix_.find(parts.candidate);
  if (hit == namespaceToPrefix_.end() || resolvePrefix(hit->second) != parts.candidate)
    fail("Unknown uri: " + parts.candidate);
  if (parts.local.empty())
    fail("Cannot compact uri without fragment, query, or last path segment: " + std::string(uri));
  // Decoding can lose meaning (an escaped "&" or "#", "%25", a broken UTF-8 sequence); the
  // written form expands back exactly when the namespace is the written text before it.
  std::string local = std::move(parts.local);
  if (!sameResource(parts.candidate + local, normal.text())) {
    local = std::move(parts.written);
    if (!sameResource(parts.candidate + local, normal.text()))
      fail("Cannot compact uri without changing its meaning: " + std::string(uri));
  }
  return hit->second + ":" + local;
}

std::string BasicPrefixResolver::getLastPathSegment(const UriReference& uri) {
  if (uri.isOpaque()) return "";
  std::string path = percentDecode(uri.path());
  if (path.ends_with('/')) path.pop_back();
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(slash + 1);
}

}  // namespace zareva::runtime
