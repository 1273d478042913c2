#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "fixtures.h"
#include "schemaview/slot_usage.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;

Nested<SlotDefinitionImpl> blank() {
  return std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "s"}));
}

Nested<SlotDefinitionImpl> apply(const SchemaView& sv, const std::string& cls) {
  return sv.applySlotUsage(blank(), "s", sv.classes().at(cls).inner());
}

// The refinement as the plain recursion it stands for: every path, a class on the current path
// not entered again.
Nested<SlotDefinitionImpl> plainWalk(const SchemaView& sv, Nested<SlotDefinitionImpl> a,
                                     const ClassDefinitionImpl& k, std::set<std::string>& onPath) {
  if (const auto* u = k.slotUsage().find("s")) a = combineWith(a, *u, keepFirstRange());
  if (const auto* u = k.attributes().find("s")) a = combineWith(a, *u, keepFirstRange());
  onPath.insert(k.name());
  std::vector<std::string> next;
  for (const auto& m : k.mixins()) next.push_back(m.name());
  if (k.isA()) next.push_back(k.isA()->name());
  for (const auto& n : next)
    if (const ClassView* p = sv.classes().find(n); p && !onPath.contains(n))
      a = plainWalk(sv, a, p->inner(), onPath);
  onPath.erase(k.name());
  return a;
}

SlotDefinitionImpl usage(const std::string& todo, const std::string& key = "k") {
  KeyedMap<AnnotationImpl>::Builder annotations;
  annotations.insertOrAssign(key, AnnotationImpl({.extensionTag = UriOrCurie::apply(key),
                                                  .extensionValue = runtime::ZarevaAny(todo + "\n")}));
  return SlotDefinitionImpl(
      {.name = "s", .annotations = std::move(annotations).build(), .todos = List<Text>{todo}});
}

ClassDefinitionImpl using_(ClassDefinitionImpl c, const SlotDefinitionImpl& u) {
  return c.with([&](auto& v) { v.slotUsage = byName(std::vector{u}); });
}

TEST(ApplySlotUsage, DiamondAppliesTheSharedAncestorOnBothPaths) {
  // D is_a B, mixin C; both B and C is_a A: A is applied after C and again after B.
  auto s = schema("s");
  s.classes = byName(std::vector{using_(cls("D", "B", {"C"}), usage("d")), using_(cls("C", "A"), usage("c")),
                                 using_(cls("B", "A"), usage("b")), using_(cls("A"), usage("a"))});
  auto sv = SchemaView::createUnchecked({s});
  auto result = apply(*sv, "D");
  EXPECT_EQ(result->todos(), (List<Text>{"d", "c", "a", "b", "a"}));
  ASSERT_NE(result->annotations().find("k"), nullptr);
  EXPECT_EQ(result->annotations().find("k")->extensionValue().yaml(), "a\n");
}

// Level i: L<i> with mixin A<i> and is_a B<i>, both of which are L<i+1>: 2^levels paths.
std::vector<ClassDefinitionImpl> ladder(int levels, bool usageEverywhere) {
  std::vector<ClassDefinitionImpl> out;
  for (int i = 0; i < levels; ++i) {
    const std::string n = std::to_string(i), below = "L" + std::to_string(i + 1);
    out.push_back(cls("L" + n, "B" + n, {"A" + n}));
    out.push_back(cls("A" + n, below));
    out.push_back(cls("B" + n, below));
    if (usageEverywhere) {
      out[out.size() - 2] = using_(out[out.size() - 2], usage("a" + n));
      out[out.size() - 1] = using_(out[out.size() - 1], usage("b" + n));
    }
  }
  out.push_back(cls("L" + std::to_string(levels)).with([](auto& v) {
    v.attributes = byName(std::vector{SlotDefinitionImpl({.name = "s", .required = true})});
  }));
  out.front() = using_(out.front(), usage("top"));
  return out;
}

