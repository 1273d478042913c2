/*
 * Checks the slots that a class ends up with after attributes, listed slots, slot usage and
 * ancestors are merged: their content, order, owner, identifier and sharing between classes. Most
 * tests load a YAML schema and compare chosen fields by hand. Two helpers recompute records and
 * name order directly from the definition, and broad tests compare every class of two hierarchies
 * against them. Others compare addresses, because a slot that a subclass leaves alone is expected
 * to be the same view object as its parent's. The last test derives one chain from several threads
 * at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures.h"
#include "metamodel/slot_merge.h"
#include "schemaview/class_view.h"
#include "schemaview/name_order.h"
#include "schemaview/schema_view.h"
#include "schemaview/slot_usage.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;
using Names = std::vector<std::string>;

// The default prefix decides the slot URIs expected below. The text ends in a line break, so
// further top-level sections can be appended directly.
const char* const kHeader = R"(
id: https://example.org/s
name: s
prefixes:
  ex: https://example.org/ex/
default_prefix: ex
)";

// Keeps the iteration order of the map, which the tests compare as well as the names.
Names inducedNames(const ClassView& c) {
  Names out;
  for (const auto& [name, slot] : c.derivedAttributes()) out.push_back(name);
  return out;
}

std::string description(const SlotView& s) {
  return s.inner().description() ? s.inner().description()->asPlainText()->text() : "<none>";
}

std::string rangeName(const SlotView& s) {
  return s.inner().range() ? s.inner().range()->name() : "<none>";
}

// Names follow first mention: Doc's own attributes, its listed slots, then what the ancestors add.
// That gives code, title, name and finally id from Thing.
TEST(InducedSlots, DocThingNamed) {
  auto sv = load(std::string(kHeader) + R"(
slots:
  name: {range: string, description: a name}
  title: {is_a: name, description: a title}
  code: {range: string, required: true}
classes:
  Thing:
    attributes:
      id: {identifier: true}
    slots: [name]
  Named:
    slot_usage:
      name: {description: the name of a named thing}
  Doc:
    is_a: Thing
    mixins: [Named]
    attributes:
      code: {range: integer}
    slots: [title, name]
    slot_usage:
      title: {required: true}
)");
  const ClassView& doc = sv->classes().at("Doc");
  EXPECT_EQ(inducedNames(doc), (Names{"code", "title", "name", "id"}));
  const auto& slots = doc.derivedAttributes();

  // Doc declares code itself, so the schema-level slot of that name adds nothing: the range is
  // integer and required stays false.
  const SlotView& code = slots.at("code");
  EXPECT_EQ(rangeName(code), "integer");
  EXPECT_FALSE(code.inner().required());
  EXPECT_EQ(code.inner().slotUri()->original(), "https://example.org/ex/code");

  // The description is the slot's own, the range comes from its is_a parent name, and required
  // comes from Doc's slot usage.
  const SlotView& title = slots.at("title");
  EXPECT_EQ(description(title), "a title");
  EXPECT_EQ(rangeName(title), "string");
  EXPECT_TRUE(title.inner().required());
  EXPECT_EQ(title.inner().slotUri()->original(), "https://example.org/ex/title");

  // Named's slot usage takes precedence over the schema-level description, while the range it
  // leaves open is filled from the schema-level slot.
  const SlotView& name = slots.at("name");
  EXPECT_EQ(description(name), "the name of a named thing");
  EXPECT_EQ(rangeName(name), "string");

  const SlotView& id = slots.at("id");
  // Nothing in the schema says required here; being an identifier implies it.
  EXPECT_TRUE(id.inner().required());
  ASSERT_NE(doc.identifier(), nullptr);
  EXPECT_EQ(doc.identifier(), &id);
  EXPECT_TRUE(doc.hasIdentifier());

  // Thing does not see Named's slot usage, and holds views of its own.
  const SlotView& thingName = sv->classes().at("Thing").derivedAttributes().at("name");
  EXPECT_EQ(description(thingName), "a name");
  EXPECT_NE(&thingName, &name);
  for (const auto& [key, slot] : slots) EXPECT_EQ(slot->name(), key);
}

// Up to four names keep the order in which they are mentioned. A fifth name switches the whole map
// to hash order, so the four earlier names move too.
TEST(InducedSlots, FromTheFifthNameTheHashTrieOrders) {
  const std::string four = std::string(kHeader) + R"(
imports: [zareva:types]
classes:
  C:
    attributes: {code: {}, title: {}, name: {}, id: {}}
)";
  EXPECT_EQ(inducedNames(load(four)->classes().at("C")), (Names{"code", "title", "name", "id"}));
  // Cutting the last two characters removes the closing brace of the attribute map and the line
  // break, so that extra can be added inside it.
  auto five = load(four.substr(0, four.size() - 2) + ", extra: {}}\n");
  const ClassView& c = five->classes().at("C");
  EXPECT_EQ(inducedNames(c), (Names{"name", "code", "id", "extra", "title"}));
  // The attribute views must come in the same order as the derived attributes.
  Names viewNames;
  for (const auto& [name, view] : c.attributeViews()) viewNames.push_back(name);
  EXPECT_EQ(viewNames, inducedNames(c));
}

TEST(InducedSlots, OwnerOfASlotReferenceIsTheSchemaLevelSlot) {
  // C lists n; its parent P declares n as an attribute; the schema-level n comes from an import.
  auto sv = load(std::string(kHeader) + R"(
imports: [other]
classes:
  P:
    attributes:
      n: {description: from P}
  C:
    is_a: P
    slots: [n]
)",
                 {{"other.yaml", R"(
id: https://example.org/other
name: other
prefixes:
  o: https://example.org/o/
default_prefix: o
slots:
  n: {description: schema level, required: true}
)"}});
  // The content comes from P's attribute, so required stays false although the schema-level slot
  // sets it. The URI and the defining schema still come from the imported slot, because C names n
  // in its slots list.
  const SlotView& n = sv->classes().at("C").derivedAttributes().at("n");
  EXPECT_EQ(description(n), "from P");
  EXPECT_FALSE(n.inner().required());
  EXPECT_EQ(n.inner().slotUri()->original(), "https://example.org/o/n");
  EXPECT_EQ(n.definingSchema().name(), "other");
  EXPECT_EQ(sv->classes().at("P").derivedAttributes().at("n").definingSchema().name(), "s");
}

TEST(InducedSlots, ASlotsEntryWithoutSchemaLevelSlotFailsEveryTime) {
  auto sv = load(std::string(kHeader) + R"(
classes:
  P:
    attributes: {n: {}}
  C:
    is_a: P
    slots: [n]
  D:
    attributes: {n: {}}
    slots: [n]
)");
  const ClassView& c = sv->classes().at("C");
  // The second round shows that a failed derivation leaves nothing behind that a later call would
  // take for a result.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(c.derivedAttributes(), runtime::NoSuchElement);
    EXPECT_THROW(c.hasIdentifier(), runtime::NoSuchElement);
  }
  // Listed after the attribute of the same name: never looked up.
  EXPECT_EQ(inducedNames(sv->classes().at("D")), Names{"n"});
}

// The last identifier in order of first mention wins. V mentions its own vid before the inherited
// pid, so pid is chosen; Mixed mentions attributes before listed slots, so sid is chosen.
TEST(InducedSlots, WhichIdentifierWins) {
  auto sv = load(std::string(kHeader) + R"(
slots:
  sid: {identifier: true}
classes:
  P:
    attributes: {pid: {identifier: true}}
  V:
    is_a: P
    attributes: {vid: {identifier: true}}
  Two:
    attributes: {first: {identifier: true}, second: {identifier: true}}
  Mixed:
    attributes: {aid: {identifier: true}}
    slots: [sid]
  None:
    attributes: {x: {}}
  Empty: {}
)");
  const struct {
    const char* cls;
    // Null stands for a class without an identifier.
    const char* identifier;
  } rows[] = {{"V", "pid"}, {"Two", "second"}, {"Mixed", "sid"}, {"None", nullptr}, {"Empty", nullptr}};
  for (const auto& row : rows) {
    const ClassView& c = sv->classes().at(row.cls);
    if (row.identifier == nullptr) {
      EXPECT_EQ(c.identifier(), nullptr) << row.cls;
      EXPECT_FALSE(c.hasIdentifier()) << row.cls;
    } else {
      ASSERT_NE(c.identifier(), nullptr) << row.cls;
      EXPECT_EQ(c.identifier()->name(), row.identifier) << row.cls;
      // The identifier is the very view held in the map, not an equal copy.
      EXPECT_EQ(c.identifier(), &c.derivedAttributes().at(row.identifier)) << row.cls;
    }
  }
  EXPECT_TRUE(sv->classes().at("Empty").derivedAttributes().empty());
}

TEST(InducedSlots, MergeSourcesAndDerivedFlags) {
  auto sv = load(std::string(kHeader) + R"(
slots:
  n: {description: schema level, required: true}
  t: {description: parent, range: integer, required: true}
  s: {is_a: t}
  u: {}
  has part: {}
classes:
  C:
    attributes:
      n: {}
      k: {key: true}
      l: {inlined_as_list: true}
    slots: [s, u, has part]
    slot_usage:
      u: {slot_uri: "ex:u"}
      only_usage: {required: true}
)");
  const auto& slots = sv->classes().at("C").derivedAttributes();
  // Three attributes and three listed slots. Slot usage alone does not give a class a slot, so
  // only_usage is not among them.
  EXPECT_EQ(slots.size(), 6u);
  EXPECT_FALSE(slots.contains("only_usage"));
  // An attribute takes nothing from the schema-level slot of its name.
  EXPECT_EQ(description(slots.at("n")), "<none>");
  EXPECT_FALSE(slots.at("n").inner().required());
  // A slot's parent passes down what is inherited, not its description.
  EXPECT_EQ(rangeName(slots.at("s")), "integer");
  EXPECT_TRUE(slots.at("s").inner().required());
  EXPECT_EQ(description(slots.at("s")), "<none>");
  // A key is required just as an identifier is, but it does not count as one.
  EXPECT_TRUE(slots.at("k").inner().required());
  EXPECT_TRUE(slots.at("k").inner().key());
  EXPECT_FALSE(slots.at("k").inner().identifier());
  // Only inlined_as_list is set in the schema; inlined follows from it.
  EXPECT_TRUE(slots.at("l").inner().inlined());
  EXPECT_TRUE(slots.at("l").inner().inlinedAsList());
  // A URI given in slot usage keeps its written short form, unlike one derived from the default
  // prefix and the name.
  const auto& u = *slots.at("u").inner().slotUri();
  EXPECT_TRUE(u.isCurie());
  EXPECT_EQ(u.original(), "ex:u");
  // A space in the slot name becomes a plus sign in the derived URI.
  EXPECT_EQ(slots.at("has part").inner().slotUri()->original(), "https://example.org/ex/has+part");
}



using metamodel::Nested;
using metamodel::SlotDefinitionImpl;

// The induced record of `name` in `cls` straight from its definition: the slot usage walk from
// the class itself, then the schema-level slot and its ancestors unless an attribute along the
// ancestry declares the name.
SlotDefinitionImpl definedRecord(const ClassView& cls, const std::string& name, const std::string& prefix) {
  // The prefix must be the one that the slot's defining schema uses by default, since the URI is
  // derived from it when none is given.
  const SchemaView& sv = cls.sv();
  // The walk starts from a record that holds nothing but a placeholder name, which is replaced in
  // the last step.
  Nested<SlotDefinitionImpl> s = sv.applySlotUsage(
      std::make_shared<const SlotDefinitionImpl>(SlotDefinitionImpl({.name = "blank"})), name, cls.inner());
  bool fromAttributes = false;
  for (const ClassView* a : cls.ancestorsWithSelf())
    fromAttributes = fromAttributes || a->inner().attributes().find(name) != nullptr;
  // For a name that an attribute declares, the result of the usage walk stands alone and the
  // schema-level slot is left out.
  if (const SlotView* global = sv.slotDefinitions().find(name); global && !fromAttributes) {
    const auto& ancestors = global->ancestorsWithSelf();
    // The first ancestor is the slot itself and is merged in full. Those after it pass down only
    // what is inherited, which leaves out a description, for example.
    s = metamodel::combineWith(s, ancestors.front()->inner(), keepFirstRange());
    for (std::size_t i = 1; i < ancestors.size(); ++i)
      s = metamodel::combineInherited(s, ancestors[i]->inner(), keepFirstRange());
  }
  using Id = SlotDefinitionImpl::Id;
  // These four fields are set last because they depend on the finished merge: a key or identifier
  // found anywhere makes the slot required, and inlined_as_list makes it inlined.
  return metamodel::withFields<Id::name, Id::slotUri, Id::required, Id::inlined>(
      *s, name, std::optional(SlotView::uri(s->slotUri(), name, prefix)),
      s->required() || s->key() || s->identifier(), s->inlined() || s->inlinedAsList());
}

// Diamonds, a mixin named twice, slot usage of a slot that only a subclass induces, an owner that
// differs from the parent's, a cycle, and refinements along a chain.
const char* const kHierarchies = R"(
slots:
  t: {description: schema level t}
  u: {range: string}
  w: {description: schema level w}
  g: {todos: [global]}
classes:
  B:
    attributes:
      s: {todos: [b]}
  C:
    is_a: B
    slot_usage:
      s: {todos: [c]}
  D:
    is_a: B
    mixins: [C]
  N:
    slot_usage:
      t: {todos: [n]}
  M:
    is_a: N
    slot_usage:
      t: {todos: [m]}
  E:
    mixins: [M, M]
    slots: [t, g]
  P:
    slot_usage:
      u: {description: from P}
  Q:
    is_a: P
    slots: [u, g]
  X:
    attributes:
      w: {description: X's w}
  Y:
    slots: [w]
  Z:
    is_a: X
    mixins: [Y]
  K1:
    is_a: K2
    attributes:
      k1: {todos: [k1]}
    slot_usage:
      k2: {todos: [from k1]}
  K2:
    is_a: K1
    attributes:
      k2: {todos: [k2]}
  K3:
    is_a: K1
  R0:
    attributes:
      r: {todos: ["0"]}
      plain: {}
  R1:
    is_a: R0
    slot_usage:
      r: {todos: ["1"]}
  R2:
    is_a: R1
)";

TEST(InducedSlots, EveryRecordAsItsDefinitionGivesIt) {
  auto sv = load(std::string(kHeader) + kHierarchies);
  // Asked from the leaves first, so that the ancestors are derived on their way.
  for (const char* leaf : {"D", "E", "Q", "Z", "K3", "R2"}) sv->classes().at(leaf).derivedAttributes();
  // The helper's record is computed from each class on its own, so a mistake in reusing a parent's
  // result shows up as a difference here.
  for (const auto& [className, cls] : sv->classes())
    for (const auto& [name, slot] : cls->derivedAttributes()) {
      SCOPED_TRACE(className + "." + name);
      EXPECT_EQ(slot->inner(), definedRecord(*cls, name, "https://example.org/ex/"));
    }
  // E names the mixin M twice, and both mentions are walked: M adds m, its parent N adds n, and
  // then the pair repeats.
  EXPECT_EQ(sv->classes().at("E").derivedAttributes().at("t").inner().todos().items(),
            (std::vector<std::string>{"m", "n", "m", "n"}));
  // P refines u without having that slot itself; the refinement takes effect in Q, which lists it.
  EXPECT_EQ(description(sv->classes().at("Q").derivedAttributes().at("u")), "from P");
}

// One parent each: subclasses that declare, list or refine their parent's slots again, move or
// drop the identifier, grow past four names, and names of equal hashes ("Aa" and "BB").
const char* const kSingleParents = R"(
slots:
  sid: {identifier: true}
  plain: {}
  p1: {description: schema level}
classes:
  P:
    attributes:
      BB: {}
      p1: {description: from P}
    slots: [sid]
  Redeclares:
    is_a: P
    attributes:
      p1: {description: own}
  Drops:
    is_a: P
    attributes:
      sid: {}
  Q:
    attributes: {q: {}}
  Moves:
    is_a: Q
    slots: [sid]
    slot_usage:
      q: {identifier: true}
  Relists:
    is_a: P
    slots: [p1, plain]
  Four:
    is_a: P
    attributes: {f: {}}
  Five:
    is_a: Four
    attributes: {g: {}}
  Before:
    is_a: Five
    attributes: {Aa: {}}
  After:
    is_a: Five
    attributes: {BB: {}, Aa: {}}
  Below:
    is_a: After
    slot_usage:
      Aa: {identifier: true}
      BB: {description: refined}
    attributes: {h: {}}
  Reorders:
    is_a: After
    attributes: {Aa: {description: again}}
)";

// What the definition gives: names in the order of their first mention along the ancestry, in
// hash-trie order from the fifth; the identifier is the last found in that order.
Names definedNames(const ClassView& cls, const SlotView** identifier) {
  Names names;
  *identifier = nullptr;
  // Only the first mention of a name counts. The identifier is overwritten at each match, so the
  // last one in order of mention remains, whatever hash order the names are later put in.
  auto visit = [&](const std::string& name) {
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    names.push_back(name);
    if (const SlotView& s = cls.derivedAttributes().at(name); s.inner().identifier()) *identifier = &s;
  };
  for (const ClassView* a : cls.ancestorsWithSelf()) {
    for (const auto& [name, attribute] : a->inner().attributes()) visit(name);
    for (const auto& slot : a->inner().slots()) visit(slot.name());
  }
  // Up to four names the order of mention is final.
  if (names.size() <= 4) return names;
  // The views point into the strings of names, so that vector must not change while they are in
  // use. The ordering gives back indices into it.
  std::vector<std::string_view> views(names.begin(), names.end());
  Names ordered;
  for (std::size_t i : hashTrieOrder(views)) ordered.push_back(names[i]);
  return ordered;
}

TEST(InducedSlots, EveryClassAsItsDefinitionGivesIt) {
  for (const char* hierarchy : {kHierarchies, kSingleParents}) {
    auto sv = load(std::string(kHeader) + hierarchy);
    for (const auto& [className, cls] : sv->classes()) {
      SCOPED_TRACE(className);
      const SlotView* identifier = nullptr;
      // The call also sets identifier, which the next check reads.
      EXPECT_EQ(inducedNames(*cls), definedNames(*cls, &identifier));
      EXPECT_EQ(cls->identifier(), identifier);
      for (const auto& [name, slot] : cls->derivedAttributes())
        EXPECT_EQ(slot->inner(), definedRecord(*cls, name, "https://example.org/ex/")) << name;
    }
  }
  auto sv = load(std::string(kHeader) + kSingleParents);
  auto identifierOf = [&](const char* cls) {
    const SlotView* id = sv->classes().at(cls).identifier();
    return id == nullptr ? std::string("<none>") : id->name();
  };
  // Redeclares mentions p1 first, then BB and sid from P, and sid is the only identifier among
  // them.
  EXPECT_EQ(identifierOf("Redeclares"), "sid");
  // The attribute sid in Drops replaces the schema-level slot of that name, and with it the
  // identifier flag.
  EXPECT_EQ(identifierOf("Drops"), "<none>");
  // Moves mentions its listed sid before the inherited q, which its slot usage turns into an
  // identifier, so q is the last one found.
  EXPECT_EQ(identifierOf("Moves"), "q");
  // Aa is an identifier here too, but sid comes from P at the far end of the chain and is
  // therefore mentioned later.
  EXPECT_EQ(identifierOf("Below"), "sid");
  EXPECT_EQ(inducedNames(sv->classes().at("Four")), (Names{"f", "BB", "p1", "sid"}));
  // Equal hashes keep the order in which the class first names them.
  auto adjacent = [&](const char* cls) {
    const Names names = inducedNames(sv->classes().at(cls));
    const auto at = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n == "Aa" || n == "BB"; });
    return at == names.end() || at + 1 == names.end() ? Names{} : Names{*at, *(at + 1)};
  };
  // Before mentions its own Aa first and gets BB only from P.
  EXPECT_EQ(adjacent("Before"), (Names{"Aa", "BB"}));
  EXPECT_EQ(adjacent("After"), (Names{"BB", "Aa"}));
  // Below declares neither name, so the order in which its parent After declares them holds.
  EXPECT_EQ(adjacent("Below"), (Names{"BB", "Aa"}));
  // Declaring Aa again puts it ahead of BB, although After has them the other way round.
  EXPECT_EQ(adjacent("Reorders"), (Names{"Aa", "BB"}));
}

TEST(InducedSlots, ASlotNothingBelowRefinesIsOneView) {
  auto sv = load(std::string(kHeader) + kHierarchies);
  // Returns the address, since these checks ask whether two classes hold the same object and not
  // merely equal slots.
  auto slotOf = [&](const char* cls, const char* name) {
    return &sv->classes().at(cls).derivedAttributes().at(name);
  };
  EXPECT_EQ(slotOf("R2", "plain"), slotOf("R0", "plain"));
  // R1 refines r and so gets a new view; R2 adds nothing and takes over R1's.
  EXPECT_EQ(slotOf("R2", "r"), slotOf("R1", "r"));
  EXPECT_NE(slotOf("R1", "r"), slotOf("R0", "r"));
  // A schema-level slot that no class refines: one view wherever it is listed.
  EXPECT_EQ(slotOf("E", "g"), slotOf("Q", "g"));
  // D changes nothing itself, but it inherits from both B and C and does not share C's view.
  EXPECT_NE(slotOf("D", "s"), slotOf("C", "s"));
}


TEST(InducedSlotsConcurrency, ThreadsStartingAtDifferentClassesOfOneChainAgree) {
  // A chain of 40 classes, every tenth refining the first class's attribute.
  std::string text = std::string(kHeader) + "classes:\n";
  // Class Ci declares attribute ai and inherits all earlier ones, so C39 has 40 slots. The
  // refinements of a0 sit at C10, C20 and C30.
  for (int i = 0; i < 40; ++i) {
    const std::string n = std::to_string(i);
    text += "  C" + n + ":\n";
    if (i > 0) text += "    is_a: C" + std::to_string(i - 1) + "\n";
    if (i > 0 && i % 10 == 0) text += "    slot_usage:\n      a0: {todos: [t" + n + "]}\n";
    text += "    attributes:\n      a" + n + ": {}\n";
  }
  for (int round = 0; round < 5; ++round) {
    // Each round needs a new view, because one that has already derived its slots would leave the
    // threads nothing to race for.
    auto sv = load(text);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (int t = 0; t < 8; ++t)
      threads.emplace_back([&, t] {
        // The counter holds every thread back until all eight are running, so that the derivations
        // overlap as much as possible.
        ++ready;
        while (ready.load() < 8) std::this_thread::yield();
        // The threads start at C39, C34 and so on down to C4, so each one needs ancestors that
        // others may be deriving at that moment.
        sv->classes().at("C" + std::to_string(39 - 5 * t)).derivedAttributes();
      });
    // All threads have finished before anything is compared, so the checks run on one thread.
    for (auto& t : threads) t.join();
    for (int i = 1; i < 40; ++i) {
      const ClassView& c = sv->classes().at("C" + std::to_string(i));
      const ClassView& parent = sv->classes().at("C" + std::to_string(i - 1));
      // C1 is the first class with a1, so its parent C0 has nothing to compare. From C2 on the
      // view is shared all the way down, since a1 is never refined.
      if (i > 1) {
        EXPECT_EQ(&c.derivedAttributes().at("a1"), &parent.derivedAttributes().at("a1"));
      }
      // The view of a0 changes only at the classes that refine it and is shared everywhere else.
      EXPECT_EQ(&c.derivedAttributes().at("a0") == &parent.derivedAttributes().at("a0"), i % 10 != 0);
      // Each refinement adds one entry: C9 has none, C10 has one and C39 has three.
      EXPECT_EQ(c.derivedAttributes().at("a0").inner().todos().size(), static_cast<std::size_t>(i / 10));
    }
  }
}

}  // namespace
}  // namespace zareva::schemaview
