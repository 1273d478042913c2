#pragma once
// The one transitive-closure walk of the views and the reachability queries. Start elements come
// first; the new successors of an element enter the result together, in order, and the one found
// last is expanded next (an explicit stack, so deep hierarchies do not deepen the call stack).
// Each key is expanded once, so cycles end.
//
//   auto all = closure(std::vector{view}, [](const V* v) { return v->parents(); },
//                      [](const V* v) { return v->name(); });
//   std::unordered_set<Key> keys = closureSet(startKeys, [&](const Key& k) { return walk(k); });
#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zareva::schemaview {

// The walk itself: `discovered(element)` sees each element once, in discovery order; `seen` ends
// up holding every key.
template <class T, class Next, class Key, class Seen, class Discovered>
void closureWalk(const std::vector<T>& start, Next&& next, Key&& key, Seen& seen,
                 Discovered&& discovered) {
  std::vector<T> stack;
  stack.reserve(16);
  auto discover = [&](const T& element) {
    if (!seen.insert(key(element)).second) return;
    stack.push_back(element);
    discovered(element);
  };
  for (const T& element : start) discover(element);
  while (!stack.empty()) {
    T current = std::move(stack.back());
    stack.pop_back();
    for (const T& successor : next(current)) discover(successor);
  }
}

// The discovered elements in discovery order.
template <class T, class Next, class Key>
std::vector<T> closure(const std::vector<T>& start, Next&& next, Key&& key) {
  using KeyType = std::decay_t<decltype(key(start.front()))>;
  // The keys of a walk over a few dozen elements stay on the stack.
  std::array<std::byte, 4096> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  std::pmr::unordered_set<KeyType> seen(&arena);
  std::vector<T> result;
  closureWalk(start, next, key, seen, [&](const T& element) { result.push_back(element); });
  return result;
}

// The discovered elements as a set, each element its own key.
template <class T, class Hash = std::hash<T>, class Next>
std::unordered_set<T, Hash> closureSet(const std::vector<T>& start, Next&& next) {
  std::unordered_set<T, Hash> seen;
  closureWalk(start, next, [](const T& element) -> const T& { return element; }, seen,
              [](const T&) {});
  return seen;
}

// The parents of a class or slot: the views of its mixins, then of its is_a, that `index` knows.
template <class Definition, class Index>
auto namedParents(const Definition& definition, const Index& index) {
  std::vector<decltype(index.find(definition.isA()->name()))> out;
  for (const auto& mixin : definition.mixins())
    if (const auto* v = index.find(mixin.name())) out.push_back(v);
  if (definition.isA())
    if (const auto* v = index.find(definition.isA()->name())) out.push_back(v);
  return out;
}

// The view itself, then every ancestor once through `parents()`, keyed by name.
template <class View>
std::vector<const View*> selfAndAncestors(const View* self) {
  return closure(
      std::vector<const View*>{self}, [](const View* v) { return v->parents(); },
      [](const View* v) -> std::string_view { return v->name(); });
}

}  // namespace zareva::schemaview
