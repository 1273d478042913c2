#pragma once
// Merging two slot definitions: a more specific definition (self) refined by a more general one
// (other). Self's single values win, self's list elements come first, a flag set on either side
// stays set, and on an equal keyed-map key other's entry wins. Whatever a rule keeps is the same
// value, not a copy: when other adds nothing, the result is self itself.
//
//   CombineRange first = [](const RangeRef& a, const RangeRef&) { return a; };
//   Nested<SlotDefinitionImpl> s = combineWith(usage, schemaLevel, first);
//   s = combineInherited(s, parentSlot, first);
//
// The thin container overloads below follow the runtime's combineSeq and combineMap, and hand
// back the first argument itself (same contents, see sameAs) wherever those rules keep it.
#include <functional>

#include "metamodel/containers.h"
#include "metamodel/records_fwd.h"
#include "metamodel/value_types.h"
#include "runtime/combining.h"

namespace zareva::metamodel {

using RangeRef = Ref<ref::Element>;
// Decides between two different ranges, self's first; the caller (the schema view) owns the rule.
using CombineRange = std::function<RangeRef(const RangeRef& self, const RangeRef& other)>;

// Every field merged by the rule of its kind; the name stays self's. self must not be null.
Nested<SlotDefinitionImpl> combineWith(const Nested<SlotDefinitionImpl>& self,
                                       const SlotDefinitionImpl& other,
                                       const CombineRange& combineRange);

// Only the fields whose metaslots are inherited merged with the parent's; every other field
// stays self's. self must not be null.
Nested<SlotDefinitionImpl> combineInherited(const Nested<SlotDefinitionImpl>& self,
                                            const SlotDefinitionImpl& parent,
                                            const CombineRange& combineRange);

// b empty or equal to a: a itself; else a's elements followed by all of b's.
template <class T>
List<T> combineSeq(const List<T>& a, const List<T>& b) {
  if (b.empty() || a == b) return a;
  return List<T>(runtime::combineSeq(a.items(), b.items()));
}

// b empty or equal to a (in any order): a itself; a empty: b itself; else a's entries in a's
// order with b's records under shared keys, then b's other entries in b's order.
template <class R>
KeyedMap<R> combineMap(const KeyedMap<R>& a, const KeyedMap<R>& b) {
  if (b.empty() || a == b) return a;
  if (a.empty()) return b;
  typename KeyedMap<R>::Builder out(a.size() + b.size());
  for (const auto& [key, record] : a) out.insertOrAssign(key, record);
  for (const auto& [key, record] : b) out.insertOrAssign(key, record);
  return std::move(out).build();
}

}  // namespace zareva::metamodel
