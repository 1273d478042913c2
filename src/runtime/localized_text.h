#pragma once
// The value of title and description: one plain text, or texts keyed by language tag. The two
// kinds are closed: a LocalizedText is exactly one of them.
//
//   MultilingualText::Texts t;  t.insertOrAssign("de", "Hallo");  t.insertOrAssign("en", "Hi");
//   LocalizedText text = MultilingualText(std::move(t));
//   text.plain();              // "Hi"
//   text.inLanguage("fr");     // nullopt
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "runtime/ordered_map.h"

namespace zareva::runtime {

class PlainText {
 public:
  explicit PlainText(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  // The text whatever the tag: a plain text is in no stated language.
  std::optional<std::string> inLanguage(std::string_view) const { return text_; }
  const std::string& plain() const { return text_; }

  std::int32_t hashCode() const;
  std::string toString() const;
  friend bool operator==(const PlainText&, const PlainText&) = default;

 private:
  std::string text_;
};

class MultilingualText {
 public:
  using Texts = OrderedMap<std::string, std::string>;

  // Fails with InvalidArgument when `texts` is empty.
  explicit MultilingualText(Texts texts);

  // Language tag to text, in document order. Copies of the value share the map.
  const Texts& texts() const { return *texts_; }
  // Exact, case-sensitive tag match; no fallback from en-GB to en or back.
  std::optional<std::string> inLanguage(std::string_view tag) const;
  // The "en" text, else the text of the smallest tag by UTF-16 code units.
  const std::string& plain() const;

  // Independent of entry order, as equality is.
  std::int32_t hashCode() const;
  std::string toString() const;
  friend bool operator==(const MultilingualText& a, const MultilingualText& b) {
    return a.texts_ == b.texts_ || *a.texts_ == *b.texts_;
  }

 private:
  std::shared_ptr<const Texts> texts_;
};

class LocalizedText {
 public:
  LocalizedText(PlainText text) : value_(std::move(text)) {}                // implicit
  LocalizedText(MultilingualText texts) : value_(std::move(texts)) {}       // implicit

  bool isPlainText() const { return std::holds_alternative<PlainText>(value_); }
  bool isMultilingualText() const { return std::holds_alternative<MultilingualText>(value_); }
  const PlainText* asPlainText() const { return std::get_if<PlainText>(&value_); }
  const MultilingualText* asMultilingualText() const { return std::get_if<MultilingualText>(&value_); }
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit(std::forward<F>(f), value_);
  }

  std::optional<std::string> inLanguage(std::string_view tag) const {
    return visit([&](const auto& t) { return t.inLanguage(tag); });
  }
  const std::string& plain() const {
    return visit([](const auto& t) -> const std::string& { return t.plain(); });
  }

  std::int32_t hashCode() const {
    return visit([](const auto& t) { return t.hashCode(); });
  }
  std::string toString() const {
    return visit([](const auto& t) { return t.toString(); });
  }
  // A plain text never equals a multilingual one, whatever the texts.
  friend bool operator==(const LocalizedText&, const LocalizedText&) = default;

 private:
  std::variant<PlainText, MultilingualText> value_;
};

}  // namespace zareva::runtime

template <>
struct std::hash<zareva::runtime::LocalizedText> {
  std::size_t operator()(const zareva::runtime::LocalizedText& v) const noexcept {
    return static_cast<std::uint32_t>(v.hashCode());
  }
};
