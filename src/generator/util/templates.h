#pragma once
// Indented text templates, as the GraphQL and Scala generators write their output: literal parts
// with arguments between them. The lines of a template after the first start with blanks and a
// margin "|", which `stripMargin` removes once the text is complete. Every argument is rendered
// and stripped of white space at both ends; an argument that stands right after the margin and n
// blanks (or that opens the template after n blanks only) is re-indented: its line ends become
// "\n" and each later line gets n blanks, so that after margin stripping all its lines start in
// the column of its first one. Anywhere else an argument is inserted as it is.
//
// Parts are the string literals of our own code, escapes already translated by the compiler.
// Arguments: texts, `Printable`s, integers, booleans ("true"/"false") and `unit` (nothing).
// Pure functions; any thread.
//
//   std::string body = indent("type ", name, " {\n  |  ", fields, "\n  |}");
//   // fields "a: Int\nb: Int" gives "type T {\n  |  a: Int\n  b: Int\n  |}"
//   std::string text = stripMargin(body);   // "type T {\n  a: Int\n  b: Int\n}"
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zareva::generator::util {

// A value that renders itself inside a template.
class Printable {
 public:
  virtual ~Printable() = default;
  virtual std::string print() const = 0;

 protected:
  Printable() = default;
  Printable(const Printable&) = default;
  Printable& operator=(const Printable&) = default;
};

// The argument that renders as nothing.
struct Unit {};
inline constexpr Unit unit{};

namespace template_detail {
template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, signed char> ||
                    std::same_as<T, unsigned char> || std::same_as<T, wchar_t> ||
                    std::same_as<T, char8_t> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;
}  // namespace template_detail

// One rendered argument. It may view the caller's text, so it lives only for the call it is
// passed to. A null text or `Printable` pointer fails with NullReference.
class TemplateArg {
 public:
  TemplateArg(std::string_view text) : text_(text) {}
  TemplateArg(const std::string& text) : text_(text) {}
  TemplateArg(const char* text);
  TemplateArg(const Printable& value) : owned_(value.print()), text_(owned_) {}
  TemplateArg(const Printable* value);
  TemplateArg(Unit) {}
  // Exactly bool: a pointer must not become "true".
  template <std::same_as<bool> B>
  TemplateArg(B value) : text_(value ? "true" : "false") {}
  template <std::integral I>
    requires(!std::same_as<I, bool> && !template_detail::Character<I>)
  TemplateArg(I value) {
    const auto end = std::to_chars(digits_.data(), digits_.data() + digits_.size(), value).ptr;
    text_ = std::string_view(digits_.data(), static_cast<std::size_t>(end - digits_.data()));
  }
  // A character is neither a number nor, on its own, necessarily a whole UTF-8 text.
  template <template_detail::Character C>
  TemplateArg(C) = delete;

  // `text_` may point into the object itself.
  TemplateArg(const TemplateArg&) = delete;
  TemplateArg& operator=(const TemplateArg&) = delete;

  std::string_view text() const { return text_; }

 private:
  std::string owned_;
  std::array<char, 24> digits_{};
  std::string_view text_;
};

// A template filled one part and argument at a time, for generators that assemble the pairs
// themselves; `indent` is built on it.
//
//   IndentedText t;
//   t.add("object ", name).add(" {\n  |  ", cases);
//   std::string body = std::move(t).finish("\n  |}");
class IndentedText {
 public:
  explicit IndentedText(std::size_t capacity = 0) { text_.reserve(capacity); }

  // Appends `part`, then `arg` placed as the part says.
  IndentedText& add(std::string_view part, const TemplateArg& arg);
  // Appends the last part and hands the text over.
  std::string finish(std::string_view lastPart) &&;

 private:
  std::string text_;
  bool first_ = true;
};

// Parts and arguments apart; there must be one part more than arguments (InvalidArgument otherwise).
std::string indentParts(std::span<const std::string_view> parts, std::span<const TemplateArg> args);

namespace template_detail {
template <class T>
concept Part = std::is_array_v<T> || std::same_as<T, std::string_view>;

template <class Items, std::size_t... I>
std::string indentPairs(const Items& items, std::index_sequence<I...>) {
  constexpr std::size_t n = sizeof...(I);
  static_assert((Part<std::remove_cvref_t<std::tuple_element_t<2 * I, Items>>> && ... &&
                 Part<std::remove_cvref_t<std::tuple_element_t<2 * n, Items>>>),
                "indent: parts (every other item, from the first) are string literals");
  const std::array<std::string_view, n + 1> parts{std::string_view(std::get<2 * I>(items))...,
                                                  std::string_view(std::get<2 * n>(items))};
  const std::array<TemplateArg, n> args{TemplateArg(std::get<2 * I + 1>(items))...};
  return indentParts(parts, args);
}
}  // namespace template_detail

// The filled template: part, argument, part, ..., part. The margin stays; see `stripMargin`.
template <class... Items>
  requires(sizeof...(Items) % 2 == 1)
std::string indent(const Items&... items) {
  return template_detail::indentPairs(std::forward_as_tuple(items...),
                                      std::make_index_sequence<sizeof...(Items) / 2>{});
}

// `text` without the white space at both ends that templates trim from their arguments (the
// no-break spaces are kept).
std::string_view trimmed(std::string_view text);

// Removes the margin: in each line (ended by "\n", "\r" or "\r\n", which it keeps) the leading
// characters up to U+0020 are passed over, and when `margin` follows, everything up to and
// including it goes. Other lines stay as they are.
std::string stripMargin(std::string_view text, char margin = '|');

// Appends `value` as `stripMargin` leaves it once a template has placed it after text of a line:
// after the margin and `column` blanks (re-indented), or, without a column, after anything else
// (as it is). For a writer that fills a long template piece by piece in place of `indent`.
//
//   out += "object O {\n  ";
//   appendPlaced(out, "a\nb", 2);   // out ends "object O {\n  a\n  b"
void appendPlaced(std::string& out, std::string_view value, std::optional<std::size_t> column);

}  // namespace zareva::generator::util
