/*
 * Checks how a schema view merges a list of schemas into indexes by kind and one over all kinds,
 * and what the element views in them report: URIs, aliases, parents and ranges. Most cases build
 * small schema records, make a view with viewOf and compare names, or addresses where one shared
 * object is expected. The order of the schemas matters throughout: the first is the root, and a
 * later one replaces elements of the same name.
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

// Keeps the index's own iteration order, which is what the order tests compare.
template <class Index>
Names namesOf(const Index& index) {
  Names out;
  for (const auto& [name, view] : index) out.push_back(name);
  return out;
}

// Without the fatal lint rules: these records leave ranges out and repeat ids on purpose.
std::shared_ptr<const SchemaView> viewOf(std::vector<SchemaDefinitionImpl> schemas) {
  return SchemaView::createUnchecked(std::move(schemas));
}

SchemaDefinitionImpl withClasses(std::string id, std::initializer_list<const char*> names) {
  auto s = schema(std::move(id));
  s.classes = byName(classesNamed(names));
  return s;
}

TEST(SchemaView, RefusesAnEmptyList) {
  EXPECT_THROW(viewOf({}), runtime::InvalidArgument);
  EXPECT_EQ(failureMessage([] { viewOf({}); }),
            "At least one schema definition must be provided to SchemaView");
}

TEST(SchemaView, KindIndexOrder) {
  EXPECT_EQ(namesOf(viewOf({withClasses("s", {"Person", "Address", "Event", "Dataset"})})->classes()),
            (Names{"Person", "Address", "Event", "Dataset"}));
  // Four names come back in the order they were added. A fifth switches the index to hash order,
  // so Agent does not simply go last. The next check shows that the merged total counts, not the
  // size of each schema.
  EXPECT_EQ(namesOf(viewOf({withClasses("s", {"Person", "Address", "Event", "Dataset", "Agent"})})
                        ->classes()),
            (Names{"Event", "Person", "Agent", "Address", "Dataset"}));
  // Four in the root and a fifth imported: hash-trie order.
  EXPECT_EQ(namesOf(viewOf({withClasses("r", {"Person", "Address", "Event", "Dataset"}),
                            withClasses("i", {"Agent"})})
                        ->classes()),
            (Names{"Event", "Person", "Agent", "Address", "Dataset"}));
}

TEST(SchemaView, LaterSchemaWinsAndKeepsTheFirstPlace) {
  auto root = withClasses("r", {"A", "B"});
  auto imported = withClasses("i", {"C", "A"});
  auto sv = viewOf({root, imported});
  // A is defined twice. It keeps the place the root gave it, but its view comes from the import,
  // as the defining schema below shows.
  EXPECT_EQ(namesOf(sv->classes()), (Names{"A", "B", "C"}));
  const ClassView& a = sv->classes().at("A");
  EXPECT_EQ(&a.definingSchema(), &sv->schemas()[1]);
  EXPECT_EQ(&a.sv(), sv.get());
  EXPECT_EQ(&sv->classes().at("A"), &a);  // one view per name
  EXPECT_EQ(&sv->root(), &sv->schemas()[0]);
}

TEST(SchemaView, ElementsPrecedenceAndOrder) {
  auto s = schema("s");
  // Each neighbouring pair of kinds shares one name: Shared is a class and a type, T a type and an
  // enum, E an enum and a slot, S a slot and a subset. The lookups below thus fix the precedence
  // class, type, enum, slot, subset.
  s.classes = byName(std::vector{cls("A"), cls("Shared")});
  s.types = byName(std::vector{TypeDefinitionImpl({.name = "Shared"}), TypeDefinitionImpl({.name = "T"})});
  s.enums = byName(std::vector{EnumDefinitionImpl({.name = "T"}), EnumDefinitionImpl({.name = "E"})});
  s.slotDefinitions =
      byName(std::vector{SlotDefinitionImpl({.name = "E"}), SlotDefinitionImpl({.name = "S"})});
  s.subsets = byName(std::vector{SubsetDefinitionImpl({.name = "S"}), SubsetDefinitionImpl({.name = "B"})});
  auto sv = viewOf({s});
  const auto& elements = sv->elements();
  EXPECT_EQ(elements.at("Shared").elementType(), "class");
  EXPECT_EQ(elements.at("T").elementType(), "type");
  EXPECT_EQ(elements.at("E").elementType(), "enum");
  EXPECT_EQ(elements.at("S").elementType(), "slot");
  EXPECT_EQ(elements.at("B").elementType(), "subset");
  // The index over all kinds hands out the same view object as the class index. The type that lost
  // the name stays available under types().
  EXPECT_EQ(&elements.at("Shared"), &sv->classes().at("Shared"));
  EXPECT_EQ(sv->types().at("Shared").elementType(), "type");
  // Ten definitions under six distinct names: A, Shared, T, E, S and B.
  EXPECT_EQ(elements.size(), 6u);

  // Two names: hash-trie order all the same (A digit 10, B digit 19).
  auto t = schema("t");
  t.subsets = byName(std::vector{SubsetDefinitionImpl({.name = "B"})});
  t.classes = byName(std::vector{cls("A")});
  EXPECT_EQ(namesOf(viewOf({t})->elements()), (Names{"A", "B"}));
  EXPECT_TRUE(viewOf({schema("u")})->elements().empty());
}

TEST(SchemaView, SchemaWithoutClasses) {
  auto sv = viewOf({schema("s")});
  EXPECT_TRUE(sv->classes().empty());
  EXPECT_EQ(sv->root().id().original(), "s");
  EXPECT_EQ(sv->fallbackRange().name(), "string");
  EXPECT_EQ(failureMessage([&] { sv->classes().at("X"); }), "key not found: X");
}

TEST(SchemaView, EqualityIsOverTheSchemaList) {
  auto a = viewOf({withClasses("s", {"A"}), schema("t")});
  auto b = viewOf({withClasses("s", {"A"}), schema("t")});
  // Uses one view and not the other, so that equality and hash codes are compared between views
  // with different histories.
  a->classes();
  EXPECT_EQ(*a, *b);
  EXPECT_EQ(a->hashCode(), b->hashCode());
  EXPECT_FALSE(*a == *viewOf({schema("t"), withClasses("s", {"A"})}));
  // Views of equal records from two schema views are equal.
  EXPECT_EQ(a->classes().at("A"), b->classes().at("A"));
  EXPECT_EQ(a->classes().at("A").hashCode(), b->classes().at("A").hashCode());
}

TEST(SchemaView, PrefixResolversOnePerIdTheLaterWins) {
  auto first = schema("https://example.org/s");
  first.prefixes = prefixes({{"ex", "https://one.org/"}});
  auto second = schema("https://example.org/s");
  second.prefixes = prefixes({{"ex", "https://two.org/"}});
  auto sv = viewOf({first, second, schema("https://example.org/t")});
  // Three schemas but two ids, so two resolvers. For the shared id, ex expands as the second
  // schema says.
  EXPECT_EQ(sv->prefixResolvers().size(), 2u);
  EXPECT_EQ(sv->prefixResolver(Uri("https://example.org/s")).expand("ex:a"), "https://two.org/a");
  EXPECT_THROW(sv->prefixResolver(Uri("https://example.org/x")), runtime::NoSuchElement);
}

TEST(ElementViews, UrisAndNames) {
  auto s = schema("https://example.org/s");
  s.prefixes = prefixes({{"ex", "https://example.org/ns/"}});
  const auto withUri = [](const char* name, const char* uri) {
    return cls(name).with([&](auto& v) { v.classUri = UriOrCurie::apply(uri); });
  };
  const auto thing = withUri("thing", "ex:Thing");
  const auto bad = withUri("bad", "nope:Bad");
  const auto bare = withUri("bare", "Bare");
  s.classes = byName(std::vector{cls("my_class"), cls("XMLReader"), cls("person record"), thing, bad, bare});
  s.slotDefinitions = byName(std::vector{SlotDefinitionImpl({.name = "has part"})});
  // The literal is split before e because e is a hex digit: written together, the escape would
  // read on and swallow it.
  s.types = byName(std::vector{TypeDefinitionImpl({.name = "Gr\xC3\xB6\xC3\x9F" "e"})});
  s.enums = byName(std::vector{EnumDefinitionImpl({.name = "my-enum"})});
  s.subsets = byName(std::vector{SubsetDefinitionImpl({.name = "1st-pass"}), SubsetDefinitionImpl({.name = ""})});
  auto sv = viewOf({s});
  const std::string p = "https://example.org/s/";
  // Class names are turned into camel case with a capital first, and a run of capitals is folded,
  // so XMLReader becomes XmlReader. The schema id plus a slash goes in front.
  EXPECT_EQ(sv->classes().at("my_class").uriStr(), p + "MyClass");
  EXPECT_EQ(sv->classes().at("XMLReader").uriStr(), p + "XmlReader");
  EXPECT_EQ(sv->classes().at("person record").uriOrCurie(), UriOrCurie(Uri(p + "PersonRecord")));
  // A class_uri is returned as written; uriStr() below expands its prefix. Bare has no prefix and
  // passes through unchanged.
  EXPECT_EQ(sv->classes().at("thing").uriOrCurie(), UriOrCurie::apply("ex:Thing"));
  EXPECT_EQ(sv->classes().at("thing").uriStr(), "https://example.org/ns/Thing");
  EXPECT_EQ(sv->classes().at("bare").uriStr(), "Bare");
  const ClassView& b = sv->classes().at("bad");
  // Runs twice because the failure must repeat with the same message on a second call.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(failureMessage([&] { b.uriStr(); }),
              "Unknown prefix 'nope' for CURIE 'nope:Bad' in schema 'https://example.org/s'");
  // Slot names keep their case, and the space is encoded as a plus sign.
  EXPECT_EQ(sv->slotDefinitions().at("has part").uriStr(), p + "has+part");
  // In a URI the two letters outside ASCII become four percent-encoded UTF-8 bytes. In the alias
  // each letter becomes one underscore, hence Gr__e.
  EXPECT_EQ(sv->types().at("Gr\xC3\xB6\xC3\x9F" "e").uriStr(), p + "Gr%C3%B6%C3%9Fe");
  EXPECT_EQ(sv->types().at("Gr\xC3\xB6\xC3\x9F" "e").aliasedName(), "Gr__e");
  EXPECT_EQ(sv->enums().at("my-enum").uriStr(), p + "MyEnum");
  EXPECT_EQ(sv->enums().at("my-enum").aliasedName(), "MyEnum");
  // The hyphen becomes an underscore, and a name starting with a digit gets one in front.
  EXPECT_EQ(sv->subsets().at("1st-pass").uriStr(), p + "_1st_pass");
  EXPECT_THROW(sv->subsets().at("").uriStr(), runtime::NoSuchElement);
  EXPECT_EQ(sv->classes().at("my_class").elementType(), "class");
  EXPECT_EQ(sv->classes().at("my_class").aliasedName(), "MyClass");
  EXPECT_EQ(&sv->classes().at("thing").definingPrefixResolver(),
            &sv->prefixResolver(Uri("https://example.org/s")));
}

TEST(ElementViews, DefaultPrefixWithoutSlash) {
  auto s = schema("https://example.org/s#");
  auto t = schema("https://example.org/t");
  t.prefixes = prefixes({{"ex", "https://example.org/ns"}});
  t.defaultPrefix = "ex";
  s.classes = byName(std::vector{cls("a.b"), cls("x+y")});
  t.classes = byName(std::vector{cls("person")});
  auto sv = viewOf({s, t});
  // The id ends in #, so no slash is added before the name. A literal plus sign in a name is
  // percent-encoded, which keeps it distinct from an encoded space.
  EXPECT_EQ(sv->classes().at("a.b").uriStr(), "https://example.org/s#A.b");
  EXPECT_EQ(sv->classes().at("x+y").uriStr(), "https://example.org/s#X%2By");
  // A default prefix that is declared is used exactly as it expands, even without a separator, so
  // the name runs straight into ns.
  EXPECT_EQ(sv->classes().at("person").uriStr(), "https://example.org/nsPerson");
  EXPECT_EQ(sv->classes().at("person").defaultPrefixUri(), "https://example.org/ns");
}

TEST(ElementViews, AliasAndIsAny) {
  auto s = schema("https://example.org/s");
  const auto aliased = cls("x").with([](auto& v) { v.alias = "my alias"; });
  const auto any = cls("anything").with([](auto& v) { v.classUri = UriOrCurie::apply("zareva:Any"); });
  const auto lower = cls("other").with([](auto& v) { v.classUri = UriOrCurie::apply("zareva:any"); });
  s.classes = byName(std::vector{aliased, any, lower, cls("2nd class")});
  auto z = schema("https://w3id.org/zareva/x");
  z.prefixes = prefixes({{"zv", "https://w3id.org/zareva/"}});
  z.defaultPrefix = "zv";
  z.classes = byName(std::vector{cls("Any")});
  auto sv = viewOf({s, z});
  // An explicit alias is returned untouched, space included, while a derived one is camel-cased.
  // Unlike the subset URI earlier, 2ndClass gets no leading underscore.
  EXPECT_EQ(sv->classes().at("x").aliasedName(), "my alias");
  EXPECT_EQ(sv->classes().at("2nd class").aliasedName(), "2ndClass");
  // The class's URI decides, not its name: anything qualifies through its class_uri, and
  // zareva:any fails on case. The class Any in z has no class_uri and qualifies through the URI
  // built from its default prefix.
  EXPECT_TRUE(sv->classes().at("anything").isAny());
  EXPECT_FALSE(sv->classes().at("other").isAny());
  EXPECT_FALSE(sv->classes().at("x").isAny());
  EXPECT_TRUE(sv->classes().at("Any").isAny());
}

TEST(SlotViews, AncestorsAndDerivedRange) {
  auto slot = [](const char* name, std::optional<std::string> isA, std::vector<std::string> mixins) {
    SlotDefinitionImpl::Values s{.name = name};
    if (isA) s.isA = Ref<ref::SlotDefinition>(*isA);
    std::vector<Ref<ref::SlotDefinition>> refs;
    for (auto& m : mixins) refs.emplace_back(m);
    s.mixins = List<Ref<ref::SlotDefinition>>(refs);
    return SlotDefinitionImpl(std::move(s));
  };
  struct Row {
    std::vector<SlotDefinitionImpl> slots;
    Names parents;
    Names ancestors;
  };
  // The first slot in each row is the one examined. Mixins come before is_a among the parents. In
  // the second row the direct parents are followed by A, the parent of B, ahead of P, the parent
  // of M1. Cycles end, the unknown X and Y are left out, and a parent named twice appears twice in
  // parents() but once among the ancestors.
  const Row rows[] = {
      {{slot("C", "B", {"M"}), slot("B", "A", {}), slot("M", {}, {}), slot("A", {}, {})},
       {"M", "B"}, {"C", "M", "B", "A"}},
      {{slot("C", "B", {"M1", "M2"}), slot("M1", "P", {}), slot("P", "A", {}), slot("B", "A", {}),
        slot("M2", {}, {}), slot("A", {}, {})},
       {"M1", "M2", "B"}, {"C", "M1", "M2", "B", "A", "P"}},
      {{slot("A", "B", {}), slot("B", "A", {})}, {"B"}, {"A", "B"}},
      {{slot("S", "S", {})}, {"S"}, {"S"}},
      {{slot("S", "X", {"Y"})}, {}, {"S"}},
      {{slot("S", "B", {"B"}), slot("B", {}, {})}, {"B", "B"}, {"S", "B"}},
  };
  for (const auto& row : rows) {
    auto s = schema("s");
    s.slotDefinitions = byName(row.slots);
    auto sv = viewOf({s});
    const SlotView& first = sv->slotDefinitions().at(row.slots.front().name());
    Names parents, ancestors;
    for (const SlotView* v : first.parents()) parents.push_back(v->name());
    for (const SlotView* v : first.ancestorsWithSelf()) ancestors.push_back(v->name());
    EXPECT_EQ(parents, row.parents) << row.slots.front().name();
    EXPECT_EQ(ancestors, row.ancestors) << row.slots.front().name();
  }

  auto withDefault = schema("d");
  // The default comes from the schema that defines the slot, not from the root: x gets D although
  // the root has no default, and y in the root gets string. D is defined nowhere, so
  // derivedRange() must return the reference without looking it up.
  withDefault.defaultRange = Ref<ref::TypeDefinition>("D");
  const SlotDefinitionImpl ranged({.name = "r", .range = Ref<ref::Element>("R")});
  withDefault.slotDefinitions = byName(std::vector{SlotDefinitionImpl({.name = "x"}), ranged});
  auto plain = schema("p");
  plain.slotDefinitions = byName(std::vector{SlotDefinitionImpl({.name = "y"})});
  auto sv = viewOf({plain, withDefault});
  EXPECT_EQ(sv->slotDefinitions().at("x").derivedRange().name(), "D");
  EXPECT_EQ(sv->slotDefinitions().at("r").derivedRange().name(), "R");
  EXPECT_EQ(sv->slotDefinitions().at("y").derivedRange().name(), "string");
}

}  // namespace
}  // namespace zareva::schemaview
