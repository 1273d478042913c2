/*
 * Turns a template into literals and slot-path substitutions in a single left-to-right scan. The
 * scan hands each braced path to a resolver, which looks up its segments one by one and moves into
 * the class of the slot just found before it looks up the next. Failures come back as message
 * strings in a variant, and the first one met ends the parse with a failed outcome. Equality and
 * hashes of substitutions rest on the resolved views, not on the path text.
 */
#include "schemaview/string_interpolation.h"

#include <utility>

#include "runtime/hash.h"
#include "runtime/product_rules.h"
#include "runtime/utf16.h"
#include "schemaview/attribute_view.h"
#include "schemaview/class_view.h"

namespace zareva::schemaview {
namespace {

using Path = std::vector<std::shared_ptr<const AttributeView>>;
using Resolution = std::variant<std::string, Path>;  // an error message, or the views

// The class in which a path continues after `view`'s slot, or why it cannot.
std::variant<std::string, const ClassView*> descend(const AttributeView& view) {
  const std::string& name = view.slotView().name();
  if (const auto* inl = dynamic_cast<const ClassInlineAttributeView*>(&view)) {
    // Only these two kinds let a path go on; any other inlined kind gets the multivalued message,
    // and a view that is not an inlined class fails the cast and gets the general one below.
    const auto kind = inl->inlineType().kind();
    if (kind == InlineType::Kind::Plain || kind == InlineType::Kind::Optional)
      return &inl->classView();
    return "Slot '" + name + "' is a multivalued inlined class, so a path cannot descend into it";
  }
  return "Slot '" + name + "' is not a single-valued inlined class, so a path cannot descend into it";
}

Resolution resolve(std::string_view path, const ClassView& context) {
  std::vector<std::string_view> parts;
  // Empty pieces are kept, so that they can be rejected: "a..b" splits into "a", "" and "b", and
  // "a." into "a" and "".
  for (std::size_t from = 0;;) {
    const std::size_t dot = path.find('.', from);
    parts.push_back(path.substr(from, dot == std::string_view::npos ? path.npos : dot - from));
    if (dot == std::string_view::npos) break;
    from = dot + 1;
  }
  // Checked before any lookup, so "x..y" reports the empty name even when x is unknown.
  for (std::string_view part : parts)
    if (part.empty()) return "Empty slot name in path '" + std::string(path) + "'";
  const ClassView* cls = &context;
  Path views;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto found = cls->attributeViews().findShared(parts[i]);
    if (found == nullptr)
      return "Unknown slot name '" + std::string(parts[i]) + "' in context of class '" +
             cls->name() + "'";
    // Taken before the move, which empties `found` but leaves the view itself in place, now held
    // by `views`.
    const AttributeView& view = *found;
    views.push_back(std::move(found));
    // The last slot is never asked to descend, so it may have any range; in "a.b" only a must be a
    // single-valued inlined class.
    if (i + 1 == parts.size()) break;
    auto next = descend(view);
    if (auto* error = std::get_if<std::string>(&next)) return std::move(*error);
    cls = std::get<const ClassView*>(next);
  }
  return views;
}

// Appends an element, joining it to a literal before it.
void add(std::vector<StringInterpolationExpression::Element>& out,
         StringInterpolationExpression::Element element) {
  using Literal = StringInterpolationExpression::Literal;
  // Keeps literals from being adjacent: "a{{b" arrives as "a", "{" and "b" and ends as the one
  // literal "a{b".
  if (!out.empty())
    if (auto* last = std::get_if<Literal>(&out.back()))
      if (const auto* next = std::get_if<Literal>(&element)) {
        last->text += next->text;
        return;
      }
  out.push_back(std::move(element));
}

}  // namespace

