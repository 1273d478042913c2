/*
 * Checks how two slot definitions are merged, field by field, through combineWith() and
 * combineInherited(); the latter touches only the slots that isInherited() lists. Records are
 * filled from a tag, so a text in the result tells which side it came from. expectKindRule()
 * states the outcome by field type: booleans are or-ed, optional values and nested records keep
 * self's, lists concatenate, keyed maps take the other's entry. The range is the exception,
 * decided by a function that RangeSpy stands in for. When the other side adds nothing, the merge
 * must give back self's own pointer.
 */
#include "metamodel/slot_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "metamodel/field_ops.h"
#include "metamodel/records.h"
#include "samples.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using Slot = SlotDefinitionImpl;
using Merge = Nested<Slot> (*)(const Nested<Slot>&, const Slot&, const CombineRange&);

// Puts a slot behind the shared pointer that the merges take and return. Comparing two such
// pointers with EXPECT_EQ compares addresses, which is how the tests see whether self came back
// unchanged or a new record was made.
Nested<Slot> hold(Slot s) { return std::make_shared<const Slot>(std::move(s)); }

// The slots whose values a parent passes down.
bool isInherited(std::string_view slot) {
  // Matched against FieldMeta::slot, so entries need the slot spelling, exact_cardinality and not
  // exactCardinality. A slot missing here is expected to stay as self has it in the inherited
  // merge.
  static const std::vector<std::string_view> inherited = {
      "identifier", "multivalued", "required", "recommended", "inlined", "inlined_as_list",
      "pattern", "rank", "array", "designates_type", "domain", "equals_expression",
      "equals_number", "equals_string", "equals_string_in", "exact_cardinality", "ifabsent",
      "inherited", "key", "list_elements_ordered", "list_elements_unique",
      "maximum_cardinality", "maximum_value", "minimum_cardinality", "minimum_value", "range",
      "readonly", "relational_role", "role", "shared", "structured_pattern", "value_presence"};
  return std::find(inherited.begin(), inherited.end(), slot) != inherited.end();
}

using testsupport::sample;
using testsupport::Tag;

// A slot definition with every field but the name set, to values made from the tag.
Slot filled(std::string name, const std::string& tag) {
  // Field 0 is the name. The choice must be made with if constexpr, because the lambda is compiled
  // for each field type and returning a string would not compile for a boolean field.
  return makeRecord<Slot>([&]<class T, std::size_t I>() -> T {
    if constexpr (I == 0)
      return name;
    else
      return sample(Tag<T>{}, tag);
  });
}

// Calls f(meta, result, self, other) for every field.
template <class F>
void eachField(const Slot& result, const Slot& self, const Slot& other, F&& f) {
  Slot::forEachFieldType([&]<class T, std::size_t I>() {
    f(Slot::kFields[I], result.get<T>(I), self.get<T>(I), other.get<T>(I));
  });
}

// Whatever a rule keeps is the very value of its side.
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}
template <class R>
bool same(const Nested<R>& a, const Nested<R>& b) {
  return a == b;
}
template <class T>
bool same(const List<T>& a, const List<T>& b) {
  return a.sameAs(b);
}
template <class R>
bool same(const KeyedMap<R>& a, const KeyedMap<R>& b) {
  return a.sameAs(b);
}

