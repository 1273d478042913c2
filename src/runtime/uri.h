#pragma once
// URI and CURIE values. A value keeps its text exactly as written and is never checked when it is
// made; `isValid` asks the grammar separately. Turning one form into the other needs a schema's
// prefix map, which the values borrow from the caller as a `PrefixResolver`.
//
// Values are immutable and may be shared by any number of threads.
//
//   UriOrCurie v = UriOrCurie::apply("ex:Person");   // a Curie
//   std::string full = v.uri(resolver);               // the resolver's expand("ex:Person")
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace zareva::runtime {

// Expands CURIE texts and compacts URI texts against one prefix map.
class PrefixResolver {
 public:
  virtual ~PrefixResolver() = default;
  virtual std::string expand(std::string_view curie) const = 0;
  virtual std::string compact(std::string_view uri) const = 0;
};

class Uri {
 public:
  explicit Uri(std::string original) : original_(std::move(original)) {}
  // `base` followed by the form-URL encoding of `name`; the base carries its own separator.
  static Uri synthetic(std::string_view base, std::string_view name);

  const std::string& original() const { return original_; }
  bool isValid() const;
  // The text itself; the resolver is not consulted.
  std::string uri(const PrefixResolver&) const { return original_; }
  // The resolver's compact of the text; its failures pass through.
  std::string curie(const PrefixResolver& resolver) const { return resolver.compact(original_); }
  std::int32_t hashCode() const;
  std::string toString() const { return "Uri(" + original_ + ")"; }

  friend bool operator==(const Uri&, const Uri&) = default;

 private:
  std::string original_;
};

class Curie {
 public:
  explicit Curie(std::string original) : original_(std::move(original)) {}

  const std::string& original() const { return original_; }
  bool isValid() const;
  // The resolver's expand of the text; its failures pass through.
  std::string uri(const PrefixResolver& resolver) const { return resolver.expand(original_); }
  // The text itself; the resolver is not consulted.
  std::string curie(const PrefixResolver&) const { return original_; }
  std::int32_t hashCode() const;
  std::string toString() const { return "Curie(" + original_ + ")"; }

  friend bool operator==(const Curie&, const Curie&) = default;

 private:
  std::string original_;
};

// Either a Uri or a Curie; the set of cases is closed.
class UriOrCurie {
 public:
  // A text starting with "urn:" or containing "://" is a Uri, any other text a Curie.
  static UriOrCurie apply(std::string_view text);

  UriOrCurie(Uri uri) : value_(std::move(uri)) {}        // NOLINT(google-explicit-constructor)
  UriOrCurie(Curie curie) : value_(std::move(curie)) {}  // NOLINT(google-explicit-constructor)

  bool isUri() const { return std::holds_alternative<Uri>(value_); }
  bool isCurie() const { return std::holds_alternative<Curie>(value_); }
  const Uri* asUri() const { return std::get_if<Uri>(&value_); }
  const Curie* asCurie() const { return std::get_if<Curie>(&value_); }

  const std::string& original() const;
  bool isValid() const;
  std::string uri(const PrefixResolver& resolver) const;
  std::string curie(const PrefixResolver& resolver) const;
  std::int32_t hashCode() const;
  std::string toString() const;

  // Same case and same text: a Uri never equals a Curie.
  friend bool operator==(const UriOrCurie&, const UriOrCurie&) = default;

 private:
  std::variant<Uri, Curie> value_;
};

// The whole-text grammar tests; the compiled expressions are built on first use and shared.
struct UriCurieValidator {
  static bool validateUri(std::string_view text);
  static bool validateCurie(std::string_view text);
};

}  // namespace zareva::runtime

template <>
struct std::hash<zareva::runtime::Uri> {
  std::size_t operator()(const zareva::runtime::Uri& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
template <>
struct std::hash<zareva::runtime::Curie> {
  std::size_t operator()(const zareva::runtime::Curie& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
template <>
struct std::hash<zareva::runtime::UriOrCurie> {
  std::size_t operator()(const zareva::runtime::UriOrCurie& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
