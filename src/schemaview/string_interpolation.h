#pragma once
// The templates of equals_expression: literal text with slot paths in braces, "{{" and "}}"
// standing for literal braces. Parsing resolves each path against the class of the attribute
// view whose slot carries the template, descending only through single-valued inlined class
// slots. A template that does not parse or resolve is a failure outcome, never a throw; only a
// failure of the class views met while resolving (an invalid range, say) propagates.
//
//   ParseOutcome o = StringInterpolationExpression::parse("Hello {name}!", attributeView);
//   if (o.success()) for (const auto& e : o.expression().elements()) ...
//   else o.tracedMessage();   // Expected expression:1:1 / element:1:7 / ..., found ""
//
// Positions count UTF-16 code units from 0; lines and columns in messages count from 1.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zareva::schemaview {

class AttributeView;
class ParseOutcome;

class StringInterpolationExpression {
 public:
  // Literal characters, each escape already turned into its brace; never empty.
  struct Literal {
    std::string text;
    // "Literal(" + text + ")".
    std::string toString() const { return "Literal(" + text + ")"; }
    std::int32_t hashCode() const;
    friend bool operator==(const Literal&, const Literal&) = default;
  };

  // The attribute views along a slot path: the first of the context class, each later one of the
  // class that the previous one's range names; the last one's value is substituted.
  class Substitution {
   public:
    explicit Substitution(std::vector<std::shared_ptr<const AttributeView>> path)
        : path_(std::move(path)) {}
    const std::vector<std::shared_ptr<const AttributeView>>& path() const { return path_; }
    // The slot names joined by ".".
    std::string pathString() const;
    std::string toString() const;
    std::int32_t hashCode() const;
    friend bool operator==(const Substitution& a, const Substitution& b);

   private:
    std::vector<std::shared_ptr<const AttributeView>> path_;
  };

  using Element = std::variant<Literal, Substitution>;

  // No two literals are adjacent; the empty template has no elements.
  explicit StringInterpolationExpression(std::vector<Element> elements)
      : elements_(std::move(elements)) {}
  const std::vector<Element>& elements() const { return elements_; }

  // Parses the whole template with `view` as context. Nothing is cached.
  static ParseOutcome parse(std::string_view text, const AttributeView& view);

  std::string toString() const;
  std::int32_t hashCode() const;
  friend bool operator==(const StringInterpolationExpression&,
                         const StringInterpolationExpression&) = default;

 private:
  std::vector<Element> elements_;
};

// A parsed template, or where and why the parse stopped.
class ParseOutcome {
 public:
  // Where a failed parse stopped, and what was expected there.
  enum class Stop {
    MissingPath,  // "{" not followed by a path
    Unclosed,     // a path without its "}"
    Unresolved,   // a path that names no slot, or that cannot descend
    StrayBrace,   // a "}" that is not part of "}}", outside any substitution
  };

  static ParseOutcome succeeded(StringInterpolationExpression expression, std::size_t endIndex) {
    return ParseOutcome(std::move(expression), endIndex);
  }
  // `at` and `elementAt` are byte offsets into `text`; `expected` is the message of Unresolved.
  static ParseOutcome failed(std::string text, Stop stop, std::size_t at, std::size_t elementAt,
                             std::string expected);

  bool success() const { return expression_.has_value(); }
  // The parsed template; only on success.
  const StringInterpolationExpression& expression() const { return *expression_; }
  // On success the template's length, on failure the position where the parse stopped.
  std::size_t index() const { return index_; }
  // On failure: "Expected " + the enclosing rules and what was expected, each with its line and
  // column, + ", found " + up to 10 code units from the failure position, quoted. Made anew on
  // each call; empty on success.
  std::string tracedMessage() const;

  friend bool operator==(const ParseOutcome&, const ParseOutcome&) = default;

 private:
  ParseOutcome(StringInterpolationExpression expression, std::size_t endIndex)
      : expression_(std::move(expression)), index_(endIndex) {}
  ParseOutcome() = default;

  std::optional<StringInterpolationExpression> expression_;
  std::size_t index_ = 0;
  std::string text_;
  Stop stop_ = Stop::StrayBrace;
  std::size_t failureByte_ = 0;
  std::size_t elementByte_ = 0;
  std::string expected_;
};

}  // namespace zareva::schemaview
