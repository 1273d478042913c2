/*
 * Pins down the small runtime helpers that merge two values, check inferred slots and turn values
 * into text. The combine tests run tables of cases through the plain overloads, then call the
 * shared_ptr overloads and compare pointers, because those must hand back an existing object when
 * the merge adds nothing. The inference tests compare exact messages, which embed values in their
 * text form, and the stringify tests cover the plain text forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_names.h"
#include "runtime/combining.h"
#include "runtime/failure.h"
#include "runtime/inference.h"
#include "runtime/ordered_map.h"
#include "runtime/reference.h"
#include "runtime/stringify.h"
#include "runtime/uri.h"

namespace zareva::runtime {
namespace ZAREVA_TEST_UNIT {

using Opt = std::optional<int>;

// The call count is part of the expectation: a result of 3 for 3 and 3 would not show whether the
// function ran.
struct OptionCase {
  Opt a, b, expected;
  int calls;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// OptionCase.
void PrintTo(const OptionCase& c, std::ostream* os) {
  auto show = [](const Opt& o) { return o ? std::to_string(*o) : std::string("none"); };
  *os << show(c.a) << " with " << show(c.b);
}

class CombineOption : public testing::TestWithParam<OptionCase> {};

TEST_P(CombineOption, CallsTheFunctionOnlyForTwoDifferentValues) {
  int calls = 0;
  auto result = combineOption(GetParam().a, GetParam().b, [&](int x, int y) {
    ++calls;
    // For 1 and 2 this gives 12; with the sides swapped it would give 21.
    return x * 10 + y;  // shows which side came first
  });
  EXPECT_EQ(result, GetParam().expected);
  EXPECT_EQ(calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, CombineOption,
                         testing::Values(OptionCase{{}, {}, {}, 0}, OptionCase{1, {}, 1, 0},
                                         OptionCase{{}, 2, 2, 0}, OptionCase{3, 3, 3, 0},
                                         OptionCase{1, 2, 12, 1}),
    zareva::test::printedName);

// Equality on shared_ptr compares addresses. The two "x" strings are separate objects, so getting
// a back proves that the contents were compared and the first side's pointer was kept.
TEST(CombineOption, SharedValuesKeepTheSidesPointer) {
  auto a = std::make_shared<const std::string>("x");
  auto b = std::make_shared<const std::string>("x");
  auto never = [](const std::string&, const std::string&) -> std::string {
    ADD_FAILURE() << "called for equal values";
    return "";
  };
  EXPECT_EQ(combineOption(a, b, never), a);
  EXPECT_EQ(combineOption(std::shared_ptr<const std::string>(), b, never), b);
  // Different contents do need the function; its result is a new string, so this check
  // dereferences and compares the text.
  auto c = std::make_shared<const std::string>("y");
  EXPECT_EQ(*combineOption(a, c, [](const std::string& x, const std::string& y) { return x + y; }),
            "xy");
}

using Seq = std::vector<std::string>;

struct SeqCase {
  Seq a, b, expected;
};

void PrintTo(const SeqCase& c, std::ostream* os) {
  *os << "[" << seqStringify(Stringify<>::forText()).stringify(c.a) << "] with ["
      << seqStringify(Stringify<>::forText()).stringify(c.b) << "]";
}

class CombineSeq : public testing::TestWithParam<SeqCase> {};

TEST_P(CombineSeq, ConcatenatesUnlessNothingNew) {
  EXPECT_EQ(combineSeq(GetParam().a, GetParam().b), GetParam().expected);
}

// Equal lists and an empty side add nothing. Otherwise the second list is appended whole, without
// removing duplicates: x, y with x gives x, y, x, and the same elements in another order count as
// different.
INSTANTIATE_TEST_SUITE_P(Cases, CombineSeq,
                         testing::Values(SeqCase{{"x"}, {"x"}, {"x"}},
                                         SeqCase{{"x", "y"}, {"x"}, {"x", "y", "x"}},
                                         SeqCase{{}, {"x"}, {"x"}}, SeqCase{{"x"}, {}, {"x"}},
                                         SeqCase{{"x", "y"}, {"y", "x"}, {"x", "y", "y", "x"}}),
    zareva::test::printedName);

TEST(CombineSeq, SharedListReturnsTheSameListWhenKept) {
  using List = std::shared_ptr<const Seq>;
  List a = std::make_shared<const Seq>(Seq{"x"});
  List sameContent = std::make_shared<const Seq>(Seq{"x"});
  // Both checks compare addresses: an equal list and an empty one must each give back a itself,
  // not a copy.
  EXPECT_EQ(combineSeq(a, sameContent), a);
  EXPECT_EQ(combineSeq(a, std::make_shared<const Seq>()), a);
  EXPECT_EQ(*combineSeq(a, std::make_shared<const Seq>(Seq{"y"})), (Seq{"x", "y"}));
  // A null first side counts as absent, so the content of the second comes back.
  EXPECT_EQ(*combineSeq(List(), a), Seq{"x"});
}

TEST(CombineSeq, ReferencesCompareByName) {
  using R = Reference<ref::SlotDefinition>;
  std::vector<R> a{R("name")};
  // The two references are separate objects with one name. Were they unequal, the lists would be
  // joined and the size would be 2.
  EXPECT_EQ(combineSeq(a, std::vector<R>{R("name")}).size(), 1u);
}

using Map = OrderedMap<std::string, int>;

Map mapOf(std::vector<std::pair<std::string, int>> entries) {
  Map m;
  for (auto& [k, v] : entries) m.insertOrAssign(k, v);
  return m;
}

// Copies the entries into a vector, whose comparison depends on order, so that a merge with the
// right values in the wrong order fails.
std::vector<std::pair<std::string, int>> entriesOf(const Map& m) { return {m.begin(), m.end()}; }

struct MapCase {
  std::vector<std::pair<std::string, int>> a, b, expected;
};

void PrintTo(const MapCase& c, std::ostream* os) {
  auto show = [](const auto& entries) {
    std::string out;
    for (const auto& [k, v] : entries) out += k + "=" + std::to_string(v) + " ";
    return out;
  };
  *os << "{" << show(c.a) << "} with {" << show(c.b) << "}";
}

class CombineMap : public testing::TestWithParam<MapCase> {};

TEST_P(CombineMap, KeepsTheFirstOrderAndTakesTheSecondsValues) {
  EXPECT_EQ(entriesOf(combineMap(mapOf(GetParam().a), mapOf(GetParam().b))), GetParam().expected);
}

// A key found in both maps keeps its place and takes the second value: a=1, b=2 with c=3, a=9
// gives a=9, b=2, c=3. New keys follow in the second map's order.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombineMap,
    testing::Values(MapCase{{{"k", 1}}, {{"k", 2}}, {{"k", 2}}},
                    MapCase{{{"a", 1}, {"b", 2}}, {{"b", 2}, {"a", 1}}, {{"a", 1}, {"b", 2}}},
                    MapCase{{{"a", 1}, {"b", 2}}, {{"c", 3}, {"a", 9}}, {{"a", 9}, {"b", 2}, {"c", 3}}},
                    MapCase{{}, {{"b", 1}, {"a", 2}}, {{"b", 1}, {"a", 2}}},
                    MapCase{{{"a", 1}}, {}, {{"a", 1}}}),
    zareva::test::printedName);

TEST(CombineMap, SharedMapReturnsASideItselfWhenKept) {
  using Shared = std::shared_ptr<const Map>;
  Shared a = std::make_shared<const Map>(mapOf({{"a", 1}, {"b", 2}}));
  Shared reordered = std::make_shared<const Map>(mapOf({{"b", 2}, {"a", 1}}));
  Shared empty = std::make_shared<const Map>();
  // The same entries in another order add nothing, so a itself comes back with its own order.
  EXPECT_EQ(combineMap(a, reordered), a);
  EXPECT_EQ(combineMap(a, empty), a);
  EXPECT_EQ(combineMap(empty, a), a);
  auto merged = combineMap(a, std::make_shared<const Map>(mapOf({{"c", 3}})));
  EXPECT_EQ(entriesOf(*merged), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}, {"c", 3}}));
  // The merge above must build a new map; a is shared and still has its two entries.
  EXPECT_EQ(entriesOf(*a).size(), 2u);
}

// Runs the call and returns the message of its InferenceException, checking the exception's kind
// on the way. The two bracketed texts tell a missing message from a call that did not throw. Other
// exceptions pass through and fail the test.
std::string inferenceMessage(auto&& call) {
  try {
    call();
  } catch (const InferenceException& e) {
    EXPECT_FALSE(e.isPlain());
    EXPECT_EQ(std::string(e.typeName()), "InferenceException");
    return e.message().value_or("<none>");
  }
  return "<no failure>";
}

// With no declared value the inferred one is taken, and equal values pass. A difference throws,
// naming the slot, then the declared value, then the inferred one.
TEST(Inference, OptionalTakesTheInferredValueOrChecksTheDeclaredOne) {
  EXPECT_EQ(inferOptional<std::string>("message", std::nullopt, "X"), "X");
  EXPECT_EQ(inferOptional<std::string>("message", "X", "X"), "X");
  EXPECT_EQ(inferenceMessage([] { inferOptional<std::string>("message", "Y", "X"); }),
            "Slot 'message' is set to 'Y', but its expression infers 'X'");
}

TEST(Inference, MessagesShowValuesInTheirTextForm) {
  EXPECT_EQ(inferenceMessage([] {
              // Inside a message a Curie or Uri is wrapped in its type name, unlike the bare text
              // that forUriOrCurie gives below.
              inferOptional<UriOrCurie>("location.schema_id", Curie("ex:a"), Uri("http://x/a"));
            }),
            "Slot 'location.schema_id' is set to 'Curie(ex:a)', but its expression infers "
            "'Uri(http://x/a)'");
  EXPECT_EQ(inferenceMessage([] { inferOptional<int>("count", 2, 3); }),
            "Slot 'count' is set to '2', but its expression infers '3'");
}

TEST(Inference, InputMustBePresent) {
  EXPECT_EQ(inferenceInput<std::string>("details", "d"), "d");
  EXPECT_EQ(inferenceMessage([] { inferenceInput<std::string>("details", std::nullopt); }),
            "Slot 'details' is referenced by an expression, but has no value");
}

TEST(Stringify, SeqJoinsElementTexts) {
  auto seq = seqStringify(Stringify<>::forText());
  EXPECT_EQ(seq.stringify({}), "");
  EXPECT_EQ(seq.stringify({"a"}), "a");
  // Elements are not quoted or escaped, so a comma inside one looks like a separator: these three
  // elements read like four.
  EXPECT_EQ(seq.stringify({"a", "b, c", "d"}), "a, b, c, d");
}

TEST(Stringify, UriOrCurieIsItsTextAsWritten) {
  const auto& s = Stringify<>::forUriOrCurie();
  // Comparing addresses shows that repeated calls return the same object, not a fresh one.
  EXPECT_EQ(&s, &Stringify<>::forUriOrCurie());
  EXPECT_EQ(s.stringify(UriOrCurie::apply("ex:Person")), "ex:Person");
  EXPECT_EQ(s.stringify(UriOrCurie::apply("http://e.org/a b")), "http://e.org/a b");
  // A Curie built directly from text keeps it unchecked, and stringify returns it as it stands.
  EXPECT_EQ(s.stringify(Curie("not a curie :")), "not a curie :");
  auto list = seqStringify(s);
  EXPECT_EQ(list.stringify({Curie("a:b"), Uri("urn:x")}), "a:b, urn:x");
}

}  // namespace
}  // namespace zareva::runtime