ParseOutcome StringInterpolationExpression::parse(std::string_view text, const AttributeView& view) {
  using Stop = ParseOutcome::Stop;
  const ClassView& context = view.definingClassView();
  std::vector<Element> elements;
  // Braces are ASCII, so the walk goes over bytes; positions become code units only at the end.
  std::size_t pos = 0;
  const std::size_t n = text.size();
  auto fail = [&](Stop stop, std::size_t at, std::size_t element, std::string expected = {}) {
    return ParseOutcome::failed(std::string(text), stop, at, element, std::move(expected));
  };
  while (pos < n) {
    const char c = text[pos];
    // Doubled braces are tested first, so "{{{a}" is an escaped brace followed by the substitution
    // of a.
    if ((c == '{' || c == '}') && pos + 1 < n && text[pos + 1] == c) {
      add(elements, Literal{std::string(1, c)});
      pos += 2;
    } else if (c == '{') {
      const std::size_t start = pos;
      const std::size_t from = pos + 1;
      // The path runs to the first "}"; a "{" on the way counts as part of the path.
      std::size_t end = from;
      while (end < n && text[end] != '}') ++end;
      // Must precede the unclosed test: for a lone "{" at the end of the text both conditions
      // hold, and it is reported as a missing path.
      if (end == from) return fail(Stop::MissingPath, from, start);
      if (end == n) return fail(Stop::Unclosed, n, start);
      // Moved past the "}" before resolving, so an unresolved "{x}" at offset 0 stops at 3, with
      // its element still at 0.
      pos = end + 1;
      Resolution resolved = resolve(text.substr(from, end - from), context);
      if (auto* error = std::get_if<std::string>(&resolved))
        return fail(Stop::Unresolved, pos, start, std::move(*error));
      add(elements, Substitution(std::get<Path>(std::move(resolved))));
    } else if (c == '}') {
      return fail(Stop::StrayBrace, pos, pos);
    } else {
      // The current byte is no brace, so the run has at least one byte: the literal is not empty
      // and the scan advances.
      std::size_t end = pos;
      while (end < n && text[end] != '{' && text[end] != '}') ++end;
      add(elements, Literal{std::string(text.substr(pos, end - pos))});
      pos = end;
    }
  }
  // The end index counts UTF-16 units rather than the bytes of `pos`: a two-byte "é" adds one.
  return ParseOutcome::succeeded(StringInterpolationExpression(std::move(elements)),
                                 runtime::utf16Length(text));
}

std::int32_t StringInterpolationExpression::Literal::hashCode() const {
  return runtime::ProductHash("Literal").mix(runtime::textHash(text)).finish(1);
}

std::string StringInterpolationExpression::Substitution::pathString() const {
  std::string out;
  for (std::size_t i = 0; i < path_.size(); ++i) {
    if (i > 0) out += '.';
    out += path_[i]->slotView().name();
  }
  return out;
}

std::string StringInterpolationExpression::Substitution::toString() const {
  std::string out = "Substitution(";
  runtime::appendList(out, path_, [&](const auto& v) { out += v->toString(); });
  return out + ")";
}

std::int32_t StringInterpolationExpression::Substitution::hashCode() const {
  runtime::SeqHash seq;
  for (const auto& v : path_) seq.mix(v->hashCode());
  return runtime::ProductHash("Substitution").mix(seq.finish()).finish(1);
}

bool operator==(const StringInterpolationExpression::Substitution& a,
                const StringInterpolationExpression::Substitution& b) {
  if (a.path_.size() != b.path_.size()) return false;
  // Identical pointers settle a pair cheaply; only distinct view objects are compared by value.
  for (std::size_t i = 0; i < a.path_.size(); ++i)
    if (a.path_[i] != b.path_[i] && !(*a.path_[i] == *b.path_[i])) return false;
  return true;
}

std::string StringInterpolationExpression::toString() const {
  std::string out = "StringInterpolationExpression(";
  runtime::appendList(out, elements_, [&](const Element& e) {
    std::visit([&](const auto& v) { out += v.toString(); }, e);
  });
  return out + ")";
}

std::int32_t StringInterpolationExpression::hashCode() const {
  runtime::SeqHash seq;
  for (const Element& e : elements_) std::visit([&](const auto& v) { seq.mix(v.hashCode()); }, e);
  return runtime::ProductHash("StringInterpolationExpression").mix(seq.finish()).finish(1);
}

}  // namespace zareva::schemaview
