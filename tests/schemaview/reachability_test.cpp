/*
 * Checks which elements count as reachable from a set of starting elements, under a query that
 * accepts everything, one that walks derived classes, and one that walks definitions as written.
 * Most cases share one schema, loaded once, whose elements are each shaped for an edge case. A
 * query is built from a view and starting elements, and resolved() gives the set of kind and name
 * pairs that reachable() answers from. Failures surface on those calls, not in the constructor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "schemaview/class_view.h"
#include "schemaview/reachability.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;
using Keys = std::vector<std::string>;

// Several names are wrong or ambiguous on purpose, so load has to accept them: Nope and nowhere do
// not exist, Both is a class and a type, and T1's union_of lists the class A. T2, E1 with E2, and
// Loop1 with Loop2 form cycles.
const char* const kSchema = R"(
id: https://example.org/r
name: r
imports: [zareva:types]
subsets:
  Sub: {}
types:
  T1: {typeof: T2, union_of: [T3, Nope, A]}
  T2: {typeof: T2}
  T3: {}
  Both: {}
enums:
  E1: {inherits: [E2, T1]}
  E2: {inherits: [E1]}
slots:
  s: {is_a: sp, mixins: [sm], range: B, any_of: [{range: C}], domain: D}
  sp: {range: Sub}
  sm: {range: s}
  names_class: {is_a: A}
  names_nothing: {is_a: nowhere, mixins: [nowhere_either]}
classes:
  A:
    attributes:
      b:
        range: B
        any_of: [{range: C}]
        exactly_one_of: [{range: X1}]
        none_of: [{range: X2}]
        all_of: [{range: X3}]
      d: {domain: D}
      both: {range: Both}
  B: {}
  C: {}
  D: {}
  X1: {}
  X2: {}
  X3: {}
  Both: {}
  Ident:
    attributes: {id: {identifier: true}}
  Holder:
    attributes:
      ref: {range: Ident, any_of: [{range: C}], domain: D}
  ListHolder:
    attributes:
      ref: {range: Ident, inlined_as_list: true}
  Parent:
    attributes: {p: {range: B}}
  Child:
    is_a: Parent
  Grand:
    is_a: Child
  Loop1:
    is_a: Loop2
  Loop2:
    is_a: Loop1
  UsesSlot:
    slots: [s]
  UsesUnknown:
    slots: [nope]
  UsesBadSlot:
    slots: [names_class]
  UsesVagueSlot:
    slots: [names_nothing]
  Usage:
    slot_usage:
      s: {domain: C}
)";

// The static holder keeps the view alive for the whole run, which the raw pointers handed out by
// start() depend on.
const SchemaView& view() {
  static const auto sv = load(kSchema);
  return *sv;
}

// Sorting the text makes the comparison independent of the set's own order. Expected lists must be
// sorted the same way: by kind, then name, with capitals before lower case.
Keys sorted(const ElementKeySet& set) {
  Keys out;
  for (const auto& k : set) out.push_back(std::string(toString(k.tag)) + ":" + k.name);
  std::sort(out.begin(), out.end());
  return out;
}

// Looks names up across all kinds, so a name shared by several kinds yields a single element, and
// an unknown name fails in at().
std::vector<const ElementView*> start(const std::vector<const char*>& names) {
  std::vector<const ElementView*> out;
  for (const char* n : names) out.push_back(&view().elements().at(n));
  return out;
}

TEST(IncludeAllReachability, EverythingIsReachable) {
  IncludeAllReachabilityQuery q(view());
  EXPECT_TRUE(q.reachable(view().classes().at("X1").inner()));
  EXPECT_TRUE(q.reachable(view().slotDefinitions().at("s").inner()));
  EXPECT_TRUE(q.reachable(ElementKey{ElementTypeTag::other, "Sub"}));
  EXPECT_TRUE(q.reachable(ElementKey{ElementTypeTag::classDef, "not even defined"}));
}

struct DerivedCase {
  const char* what;
  std::vector<const char*> start;
  bool skipIdentified, includeParents;
  Keys resolved;
};

TEST(DerivedReachability, EdgeCases) {
  // Where typeDef:string appears, it comes from a slot without a range, such as A's d or Ident's
  // id. Grand reaches B through the attribute p it inherits, although Parent itself is left out.
  // UsesSlot does not reach Sub, because s has its own range B and does not take the one from sp.
  // E1 also lists the type T1, which is not an enum and is dropped.
  const DerivedCase rows[] = {
      {"no start", {}, false, false, {}},
      {"range, any_of and domain; not the other expressions; a class before a type",
       {"A"}, false, false,
       {"classDef:A", "classDef:B", "classDef:Both", "classDef:C", "classDef:D", "typeDef:string"}},
      {"identified reference skipped with all it names", {"Holder"}, true, false, {"classDef:Holder"}},
      {"identified reference followed when not skipping", {"Holder"}, false, false,
       {"classDef:C", "classDef:D", "classDef:Holder", "classDef:Ident", "typeDef:string"}},
      {"inlined as list followed even when skipping", {"ListHolder"}, true, false,
       {"classDef:Ident", "classDef:ListHolder", "typeDef:string"}},
      {"parents not followed", {"Grand"}, false, false, {"classDef:B", "classDef:Grand"}},
      {"parents followed", {"Grand"}, false, true,
       {"classDef:B", "classDef:Child", "classDef:Grand", "classDef:Parent"}},
      {"a schema-level slot is not reached through its class", {"UsesSlot"}, false, false,
       {"classDef:B", "classDef:C", "classDef:D", "classDef:UsesSlot"}},
      {"typeof and union_of of types; a class among them skipped", {"T1"}, false, false,
       {"typeDef:T1", "typeDef:T2", "typeDef:T3"}},
      {"inherited enums, cycles end", {"E1"}, false, false, {"enumDef:E1", "enumDef:E2"}},
      {"a subset leads nowhere", {"Sub"}, false, false, {"other:Sub"}},
      {"a starting slot leads nowhere", {"s"}, false, false, {"slotDef:s"}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(sorted(DerivedReachabilityQuery(view(), start(row.start), row.skipIdentified,
                                              row.includeParents)
                         .resolved()),
              row.resolved)
        << row.what;
  DerivedReachabilityQuery q(view(), start({"A"}), false, false);
  // A's attribute names Both without a kind; the class is taken, and the type of the same name
  // must stay unreachable.
  EXPECT_TRUE(q.reachable(view().classes().at("Both").inner()));
  EXPECT_FALSE(q.reachable(view().types().at("Both").inner()));
}

TEST(DerivedReachability, AStartingClassTheIndexLacksFailsEveryTime) {
  // A view of a class that another schema's class of the same name replaced in the index.
  auto other = load(R"(
id: https://example.org/o
name: o
classes:
  Lonely: {}
)");
  // The query is built outside the checked call, so the failure has to come from resolved(). The
  // second attempt shows that a failed walk is not remembered as an empty or partial set.
  DerivedReachabilityQuery q(view(), {&other->classes().at("Lonely")}, false, false);
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_EQ(failureMessage([&] { q.resolved(); }), "key not found: Lonely");
}

struct UnderivedCase {
  const char* what;
  std::vector<const char*> start;
  Keys resolved;
};

TEST(UnderivedReachability, EdgeCases) {
  // This walk also records the slots and parents it passes through. UsesSlot therefore reaches sp
  // and its range Sub, and Grand reaches Child and Parent. The Usage row gets C from the entry's
  // domain and string for its missing range, while s and its range B stay out.
  const UnderivedCase rows[] = {
      {"no start", {}, {}},
      {"a subset leads nowhere", {"Sub"}, {"other:Sub"}},
      {"every ancestor", {"Grand"}, {"classDef:B", "classDef:Child", "classDef:Grand", "classDef:Parent"}},
      {"cycles end", {"Loop1"}, {"classDef:Loop1", "classDef:Loop2"}},
      {"a listed slot with its parents and references",
       {"UsesSlot"},
       {"classDef:B", "classDef:C", "classDef:D", "classDef:UsesSlot", "other:Sub", "slotDef:s",
        "slotDef:sm", "slotDef:sp"}},
      {"attributes: range, any_of, domain and the default range only",
       {"A"},
       {"classDef:A", "classDef:B", "classDef:Both", "classDef:C", "classDef:D", "typeDef:string"}},
      {"a slot_usage entry without range contributes the fallback", {"Usage"},
       {"classDef:C", "classDef:Usage", "typeDef:string"}},
      {"slot parents naming nothing add nothing", {"UsesVagueSlot"},
       {"classDef:UsesVagueSlot", "slotDef:names_nothing", "typeDef:string"}},
      {"types and enums as in the derived walk", {"T1", "E2"},
       {"enumDef:E1", "enumDef:E2", "typeDef:T1", "typeDef:T2", "typeDef:T3"}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(sorted(UnderivedReachabilityQuery(view(), start(row.start)).resolved()), row.resolved)
        << row.what;
}

TEST(UnderivedReachability, FailuresOnlyWhenTheWalkReachesThem) {
  const struct {
    const char* start;
    const char* message;
  } rows[] = {{"UsesUnknown", "key not found: nope"},
              {"UsesBadSlot", "Slot 'names_class' names 'A', which is not a slot"}};
  for (const auto& row : rows) {
    UnderivedReachabilityQuery q(view(), start({row.start}));
    // Asking about A, which has nothing to do with the failing slot, still fails, since the whole
    // walk runs before the answer.
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(failureMessage([&] { q.reachable(view().classes().at("A").inner()); }), row.message);
  }
  UnderivedReachabilityQuery bad(view(), start({"UsesBadSlot"}));
  EXPECT_THROW(bad.resolved(), runtime::TypeMismatch);
  // The same schema holds the broken classes, but a walk from A does not touch them.
  UnderivedReachabilityQuery fine(view(), start({"A"}));
  EXPECT_FALSE(fine.reachable(view().classes().at("UsesUnknown").inner()));
}

TEST(UnderivedReachability, ASlotParentSharingItsNameWithAClassIsStillASlot) {
  auto sv = load(R"(
id: https://example.org/shared
name: shared
slots:
  thing: {}
  child: {is_a: thing}
classes:
  thing: {}
)");
  // In the index over all kinds a class wins over a slot of the same name, so resolving is_a there
  // would find the class thing. The parent has to be looked up among the slots.
  UnderivedReachabilityQuery q(*sv, {&sv->slotDefinitions().at("child")});
  EXPECT_TRUE(q.reachable(ElementKey{ElementTypeTag::slotDef, "thing"}));
}

TEST(ReachabilityConcurrency, OneSetForEveryThread) {
  DerivedReachabilityQuery q(view(), start({"A", "Grand", "T1"}), false, true);
  std::vector<const ElementKeySet*> seen(6);
  std::vector<std::thread> threads;
  // Each thread writes its own element of a vector sized beforehand, so no lock is needed; t is
  // captured by value because the loop goes on changing it.
  for (std::size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&, t] { seen[t] = &q.resolved(); });
  for (auto& t : threads) t.join();
  for (const auto* s : seen) EXPECT_EQ(s, seen.front());
}

}  // namespace
}  // namespace zareva::schemaview