// The merge of one field by the rule of its kind, both sides holding distinct values.
void expectKindRule(const FieldMeta& f, bool result, bool self, bool other) {
  EXPECT_EQ(result, self || other) << f.slot;
}
template <class T>
void expectKindRule(const FieldMeta& f, const T& result, const T& self, const T&) {
  EXPECT_TRUE(same(result, self)) << f.slot;  // optional values and nested records
}
template <class T>
void expectKindRule(const FieldMeta& f, const List<T>& result, const List<T>& self,
                    const List<T>& other) {
  // Self's items come first and duplicates stay: {a, b} with {b, a} gives {a, b, b, a}.
  std::vector<T> expected = self.items();
  expected.insert(expected.end(), other.begin(), other.end());
  EXPECT_EQ(result.items(), expected) << f.slot;
}
template <class R>
void expectKindRule(const FieldMeta& f, const KeyedMap<R>& result, const KeyedMap<R>& self,
                    const KeyedMap<R>& other) {
  // Replays the merge on a vector to fix the order as well: a replaced entry stays where self had
  // it and a new key goes to the end. Keys k1, k2 merged with k2, k3 give k1, k2 with the other's
  // value, k3.
  std::vector<std::pair<std::string, R>> expected(self.begin(), self.end());
  for (const auto& entry : other) {
    auto it = std::find_if(expected.begin(), expected.end(),
                           [&](const auto& e) { return e.first == entry.first; });
    if (it != expected.end())
      it->second = entry.second;
    else
      expected.push_back(entry);
  }
  // Compared as vectors, since equality of keyed maps ignores order.
  std::vector<std::pair<std::string, R>> actual(result.begin(), result.end());
  EXPECT_EQ(actual, expected) << f.slot;
}

// A range function that records its calls and answers a third name.
struct RangeSpy {
  std::vector<std::pair<std::string, std::string>> calls;
  CombineRange fn() {
    // The function holds a pointer to the spy and must not be called after the spy is gone.
    return [this](const RangeRef& a, const RangeRef& b) {
      calls.emplace_back(a.name(), b.name());
      // Neither side uses this name, so finding it in a result proves that the answer came from
      // the function.
      return RangeRef("combined");
    };
  }
};

struct Operation {
  const char* name;
  Merge merge;
  bool inheritedOnly;
};
const Operation kOperations[] = {{"combineWith", &combineWith, false},
                                 {"combineInherited", &combineInherited, true}};

TEST(SlotMerge, EmptyEqualOrSameOtherSideGivesSelfItself) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    RangeSpy spy;
    const auto self = hold(filled("s", "self"));
    const Slot equalCopy = filled("s", "self");  // equal, but every list and map distinct
    // The blank side differs in name, yet self comes back: a name alone is not a difference to
    // merge.
    const Slot blank({.name = "other"});
    EXPECT_EQ(op.merge(self, *self, spy.fn()), self);
    EXPECT_EQ(op.merge(self, equalCopy, spy.fn()), self);
    EXPECT_EQ(op.merge(self, blank, spy.fn()), self);
    EXPECT_TRUE(spy.calls.empty());
  }
}

TEST(SlotMerge, IntoBlankRecordTakesOthersValuesButKeepsTheName) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    RangeSpy spy;
    const auto blank = hold(Slot({.name = "blank"}));
    const Slot other = filled("other", "other");
    const auto result = op.merge(blank, other, spy.fn());
    EXPECT_EQ(result->name(), "blank");
    eachField(*result, *blank, other, [&](const FieldMeta& f, const auto& r, const auto& s,
                                          const auto& o) {
      if (f.slot == "name") return;
      const bool merged = !op.inheritedOnly || isInherited(f.slot);
      EXPECT_TRUE(fieldEquals(r, merged ? o : s)) << f.slot;
    });
    EXPECT_TRUE(spy.calls.empty());
  }
  // Keyed maps come over as the other side's own maps, not copies.
  const Slot other = filled("o", "other");
  const auto merged = combineWith(hold(Slot({.name = "blank"})), other, nullptr);
  EXPECT_TRUE(merged->annotations().sameAs(other.annotations()));
  EXPECT_TRUE(merged->typeMappings().sameAs(other.typeMappings()));
}

