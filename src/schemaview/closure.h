#pragma once
// The one transitive-closure walk of the views. Start elements come first; the new successors
// of an element enter the result together, in order, and the one found last is expanded next
// (an explicit stack, so deep hierarchies do not deepen the call stack). Each key is expanded
// once, so cycles end.
//
//   auto all = closure(std::vector{view}, [](const V* v) { return v->parents(); },
//                      [](const V* v) { return v->name(); });
#include <unordered_set>
#include <utility>
#include <vector>

namespace zareva::schemaview {

template <class T, class Next, class Key>
std::vector<T> closure(const std::vector<T>& start, Next&& next, Key&& key) {
  using KeyType = std::decay_t<decltype(key(start.front()))>;
  std::unordered_set<KeyType> seen;
  std::vector<T> stack;
  std::vector<T> result;
  stack.reserve(16);
  auto discover = [&](const T& element) {
    if (!seen.insert(key(element)).second) return;
    stack.push_back(element);
    result.push_back(element);
  };
  for (const T& element : start) discover(element);
  while (!stack.empty()) {
    T current = std::move(stack.back());
    stack.pop_back();
    for (const T& successor : next(current)) discover(successor);
  }
  return result;
}

}  // namespace zareva::schemaview