TEST(ApplySlotUsage, FortyLevelLadderOfDiamondsCompletes) {
  auto s = schema("s");
  s.classes = byName(ladder(40, false));
  auto sv = SchemaView::createUnchecked({s});
  auto result = apply(*sv, "L0");
  EXPECT_EQ(result->todos(), List<Text>{"top"});
  EXPECT_TRUE(result->required());
  const SlotView& induced = sv->classes().at("L0").derivedAttributes().at("s");
  EXPECT_EQ(induced.inner().todos(), List<Text>{"top"});
}

TEST(ApplySlotUsage, TooLargeWhenEveryRungAddsEntries) {
  auto s = schema("s");
  s.classes = byName(ladder(30, true));
  auto sv = SchemaView::createUnchecked({s});
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_EQ(failureMessage([&] { apply(*sv, "L0"); }),
              "Slot usage of 's' in class 'L0' is too large");
  // Small ladders of the same kind still complete, with every path's entries.
  auto t = schema("t");
  t.classes = byName(ladder(3, true));
  auto small = SchemaView::createUnchecked({t});
  std::set<std::string> onPath;
  EXPECT_EQ(*apply(*small, "L0"), *plainWalk(*small, blank(), small->classes().at("L0").inner(), onPath));
}

TEST(ApplySlotUsage, TooLargeOnDenseMixinCycles) {
  // Every class mixes in every other: no subtree is path-independent. Each says something about
  // s; about another slot none does, and that one is not walked at all.
  std::vector<ClassDefinitionImpl> classes;
  const int n = 12;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> mixins;
    for (int j = 0; j < n; ++j)
      if (j != i) mixins.push_back("C" + std::to_string(j));
    const std::string name = "C" + std::to_string(i);
    classes.push_back(using_(cls(name, std::nullopt, mixins), SlotDefinitionImpl({.name = "s", .pattern = name})));
  }
  auto s = schema("s");
  s.classes = byName(classes);
  auto sv = SchemaView::createUnchecked({s});
  EXPECT_EQ(failureMessage([&] { apply(*sv, "C0"); }), "Slot usage of 's' in class 'C0' is too large");
  const auto unchanged = blank();
  EXPECT_EQ(sv->applySlotUsage(unchanged, "other", sv->classes().at("C0").inner()), unchanged);
}

// Hierarchies of up to eight levels with random is_a and mixins, some pointing back up (cycles),
// and slot usage that grows lists, keeps or overwrites map keys and fills single values.
std::vector<ClassDefinitionImpl> generated(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int levels = 1 + pick(8), width = 1 + pick(3);
  auto name = [&](int level, int i) { return "C" + std::to_string(level) + "_" + std::to_string(i); };
  std::vector<ClassDefinitionImpl> out;
  for (int level = 0; level < levels; ++level)
    for (int i = 0; i < width; ++i) {
      std::optional<std::string> isA;
      std::vector<std::string> mixins;
      if (level + 1 < levels && pick(4) != 0) isA = name(level + 1, pick(width));
      for (int m = pick(3); m > 0 && level + 1 < levels; --m)
        mixins.push_back(name(level + 1 + pick(levels - level - 1), pick(width)));
      if (pick(6) == 0) mixins.push_back(name(pick(level + 1), pick(width)));  // back up: a cycle
      ClassDefinitionImpl c = cls(name(level, i), isA, mixins);
      switch (pick(4)) {
        case 0: c = using_(c, usage(name(level, i), pick(2) == 0 ? "k" : "j")); break;
        case 1: c = using_(c, SlotDefinitionImpl({.name = "s", .pattern = name(level, i)})); break;
        default: break;
      }
      out.push_back(c);
    }
  return out;
}

TEST(ApplySlotUsage, WalkingSubtreesOnceEqualsThePlainRecursion) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    auto s = schema("s");
    s.classes = byName(generated(seed));
    auto sv = SchemaView::createUnchecked({s});
    for (const auto& [name, view] : sv->classes()) {
      std::set<std::string> onPath;
      const auto expected = plainWalk(*sv, blank(), view->inner(), onPath);
      ASSERT_EQ(*sv->applySlotUsage(blank(), "s", view->inner()), *expected)
          << "seed " << seed << ", class " << name;
    }
  }
}

}  // namespace
}  // namespace zareva::schemaview
