#include "metamodel/slot_merge.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <array>
#include <utility>

#include "metamodel/records.h"

namespace zareva::metamodel {
namespace {

// The slots of a slot definition that the metamodel marks as inherited: the only ones that a
// parent slot passes down.
constexpr std::string_view kInheritedSlots[] = {
    "identifier",          "multivalued",          "required",
    "recommended",         "inlined",              "inlined_as_list",
    "pattern",             "rank",                 "array",
    "designates_type",     "domain",               "equals_expression",
    "equals_number",       "equals_string",        "equals_string_in",
    "exact_cardinality",   "ifabsent",             "inherited",
    "key",                 "list_elements_ordered", "list_elements_unique",
    "maximum_cardinality", "maximum_value",        "minimum_cardinality",
    "minimum_value",       "range",                "readonly",
    "relational_role",     "role",                 "shared",
    "structured_pattern",  "value_presence",
};

constexpr bool isInherited(std::string_view slot) {
  for (std::string_view s : kInheritedSlots)
    if (s == slot) return true;
  return false;
}

constexpr std::size_t countInheritedFields() {
  std::size_t n = 0;
  for (const FieldMeta& f : SlotDefinitionImpl::kFields) n += isInherited(f.slot) ? 1 : 0;
  return n;
}
static_assert(countInheritedFields() == std::size(kInheritedSlots),
              "every inherited slot names a field of the slot definition");

enum class Rule {
  Keep,    // self's value
  ByKind,  // the rule of the field's kind
  Range,   // self's range, else other's; two different ranges go to combineRange
};

// The override table: the key is never merged, range has its own rule, and an inherited-only
// merge keeps every field that is not inherited.
constexpr Rule ruleOf(const FieldMeta& f, bool inheritedOnly) {
  if (f.flag == FieldFlag::Key) return Rule::Keep;
  if (inheritedOnly && !isInherited(f.slot)) return Rule::Keep;
  if (f.slot == "range") return Rule::Range;
  return Rule::ByKind;
}

// Each merge gives the merged value, or nothing when the result is self's value itself.
template <class T>
using Merged = std::optional<T>;

inline Merged<bool> mergeByKind(bool a, bool b) {
  if (a || !b) return std::nullopt;
  return true;
}

// This, else other: self's value whenever present.
template <class T>
Merged<Opt<T>> mergeByKind(const Opt<T>& a, const Opt<T>& b) {
  if (a || !b) return std::nullopt;
  return b;
}

template <class R>
Merged<Nested<R>> mergeByKind(const Nested<R>& a, const Nested<R>& b) {
  if (a || !b) return std::nullopt;
  return b;
}

template <class T>
Merged<List<T>> mergeByKind(const List<T>& a, const List<T>& b) {
  List<T> out = combineSeq(a, b);
  if (out.sameAs(a)) return std::nullopt;
  return out;
}

template <class R>
Merged<KeyedMap<R>> mergeByKind(const KeyedMap<R>& a, const KeyedMap<R>& b) {
  KeyedMap<R> out = combineMap(a, b);
  if (out.sameAs(a)) return std::nullopt;
  return out;
}

Merged<Opt<RangeRef>> mergeRange(const Opt<RangeRef>& a, const Opt<RangeRef>& b,
                                 const CombineRange& combineRange) {
  if (!b || (a && *a == *b)) return std::nullopt;
  Opt<RangeRef> out = runtime::combineOption(a, b, combineRange);
  // A reference is its name: one equal to self's is self's value.
  if (out == a) return std::nullopt;
  return out;
}

template <bool kInheritedOnly>
Nested<SlotDefinitionImpl> merge(const Nested<SlotDefinitionImpl>& self,
                                 const SlotDefinitionImpl& other,
                                 const CombineRange& combineRange) {
  if (self->sameAs(other)) return self;
  using S = SlotDefinitionImpl;
  constexpr std::size_t kArity = productArity<S>();
  // Built only once a field changes: every earlier field is self's, copied as it stands.
  std::optional<detail::BodyBuilder> out;
  std::size_t copied = 0;
  S::forEachFieldType([&]<class T, std::size_t I>() {
    constexpr Rule rule = ruleOf(S::kFields[I], kInheritedOnly);
    if constexpr (rule != Rule::Keep) {
      // Every rule keeps self's value where other's is absent.
      if (!other.has(I)) return;
      auto merged = [&] {
        if constexpr (rule == Rule::Range)
          return mergeRange(self->get<T>(I), other.get<T>(I), combineRange);
        else
          return mergeByKind(self->get<T>(I), other.get<T>(I));
      }();
      if (!merged) return;
      if (!out) {
        std::array<std::uint64_t, S::kWords> candidates{};
        for (std::size_t w = 0; w < S::kWords; ++w) {
          const auto word = [&](const S& r) { return r.body() ? detail::bitsOf(r.body())[w] : 0; };
          candidates[w] = word(*self) | word(other);
        }
        out.emplace(S::layout(), candidates.data());
      }
      out->copyFields(self->body(), copied, I);
      out->put<T>(I, std::move(*merged));
      copied = I + 1;
    }
  });
  if (!out) return self;
  out->copyFields(self->body(), copied, kArity);
  return std::make_shared<const S>(detail::AdoptBody{}, std::move(*out).finish());
}

}  // namespace

Nested<SlotDefinitionImpl> combineWith(const Nested<SlotDefinitionImpl>& self,
                                       const SlotDefinitionImpl& other,
                                       const CombineRange& combineRange) {
  return merge<false>(self, other, combineRange);
}

Nested<SlotDefinitionImpl> combineInherited(const Nested<SlotDefinitionImpl>& self,
                                            const SlotDefinitionImpl& parent,
                                            const CombineRange& combineRange) {
  return merge<true>(self, parent, combineRange);
}

}  // namespace zareva::metamodel
