/*
 * Builds small schemas from records and checks how a class view finds its parents and ordered
 * ancestors, and how it compares and prints. Class lists go through byName into a schema's fields,
 * createUnchecked turns the schemas into one view, and each test asks a class looked up by name.
 * Expected hierarchies are plain name lists, so order and repeats count as well as membership.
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

Names names(const std::vector<const ClassView*>& views) {
  Names out;
  for (const ClassView* v : views) out.push_back(v->name());
  return out;
}

struct Hierarchy {
  const char* what;
  std::vector<ClassDefinitionImpl> classes;  // the first is asked
  Names parents;
  Names ancestors;
};

// Parents are the mixins in listed order, then the is_a class; names without a definition drop out
// and repeats stay. Ancestors start with the class itself, hold each name once, and follow the
// is_a chain with each link's mixins before turning to the mixins' own parents. In the worked
// example C brings M1, M2 and B, B brings M3 and A, and only then does M0 come from M1.
TEST(ClassView, ParentsAndAncestorsWithSelf) {
  const Hierarchy rows[] = {
      {"alone", {cls("C")}, {}, {"C"}},
      {"mixin before is_a", {cls("C", "B", {"M"}), cls("B", "A"), cls("M"), cls("A")},
       {"M", "B"}, {"C", "M", "B", "A"}},
      {"is_a chain walked first", {cls("C", "B", {"M"}), cls("B", "A"), cls("M", "N"), cls("A"), cls("N")},
       {"M", "B"}, {"C", "M", "B", "A", "N"}},
      {"worked example",
       {cls("C", "B", {"M1", "M2"}), cls("B", "A", {"M3"}), cls("M1", "M0"), cls("A"), cls("M2"),
        cls("M3"), cls("M0")},
       {"M1", "M2", "B"}, {"C", "M1", "M2", "B", "M3", "A", "M0"}},
      {"diamond", {cls("D", "B", {"C"}), cls("C", "B"), cls("B")}, {"C", "B"}, {"D", "C", "B"}},
      {"cycle", {cls("A", "B"), cls("B", "A")}, {"B"}, {"A", "B"}},
      {"own parent", {cls("A", "A")}, {"A"}, {"A"}},
      {"undefined names", {cls("A", "X", {"Y", "B"}), cls("B")}, {"B"}, {"A", "B"}},
      {"mixin twice", {cls("A", {}, {"B", "B"}), cls("B")}, {"B", "B"}, {"A", "B"}},
  };
  for (const auto& row : rows) {
    auto s = schema("s");
    s.classes = byName(row.classes);
    auto sv = SchemaView::createUnchecked({s});
    const ClassView& c = sv->classes().at(row.classes.front().name());
    EXPECT_EQ(names(c.parents()), row.parents) << row.what;
    EXPECT_EQ(names(c.ancestorsWithSelf()), row.ancestors) << row.what;
  }
}

TEST(ClassView, CycleSeenFromTheOtherEnd) {
  auto s = schema("s");
  s.classes = byName(std::vector{cls("A", "B"), cls("B", "A")});
  auto sv = SchemaView::createUnchecked({s});
  EXPECT_EQ(names(sv->classes().at("B").ancestorsWithSelf()), (Names{"B", "A"}));
}

// Both schemas define B and the later one in the list wins, so C from the first schema must get
// the imported B as its parent. Comparing addresses also requires parents() and the class table to
// share one view object.
TEST(ClassView, ParentsAreTheViewsOfTheWinningDefinitions) {
  auto root = schema("r");
  root.classes = byName(std::vector{cls("C", "B"), cls("B")});
  auto imported = schema("i");
  const auto b = cls("B").with([](auto& v) { v.treeRoot = true; });
  imported.classes = byName(std::vector{b});
  auto sv = SchemaView::createUnchecked({root, imported});
  const ClassView* parent = sv->classes().at("C").parents().at(0);
  EXPECT_EQ(parent, &sv->classes().at("B"));
  EXPECT_EQ(&parent->definingSchema(), &sv->schemas()[1]);
  EXPECT_TRUE(parent->inner().treeRoot());
}

TEST(ClassView, ValueAndTextForm) {
  auto s = schema("s");
  s.classes = byName(std::vector{cls("A")});
  auto sv = SchemaView::createUnchecked({s});
  const ClassView& a = sv->classes().at("A");
  EXPECT_EQ(a.name(), "A");
  EXPECT_EQ(a.toString(), "ClassView(" + metamodel::toString(a.inner()) + "," +
                              metamodel::toString(sv->root()) + ")");
  // A class view never equals another kind's view of equal-named records.
  auto t = schema("s");
  t.slotDefinitions = byName(std::vector{SlotDefinitionImpl({.name = "A"})});
  t.classes = s.classes;
  auto other = SchemaView::createUnchecked({t});
  // The cast picks the comparison of the common base, which accepts views of different kinds.
  EXPECT_FALSE(static_cast<const ElementView&>(a) == other->slotDefinitions().at("A"));
  EXPECT_FALSE(a == other->classes().at("A"));  // the defining schemas differ
}

}  // namespace
}  // namespace zareva::schemaview