TEST(SlotMerge, BothSidesSetFollowTheRuleOfEachKind) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    RangeSpy spy;
    // Booleans set on one side only; transitive is not passed down, the other two are.
    const Slot selfValue = filled("s", "self").with([](auto& v) {
      // Sample booleans are all true, which cannot show the or rule. With these edits required is
      // false or true, multivalued true or false, and transitive false or true, the last one
      // staying false in the inherited merge.
      v.required = false;
      v.transitive = false;
    });
    // The tags differ in length, 4 and 5 characters, and must: integer samples are the tag's
    // length, so equal lengths would hide which side won.
    const Slot otherValue = filled("o", "other").with([](auto& v) { v.multivalued = false; });
    const auto self = hold(selfValue);
    const auto result = op.merge(self, otherValue, spy.fn());
    eachField(*result, *self, otherValue, [&](const FieldMeta& f, const auto& r, const auto& s,
                                              const auto& o) {
      if (f.slot == "name" || f.slot == "range") return;
      if (op.inheritedOnly && !isInherited(f.slot)) {
        EXPECT_TRUE(same(r, s)) << f.slot;
      } else {
        expectKindRule(f, r, s, o);
      }
    });
    EXPECT_EQ(result->name(), "s");
    EXPECT_TRUE(result->required());
    EXPECT_TRUE(result->multivalued());
    EXPECT_EQ(result->transitive(), !op.inheritedOnly);
    ASSERT_EQ(spy.calls.size(), 1u);
    EXPECT_EQ(spy.calls[0], std::make_pair(std::string("self"), std::string("other")));
    EXPECT_EQ(result->range(), RangeRef("combined"));
  }
}

TEST(SlotMerge, ChangedRecordSharesEveryValueItKeeps) {
  const auto self = hold(filled("s", "self"));
  const Slot other({.name = "o", .aliases = List<Text>{"extra"}});
  const auto result = combineWith(self, other, nullptr);
  ASSERT_NE(result, self);
  EXPECT_EQ(result->aliases().items(), (std::vector<Text>{"self", "extra"}));
  eachField(*result, *self, other, [&](const FieldMeta& f, const auto& r, const auto& s,
                                       const auto&) {
    // Sharing is checked by identity for nested records, lists and maps, so copying an untouched
    // list fails even if its items are equal.
    EXPECT_TRUE(f.slot == "aliases" || same(r, s)) << f.slot;
  });
}

TEST(SlotMerge, ListsConcatenateUnlessTheOtherAddsNothing) {
  struct Case {
    std::vector<Text> self, other, expected;
  };
  // Only an empty or an equal other list adds nothing. Neither a reordered list nor a subset is
  // recognized: {a, b} with {a} still appends and gives {a, b, a}.
  const Case cases[] = {
      {{}, {"a", "b"}, {"a", "b"}},
      {{"a", "b"}, {"a", "b"}, {"a", "b"}},
      {{"a", "b"}, {"b", "a"}, {"a", "b", "b", "a"}},
      {{"a", "b"}, {"a"}, {"a", "b", "a"}},
      {{"a", "b"}, {}, {"a", "b"}},
  };
  for (const auto& c : cases) {
    // aliases is not passed down and equalsStringIn is, so one pair of records shows both
    // operations: the inherited merge can change the second and leaves the first.
    const auto self = hold(Slot({.name = "s", .aliases = c.self, .equalsStringIn = c.self}));
    const Slot other({.name = "o", .aliases = c.other, .equalsStringIn = c.other});
    const auto with = combineWith(self, other, nullptr);
    const auto inherited = combineInherited(self, other, nullptr);
    EXPECT_EQ(with->aliases().items(), c.expected);
    EXPECT_EQ(with->equalsStringIn().items(), c.expected);
    EXPECT_EQ(inherited->equalsStringIn().items(), c.expected);
    EXPECT_TRUE(inherited->aliases().sameAs(self->aliases()));
    // Pointer comparison: self itself comes back exactly when the merged list equals the one it
    // had, as in the second and the last case.
    EXPECT_EQ(with == self, c.expected == c.self);
  }
}

