#pragma once
// The prefix map of one schema: expands CURIE texts to URI texts and compacts URI texts to CURIE
// texts. Built by one thread (constructor, then `add` and `addAll`), then published and only read;
// any number of threads may query it at once, without locks.
//
//   BasicPrefixResolver r("https://example.org/schema");
//   r.add("ex", "https://example.org/ns");   // stored as "https://example.org/ns/"
//   r.expand("ex:Person");                    // "https://example.org/ns/Person"
//   r.compact("https://example.org/ns/Person");  // "ex:Person"
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/uri.h"
#include "runtime/uri_reference.h"

namespace zareva::runtime {

class BasicPrefixResolver final : public PrefixResolver {
 public:
  explicit BasicPrefixResolver(std::string label);

  // Binds `prefix` to the normalised namespace; fails with UriSyntaxError (maps unchanged) when
  // the namespace is not a URI reference. Later bindings win.
  void add(std::string_view prefix, std::string_view ns);
  // Copies the other's bindings over this resolver's; the label stays.
  void addAll(const BasicPrefixResolver& other);

  std::optional<std::string> resolvePrefix(std::string_view prefix) const;
  // Namespace of the text before the first ":" followed by the rest; a text without ":" is
  // returned as it is. Fails with RuntimeFailure when the prefix is not bound.
  std::string expand(std::string_view curie) const override;
  // A CURIE whose expansion denotes the normalised URI. Fails with UriSyntaxError when the text
  // is not a URI reference, and with RuntimeFailure when no bound namespace fits.
  std::string compact(std::string_view uri) const override;

  const std::string& label() const { return label_; }

  // The percent-decoded last segment of a hierarchical path, one trailing "/" ignored; empty for
  // an opaque reference and for a path without "/".
  static std::string getLastPathSegment(const UriReference& uri);

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

  std::string label_;
  TextMap prefixToNamespace_;
  TextMap namespaceToPrefix_;
};

}  // namespace zareva::runtime
