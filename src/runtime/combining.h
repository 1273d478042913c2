#pragma once
// The per-kind rules of slot merging. The first argument is the side being refined, the second
// the side merged into it. Where a rule keeps a side, that side itself is returned: a container
// held by shared pointer comes back as the same pointer, so callers can tell nothing changed.
//
//   combineOption(a, b, [](const T& x, const T& y) { return x.combineWith(y); });
//   combineSeq(std::vector{1}, std::vector{1, 2});          // {1, 1, 2}
//   combineMap(a, b);   // a's order, b's values win, b's new keys appended
//
// Optional values are std::optional<T> or std::shared_ptr<const T> (null is absent); lists are
// any sequence container or a shared pointer to one (null is empty); maps are OrderedMap-like
// (insertOrAssign, begin/end over key-value pairs) or a shared pointer to one.
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace zareva::runtime {

namespace combining_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class C>
const C* content(const C& c) {
  return &c;
}
template <class C>
const C* content(const std::shared_ptr<const C>& c) {
  return c.get();
}

template <class C>
bool isEmpty(const C* c) {
  return c == nullptr || c->empty();
}

template <class C>
bool sameContent(const C* a, const C* b) {
  if (a == b) return true;
  if (isEmpty(a) || isEmpty(b)) return isEmpty(a) && isEmpty(b);
  return *a == *b;
}

template <class Holder, class C>
Holder hold(C c) {
  if constexpr (IsSharedPtr<Holder>::value)
    return std::make_shared<const C>(std::move(c));
  else
    return c;
}

template <class Holder>
using ContentOf = std::remove_cvref_t<decltype(*content(std::declval<const Holder&>()))>;

}  // namespace combining_detail

// a absent: b; b absent: a; equal values: a itself; else f(*a, *b). f may return T or, for
// shared pointers, a shared pointer to T.
template <class T, class F>
std::optional<T> combineOption(const std::optional<T>& a, const std::optional<T>& b, F&& f) {
  if (!a) return b;
  if (!b || *a == *b) return a;
  return std::optional<T>(std::forward<F>(f)(*a, *b));
}

template <class T, class F>
std::shared_ptr<const T> combineOption(const std::shared_ptr<const T>& a,
                                       const std::shared_ptr<const T>& b, F&& f) {
  if (!a) return b;
  if (!b || a == b || *a == *b) return a;
  using R = std::remove_cvref_t<std::invoke_result_t<F, const T&, const T&>>;
  if constexpr (combining_detail::IsSharedPtr<R>::value)
    return std::forward<F>(f)(*a, *b);
  else
    return std::make_shared<const T>(std::forward<F>(f)(*a, *b));
}

// b empty: a; a equal to b element by element: a; else a's elements then b's, nothing removed.
template <class Seq>
Seq combineSeq(const Seq& a, const Seq& b) {
  namespace d = combining_detail;
  const auto* ca = d::content(a);
  const auto* cb = d::content(b);
  if (d::isEmpty(cb) || d::sameContent(ca, cb)) return a;
  d::ContentOf<Seq> out;
  if (ca != nullptr) out = *ca;
  out.insert(out.end(), cb->begin(), cb->end());
  return d::hold<Seq>(std::move(out));
}

// b empty: a; the same entries in any order: a; a empty: b; else a with b's values for shared
// keys, at a's positions, then b's other entries in b's order.
template <class Map>
Map combineMap(const Map& a, const Map& b) {
  namespace d = combining_detail;
  const auto* ca = d::content(a);
  const auto* cb = d::content(b);
  if (d::isEmpty(cb) || d::sameContent(ca, cb)) return a;
  if (d::isEmpty(ca)) return b;
  d::ContentOf<Map> out = *ca;
  for (const auto& [key, value] : *cb) out.insertOrAssign(key, value);
  return d::hold<Map>(std::move(out));
}

}  // namespace zareva::runtime