TEST(SlotMerge, KeyedMapsTakeTheOthersEntryOnAnEqualKey) {
  auto note = [](const char* tag, const char* value) {
    return AnnotationImpl({.extensionTag = UriOrCurie::apply(tag), .extensionValue = ZarevaAny(value)});
  };
  const auto k1 = note("k1", "self"), k2self = note("k2", "self"), k2other = note("k2", "other"),
             k3 = note("k3", "other");
  const auto self = hold(Slot({
      .name = "s", .annotations = KeyedMap<AnnotationImpl>::of({{"k1", k1}, {"k2", k2self}})}));
  const Slot other(
      {.name = "o", .annotations = KeyedMap<AnnotationImpl>::of({{"k2", k2other}, {"k3", k3}})});
  const auto result = combineWith(self, other, nullptr);
  using Entries = std::vector<std::pair<std::string, AnnotationImpl>>;
  EXPECT_EQ(Entries(result->annotations().begin(), result->annotations().end()),
            (Entries{{"k1", k1}, {"k2", k2other}, {"k3", k3}}));

  // The same entries in another order add nothing.
  const Slot reordered({.name = "o",
                        .annotations = KeyedMap<AnnotationImpl>::of(
                            {{"k2", note("k2", "self")}, {"k1", note("k1", "self")}})});
  EXPECT_EQ(combineWith(self, reordered, nullptr), self);
}

TEST(SlotMerge, RangeGoesToTheRangeFunctionOnlyWhenBothDiffer) {
  struct Case {
    Opt<RangeRef> self, other, expected;
    std::size_t calls;
  };
  const Case cases[] = {
      {std::nullopt, RangeRef("B"), RangeRef("B"), 0},
      {RangeRef("A"), std::nullopt, RangeRef("A"), 0},
      {RangeRef("A"), RangeRef("A"), RangeRef("A"), 0},
      {RangeRef("A"), RangeRef("B"), RangeRef("combined"), 1},
      {std::nullopt, std::nullopt, std::nullopt, 0},
  };
  for (const auto& op : kOperations) {
    for (const auto& c : cases) {
      RangeSpy spy;
      const auto result = op.merge(hold(Slot({.name = "s", .range = c.self})),
                                   Slot({.name = "o", .range = c.other}), spy.fn());
      EXPECT_EQ(result->range(), c.expected) << op.name;
      EXPECT_EQ(spy.calls.size(), c.calls) << op.name;
    }
  }
  // The return type must be written out: a body that only throws would give void, which does not
  // fit CombineRange. The merge has to let this exception through, not turn it into a default
  // range.
  const CombineRange failing = [](const RangeRef&, const RangeRef&) -> RangeRef {
    throw std::runtime_error("no common range");
  };
  EXPECT_THROW(combineWith(hold(Slot({.name = "s", .range = RangeRef("A")})),
                           Slot({.name = "o", .range = RangeRef("B")}), failing),
               std::runtime_error);
}

TEST(SlotMerge, InheritedMergeLeavesWhatAParentDoesNotPassDown) {
  const Slot parent({.name = "parent",
                     .slotUri = UriOrCurie::apply("ex:p"),
                     .description = runtime::PlainText("parent"),
                     .required = true,
                     .isA = Ref<ref::SlotDefinition>("grandparent"),
                     .mixins = {Ref<ref::SlotDefinition>("m")},
                     .abstract = true,
                     .annotations = sample(Tag<KeyedMap<AnnotationImpl>>{}, "a"),
                     .range = RangeRef("string")});
  const auto result = combineInherited(hold(Slot({.name = "child"})), parent, nullptr);
  // Compares the whole record, so a parent value that slipped through in one of the other fields
  // would fail too. Only required and range pass down here.
  EXPECT_EQ(*result, (Slot({.name = "child", .required = true, .range = RangeRef("string")})));
}

}  // namespace
}  // namespace zareva::metamodel
