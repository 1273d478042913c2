/*
 * Checks the attribute views that a class derives from its slots: which kind each range leads to,
 * where constraints come from, and how failures and concurrent first reads behave. The tests draw
 * on one schema text. Most read a single shared load of it, while the concurrency tests load their
 * own, because a race on first computation can only happen on views that nobody has read yet.
 * Identity is often checked by address, since callers must get the stored object and not an equal
 * copy.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "schemaview/class_view.h"
#include "schemaview/enum_constructor.h"
#include "schemaview/string_interpolation.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;

// Each group of classes serves particular tests. C holds one attribute for each row of the kind
// table, so a new attribute there needs a new row. The four classes from ToSlot to ToBadId each
// hold a single attribute whose range can't be resolved, which keeps each failure inside its own
// class. Bounds and Coded give different limits on purpose, so a test can tell which one was used.
const char* const kSchema = R"(
id: https://example.org/av
name: av
prefixes:
  zareva: https://w3id.org/zareva/
  av: https://example.org/av/
default_prefix: av
imports: [zareva:types]
enums:
  Color:
    permissible_values: {red: {}}
slots:
  only_slot: {}
subsets:
  only_subset: {}
types:
  Coded: {typeof: string, pattern: "^[A-Z]+$", minimum_value: 1, maximum_value: 10, implicit_prefix: av}
  Derived: {typeof: Coded}
classes:
  Any:
    class_uri: zareva:Any
  Bounds:
    attributes:
      own: {range: Coded, pattern: "^x$", minimum_value: 0, maximum_value: 99}
      inherit: {range: Coded}
      through: {range: Derived}
      shade: {range: Color, ifabsent: Color(red)}
      other_shade: {range: Color, ifabsent: Shade(red)}
      unknown_shade: {range: Color, ifabsent: Color(blue)}
  Declaring:
    attributes:
      label: {equals_expression: "{only_below}"}
  Below:
    is_a: Declaring
    attributes:
      only_below: {}
  Target:
    attributes:
      tid: {identifier: true}
  Box:
    attributes:
      v: {}
  BadId:
    attributes:
      bid: {identifier: true, range: Color}
  C:
    attributes:
      cid: {identifier: true}
      count: {range: integer}
      color: {range: Color}
      plain: {}
      anything: {range: Any, multivalued: true, inlined: true}
      inlined_target: {range: Target, inlined: true}
      box: {range: Box}
      target: {range: Target}
      self: {range: C}
  Child:
    is_a: C
  ToSlot:
    attributes:
      x: {range: only_slot}
  ToSubset:
    attributes:
      x: {range: only_subset}
  ToNothing:
    attributes:
      x: {range: nothing}
  ToBadId:
    attributes:
      b: {range: BadId}
)";

// Loaded on first use and kept for the whole run, so the tests that call this see the same objects
// and whatever earlier tests made them compute. Returning a reference is fine because the static
// owner outlives every test.
const SchemaView& view() {
  static const auto sv = load(kSchema);
  return *sv;
}

// A class range gives an inline view if the slot says inlined or the target has no identifier, as
// with Box. Otherwise it gives a reference view, as with Target. The plain slot names no range and
// ends up as string.
TEST(AttributeViews, KindByWhatTheRangeNames) {
  const ClassView& c = view().classes().at("C");
  const struct {
    const char* slot;
    const char* kind;
  } rows[] = {{"cid", "TypeAttributeView"},
              {"count", "TypeAttributeView"},
              {"color", "EnumAttributeView"},
              {"plain", "TypeAttributeView"},
              {"anything", "AnyView"},
              {"inlined_target", "ClassInlineAttributeView"},
              {"box", "ClassInlineAttributeView"},
              {"target", "ClassReferenceAttributeView"},
              {"self", "ClassReferenceAttributeView"}};
  const auto& views = c.attributeViews();
  // Equal sizes together with a successful lookup of every row mean that the map holds these slots
  // and no others. It is an ASSERT so that a mismatch ends the test at once.
  ASSERT_EQ(views.size(), std::size(rows));
  for (const auto& row : rows) {
    const AttributeView& a = views.at(row.slot);
    EXPECT_EQ(a.typeName(), row.kind) << row.slot;
    EXPECT_EQ(&a.slotView(), &c.derivedAttributes().at(row.slot)) << row.slot;
    EXPECT_EQ(&a.definingClassView(), &c) << row.slot;
  }
  const auto& plain = dynamic_cast<const TypeAttributeView&>(views.at("plain"));
  EXPECT_EQ(plain.typeView().name(), "string");
  const auto& target = dynamic_cast<const ClassReferenceAttributeView&>(views.at("target"));
  EXPECT_EQ(&target.classView(), &view().classes().at("Target"));
  // identifierView returns a pointer that is null for a class without an identifier, so it may be
  // dereferenced here only because Target declares tid.
  EXPECT_EQ(target.identifierView(), *view().classes().at("Target").identifierView());
  const auto& self = dynamic_cast<const ClassReferenceAttributeView&>(views.at("self"));
  // The range is the class that owns the slot, so the lookup has to lead back to C and its own cid
  // without going round in circles.
  EXPECT_EQ(self.classView(), c);
  EXPECT_EQ(self.identifierView(), *c.identifierView());
  EXPECT_EQ(*c.identifierView(), views.at("cid"));
  EXPECT_EQ(view().classes().at("Box").identifierView(), nullptr);
}

// Each constraint falls back on its own. The slot "own" sets a pattern and limits, which win over
// those of Coded, yet its implicit prefix still comes from Coded because the slot has none.
TEST(TypeAttributeView, TheSlotsValueElseTheRangeTypesOwn) {
  const auto& views = view().classes().at("Bounds").attributeViews();
  const auto& own = dynamic_cast<const TypeAttributeView&>(views.at("own"));
  const auto& inherit = dynamic_cast<const TypeAttributeView&>(views.at("inherit"));
  const auto& through = dynamic_cast<const TypeAttributeView&>(views.at("through"));
  const auto& coded = view().types().at("Coded").inner();
  EXPECT_EQ(own.pattern(), "^x$");
  EXPECT_EQ(own.minimumValue(), own.slotView().inner().minimumValue());
  EXPECT_EQ(own.maximumValue(), own.slotView().inner().maximumValue());
  EXPECT_NE(own.minimumValue(), coded.minimumValue());
  EXPECT_EQ(own.implicitPrefix(), "av");
  EXPECT_EQ(inherit.pattern(), "^[A-Z]+$");
  EXPECT_EQ(inherit.minimumValue(), coded.minimumValue());
  EXPECT_EQ(inherit.maximumValue(), coded.maximumValue());
  // Nothing through typeof.
  EXPECT_EQ(through.pattern(), std::nullopt);
  EXPECT_EQ(through.minimumValue(), std::nullopt);
  EXPECT_EQ(through.implicitPrefix(), std::nullopt);
  EXPECT_FALSE(own.equalsExpression().has_value());
}

// The constructor name must match the enum and the argument must be one of its values. Shade(red)
// fails on the name although red exists, and Color(blue) fails on the value. A slot without
// ifabsent gives nullopt and no error.
TEST(SlotView, IfAbsentNamesAValueOfTheGivenEnum) {
  const auto& slots = view().classes().at("Bounds").derivedAttributes();
  const EnumView& color = view().enums().at("Color");
  EXPECT_EQ(slots.at("own").ifAbsent(color), std::nullopt);
  EXPECT_EQ(slots.at("shade").ifAbsent(color)->text(), "red");
  EXPECT_THROW(slots.at("other_shade").ifAbsent(color), ConstructorExpression::EvaluationException);
  EXPECT_THROW(slots.at("unknown_shade").ifAbsent(color), ConstructorExpression::EvaluationException);
}

// The slot label is declared in Declaring, but its template names only_below, which only the
// subclass Below has. The same template therefore succeeds for one class and fails for the other,
// so a result can't be shared between them.
TEST(AttributeViews, ATemplateResolvesInTheClassAsked) {
  const auto below = view().classes().at("Below").attributeViews().at("label").equalsExpression();
  ASSERT_TRUE(below.has_value());
  EXPECT_TRUE(below->success());
  const auto declaring = view().classes().at("Declaring").attributeViews().at("label").equalsExpression();
  ASSERT_TRUE(declaring.has_value());
  // The failure is carried in the result and not thrown, which is why its message is read from the
  // object.
  EXPECT_FALSE(declaring->success());
  EXPECT_NE(declaring->tracedMessage().find("Unknown slot name 'only_below' in context of class 'Declaring'"),
            std::string::npos);
}

// Child adds nothing to count, yet its view is a different one, because the class asked is part of
// a view's identity.
TEST(AttributeViews, InheritedSlotsDifferByTheClassAsked) {
  const AttributeView& inC = view().classes().at("C").attributeViews().at("count");
  const AttributeView& inChild = view().classes().at("Child").attributeViews().at("count");
  EXPECT_EQ(inChild.definingClassView().name(), "Child");
  EXPECT_FALSE(inC == inChild);
  EXPECT_EQ(inC, inC);
}

// Every class is asked twice, since a first failure must not leave a partial map that the second
// call would return as if it were complete.
TEST(AttributeViews, FailuresRepeatAndLeaveOtherClassesAlone) {
  const struct {
    const char* cls;
    const char* message;
  } rows[] = {{"ToSlot", "Invalid range: ToSlot.x -> only_slot"},
              {"ToSubset", "Invalid range: ToSubset.x -> only_subset"},
              {"ToNothing", "key not found: nothing"},
              {"ToBadId", "Invalid identifier slot: BadId.bid -> Color"}};
  for (const auto& row : rows)
    for (int attempt = 0; attempt < 2; ++attempt)
      EXPECT_EQ(failureMessage([&] { view().classes().at(row.cls).attributeViews(); }), row.message)
          << row.cls;
  EXPECT_THROW(view().classes().at("ToNothing").attributeViews(), runtime::NoSuchElement);
  const ClassView& bad = view().classes().at("BadId");
  // BadId can list its own attributes, as an enum range is fine for an ordinary slot. Only using
  // bid as an identifier fails, and that is why ToBadId, whose reference needs it, fails as well.
  EXPECT_EQ(bad.attributeViews().at("bid").typeName(), "EnumAttributeView");
  EXPECT_EQ(failureMessage([&] { bad.identifierView(); }), "Invalid identifier slot: BadId.bid -> Color");
}

TEST(AttributeViewsConcurrency, FirstReadersOfOneClassShareOneMap) {
  for (int round = 0; round < 20; ++round) {
    auto sv = load(kSchema);
    const ClassView& c = sv->classes().at("C");
    std::atomic<int> ready{0};
    std::vector<const void*> seen(8);
    std::vector<std::thread> threads;
    // The slot index is captured by value because the loop changes it while threads run. Each
    // thread writes only its own element of a vector sized beforehand, so no lock is needed, and
    // join makes the writes visible to the check.
    for (std::size_t t = 0; t < seen.size(); ++t)
      threads.emplace_back([&, t] {
        // Threads announce themselves and then spin until all eight have arrived, so their first
        // calls overlap as closely as possible.
        ++ready;
        while (ready.load() < static_cast<int>(seen.size())) std::this_thread::yield();
        seen[t] = &c.attributeViews();
      });
    for (auto& t : threads) t.join();
    for (const void* p : seen) EXPECT_EQ(p, seen.front());
  }
}

TEST(ElementViewsConcurrency, FirstReadersOfAUriShareOneText) {
  for (int round = 0; round < 20; ++round) {
    auto sv = load(kSchema);
    const ClassView& c = sv->classes().at("Target");
    std::vector<const std::string*> seen(8);
    std::vector<std::thread> threads;
    // uriStr returns a reference, so equal addresses prove that a single stored text is handed
    // out, even if several threads computed it at once.
    for (std::size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&, t] { seen[t] = &c.uriStr(); });
    for (auto& t : threads) t.join();
    for (const std::string* p : seen) EXPECT_EQ(p, seen.front());
    // No class_uri is given, so the address is the default prefix av expanded, followed by the
    // class name.
    EXPECT_EQ(*seen.front(), "https://example.org/av/Target");
  }
}

// Eight threads with ten calls each must give exactly 80 failures. One call that returned a map
// after another thread's failure would lower the count.
TEST(AttributeViewsConcurrency, AFailedComputationIsRetried) {
  auto sv = load(kSchema);
  const ClassView& c = sv->classes().at("ToBadId");
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 10; ++i) {
        try {
          c.attributeViews();
        } catch (const runtime::RuntimeFailure&) {
          ++failures;
        }
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 80);
}

}  // namespace
}  // namespace zareva::schemaview
