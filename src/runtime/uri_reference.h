#pragma once
// URI references by the generic syntax of RFC 2396 with the IPv6 literals of RFC 2732, also
// admitting non-ASCII characters other than spaces and controls. Components are kept exactly as
// written; nothing is case-folded and no escape is changed unless asked.
//
//   UriReference ref = UriReference::parse("ex:/a/./b/../c");  // throws UriSyntaxError
//   ref.normalized().text();                                    // "ex:/a/c"
#include <optional>
#include <string>
#include <string_view>

namespace zareva::runtime {

class UriReference {
 public:
  // Fails with UriSyntaxError: reason + " at index " + n + ": " + text.
  static UriReference parse(std::string_view text);

  const std::string& text() const { return text_; }
  const std::optional<std::string>& scheme() const { return scheme_; }
  // A scheme followed by text that does not begin with "/", such as urn:a:b.
  bool isOpaque() const { return opaque_; }
  // Present (maybe empty) only when the text has "//" before the path.
  const std::optional<std::string>& authority() const { return authority_; }
  // Empty for an opaque reference, whose text after the scheme is not a path.
  const std::string& path() const { return path_; }
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }

  // Dot segments removed and runs of "/" collapsed; the same text when the path is normal already.
  UriReference normalized() const;

  // The text of the given components: "//" before a present authority, "?" and "#" before a
  // present query and fragment, "./" before a relative path whose first segment holds ":".
  static std::string build(const std::optional<std::string>& scheme,
                           const std::optional<std::string>& authority, std::string_view path,
                           const std::optional<std::string>& query,
                           const std::optional<std::string>& fragment);

 private:
  UriReference() = default;

  std::string text_;
  std::optional<std::string> scheme_;
  bool opaque_ = false;
  std::optional<std::string> authority_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

// Removes dot segments from a hierarchical path and collapses runs of "/".
std::string normalizePath(std::string_view path);

// Decodes percent-escapes as UTF-8 bytes; an invalid sequence becomes U+FFFD.
std::string percentDecode(std::string_view text);

// The components whose characters `percentEncode` keeps as they are.
enum class UriComponent { Authority, Path };

// Escapes, as UTF-8 bytes, every character the component does not allow: "%" always, ASCII
// outside the component's set, spaces and controls. Other non-ASCII characters stay.
std::string percentEncode(std::string_view text, UriComponent component);

}  // namespace zareva::runtime
