/*
 * Checks three queries on a schema view: folding the slot usages of a class hierarchy into one
 * slot definition, finding the tree root, and finding lowest common ancestors. Schemas are
 * assembled as records and passed to createUnchecked, so a case can hold cycles, missing parents
 * and slots without a range. The finished view is then asked by class name and the answers are
 * compared by value, name or address.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "schemaview/schema_view.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;
using Names = std::vector<std::string>;

// Replaces the chosen map as a whole with this one entry, so entries c already had there are lost.
ClassDefinitionImpl withUsage(ClassDefinitionImpl c, const SlotDefinitionImpl& usage,
                              bool asAttribute = false) {
  return c.with([&](auto& v) { (asAttribute ? v.attributes : v.slotUsage) = byName(std::vector{usage}); });
}

SlotDefinitionImpl described(const char* description) {
  return SlotDefinitionImpl({.name = "s", .description = LocalizedText(runtime::PlainText(description))});
}

// The starting slot carries just a name, so whatever else the result holds was supplied by cls or
// its ancestors.
Nested<SlotDefinitionImpl> apply(const SchemaView& sv, const char* cls) {
  return sv.applySlotUsage(std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "s"})),
                           "s", sv.classes().at(cls).inner());
}

// K has both a usage and an attribute for s. The usage supplies the description; required and the
// range, which it leaves open, come from the attribute. M and B offer descriptions too, but K's
// own entry outranks them.
TEST(ApplySlotUsage, UsageBeforeAttributeMixinsBeforeIsA) {
  const SlotDefinitionImpl usage = described("usage");
  const SlotDefinitionImpl attribute = described("attribute").with([](auto& v) {
    v.required = true;
    v.range = Ref<ref::Element>("R");
  });
  const auto k = withUsage(cls("K", "B", {"M"}), usage).with([&](auto& v) {
    v.attributes = byName(std::vector{attribute});
  });
  auto s = schema("s");
  s.classes = byName(std::vector{k, withUsage(cls("M"), described("mixin")),
                                 withUsage(cls("B"), described("parent"))});
  auto sv = SchemaView::createUnchecked({s});
  auto result = apply(*sv, "K");
  EXPECT_EQ(result->description(), LocalizedText(runtime::PlainText("usage")));
  EXPECT_TRUE(result->required());
  EXPECT_EQ(result->range(), Ref<ref::Element>("R"));
  EXPECT_EQ(result->name(), "s");
  EXPECT_EQ(apply(*sv, "M")->description(), LocalizedText(runtime::PlainText("mixin")));
}

// K says nothing about s itself. M's pattern m beats B's b, and as M has no description, B's fills
// it: the choice is made per field, not per entry.
TEST(ApplySlotUsage, MixinWinsOverIsAAndParentFillsGaps) {
  auto k = cls("K", "B", {"M"});
  const SlotDefinitionImpl mixinUsage({.name = "s", .pattern = "m"});
  const SlotDefinitionImpl parentUsage = described("parent").with([](auto& v) { v.pattern = "b"; });
  auto s = schema("s");
  s.classes = byName(std::vector{k, withUsage(cls("M"), mixinUsage), withUsage(cls("B"), parentUsage)});
  auto sv = SchemaView::createUnchecked({s});
  auto result = apply(*sv, "K");
  EXPECT_EQ(result->pattern(), std::optional<std::string>("m"));
  EXPECT_EQ(result->description(), LocalizedText(runtime::PlainText("parent")));
}

TEST(ApplySlotUsage, ListsGrowAlongEveryPathAndCyclesEnd) {
  auto usage = [](const char* todo) {
    return SlotDefinitionImpl({.name = "s", .todos = List<Text>{todo}});
  };
  // D reaches A through both B and C: A's entry is applied twice, and A -> D closes a cycle.
  auto s = schema("s");
  s.classes = byName(std::vector{withUsage(cls("D", "B", {"C"}), usage("d")),
                                 withUsage(cls("C", "A"), usage("c")),
                                 withUsage(cls("B", "A"), usage("b")),
                                 withUsage(cls("A", "D", {"X"}), usage("a"))});
  auto sv = SchemaView::createUnchecked({s});
  // Lists are appended, where single values keep the first one found. The order is d from D, c
  // from its mixin C, a from C's parent A, then b from B and a again through B. A's mixin X does
  // not exist and adds nothing.
  EXPECT_EQ(apply(*sv, "D")->todos(), (List<Text>{"d", "c", "a", "b", "a"}));
  // Unknown parents are skipped; nothing to apply leaves the definition as it was.
  auto t = schema("t");
  t.classes = byName(std::vector{cls("K", "Nope", {"Gone"}), cls("Self", "Self")});
  auto tv = SchemaView::createUnchecked({t});
  auto start = std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "s"}));
  EXPECT_EQ(tv->applySlotUsage(start, "s", tv->classes().at("K").inner()), start);
  EXPECT_EQ(tv->applySlotUsage(start, "s", tv->classes().at("Self").inner()), start);
}

// Links c0 to c1 and so on up to c49999, the one class with a usage. A walk recursing once per
// parent could exhaust the stack before reaching it.
TEST(ApplySlotUsage, DeepHierarchyDoesNotDeepenTheStack) {
  const int depth = 50000;
  KeyedMap<ClassDefinitionImpl>::Builder chain(depth);
  for (int i = 0; i < depth; ++i) {
    std::string name = "c" + std::to_string(i);
    ClassDefinitionImpl::Values c{.name = name};
    if (i + 1 < depth)
      c.isA = Ref<ref::ClassDefinition>("c" + std::to_string(i + 1));
    else
      c.slotUsage = byName(std::vector{described("deepest")});
    // The name was copied into c above, so it can be moved into the key here.
    chain.insertOrAssign(std::move(name), ClassDefinitionImpl(std::move(c)));
  }
  auto s = schema("s");
  s.classes = std::move(chain).build();
  auto sv = SchemaView::createUnchecked({s});
  EXPECT_EQ(apply(*sv, "c0")->description(), LocalizedText(runtime::PlainText("deepest")));
  EXPECT_EQ(sv->classes().at("c0").ancestorsWithSelf().size(), static_cast<std::size_t>(depth));
}

TEST(TreeRoot, OnlyTheRootSchemaCounts) {
  auto marked = [](const char* name) {
    return cls(name).with([](auto& v) { v.treeRoot = true; });
  };
  auto root = schema("r");
  root.classes = byName(std::vector{cls("A"), marked("B"), marked("C")});
  auto imported = schema("i");
  imported.classes = byName(std::vector{marked("I")});
  auto sv = SchemaView::createUnchecked({root, imported});
  ASSERT_NE(sv->treeRoot(), nullptr);
  // B and C are both marked; the earlier one is expected.
  EXPECT_EQ(sv->treeRoot()->name(), "B");

  auto plain = schema("r");
  plain.classes = byName(std::vector{cls("A")});
  auto only = SchemaView::createUnchecked({plain, imported});
  EXPECT_EQ(only->treeRoot(), nullptr);
  // Having no root is a null pointer, not a failure: std::get would throw if the variant held the
  // failure. An override needs no mark and may name an imported class, as the next lines show.
  EXPECT_EQ(std::get<const ClassView*>(only->treeRootWithOverride(std::nullopt)), nullptr);
  EXPECT_EQ(std::get<const ClassView*>(only->treeRootWithOverride("A")), &only->classes().at("A"));
  EXPECT_EQ(std::get<const ClassView*>(only->treeRootWithOverride("I")), &only->classes().at("I"));
  auto missing = only->treeRootWithOverride("Nope");
  ASSERT_TRUE(std::holds_alternative<runtime::RuntimeFailure>(missing));
  EXPECT_EQ(std::get<runtime::RuntimeFailure>(missing).message(),
            "Could not find class 'Nope' defined as the tree root override");

  // A root class replaced by an imported class of the same name is not seen.
  auto replaced = schema("r");
  replaced.classes = byName(std::vector{marked("I")});
  EXPECT_EQ(SchemaView::createUnchecked({replaced, imported})->treeRoot(), nullptr);
}

TEST(LowestCommonAncestors, Cases) {
  auto s = schema("s");
  s.classes = byName(std::vector{cls("A"), cls("M"), cls("B", "A"), cls("C", "A"), cls("D", "A", {"M"}),
                                 cls("E", "A", {"M"}), cls("F", "B"), cls("Lone")});
  auto sv = SchemaView::createUnchecked({s});
  auto lca = [&](std::initializer_list<const char*> group) {
    std::vector<const ClassView*> views;
    for (const char* n : group) views.push_back(&sv->classes().at(n));
    Names out;
    for (const ClassView* v : sv->lowestCommonAncestors(views)) out.push_back(v->name());
    return out;
  };
  EXPECT_EQ(lca({}), Names{});
  EXPECT_EQ(lca({"B"}), Names{"B"});
  EXPECT_EQ(lca({"B", "C"}), Names{"A"});
  EXPECT_EQ(lca({"A", "B"}), Names{"A"});
  // F's line is F, B, A and C's is C, A, so A is what they share; listing F twice changes nothing.
  EXPECT_EQ(lca({"F", "C", "F"}), Names{"A"});
  EXPECT_EQ(lca({"B", "Lone"}), Names{});
  // A and M are both shared and neither is an ancestor of the other, so both are returned, in the
  // same order whichever way the group is listed.
  EXPECT_EQ(lca({"D", "E"}), (Names{"A", "M"}));
  EXPECT_EQ(lca({"E", "D"}), (Names{"A", "M"}));
}

}  // namespace
}  // namespace zareva::schemaview
