/*
 * Checks how a slot of a schema class becomes one parameter of a Scala case class: its type,
 * default, annotations, rank, and the function that merges two values of it. A single YAML schema
 * is loaded once and shared through view(), and field() turns a class name and a slot name into
 * the ScalaField under test. The table of cases walks through slots of Holder, while the plain
 * tests look at dictionary entries, runtime types, Option wrapping and the text of merge calls.
 */
#include "generator/scala/field_typing.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "schemaview/fixtures.h"

namespace zareva::generator::scala {
namespace ZAREVA_TEST_UNIT {

using schemaview::fixtures::load;

// Item and Entry differ on purpose. Item has a key and one further slot, so a map of it is a
// simple dictionary, while the extra size slot of Entry makes it a compact one. Entry is also
// abstract, so the expected map holds Entry itself where the concrete Item gives ItemImpl. An enum
// without permissible values, such as open_enum, is expected to come out as a plain String.
const char* const kSchema = R"(id: https://example.org/t
name: t
prefixes:
  t: https://example.org/t/
default_prefix: t
default_range: string
imports: [zareva:types]
types:
  my_string: {base: str}
  only_typeof: {typeof: string}
  host_type: {typeof: string, base: MyBase}
enums:
  color_enum:
    permissible_values: {red: {}, dark blue: {}}
  open_enum: {}
classes:
  Item:
    attributes:
      key: {identifier: true}
      label: {required: true}
  Entry:
    abstract: true
    attributes:
      key: {identifier: true}
      label: {}
      size: {range: integer}
  Holder:
    attributes:
      name: {required: true}
      title: {}
      flag: {range: boolean}
      tags: {multivalued: true}
      needed_tags: {multivalued: true, required: true}
      items: {range: Item, multivalued: true, inlined: true}
      entries: {range: Entry, multivalued: true, inlined: true, required: true}
      owner: {range: Item}
      shade: {range: color_enum, ifabsent: color_enum(dark blue)}
      shades: {range: color_enum, ifabsent: color_enum(red), multivalued: true}
      open: {range: open_enum}
      type: {rank: 3}
      slot_uri: {rank: 1}
      renamed: {alias: 2nd-name}
      mine: {range: my_string, required: true}
      unknown: {range: only_typeof}
      hosted: {range: host_type}
      kind: {designates_type: true}
      kind_uri: {designates_type: true, range: uri, required: true}
      kind_curie: {designates_type: true, range: curie}
      kinds: {designates_type: true, multivalued: true}
)";

// Loaded on the first call and kept until the program ends, so references taken from the view stay
// valid across tests. A change to kSchema therefore reaches each test that calls this.
const schemaview::SchemaView& view() {
  static const auto sv = load(kSchema);
  return *sv;
}

// The fields' annotations are texts of the cache, which outlives them.
NameCache& names() {
  static NameCache cache;
  return cache;
}

// The collection form passed on is that of the class itself. It decides whether a slot is treated
// as the value of a dictionary entry, as with the label of Item but not that of Entry.
ScalaField field(std::string_view cls, std::string_view slot) {
  const auto& c = view().classes().at(cls);
  return makeScalaField(names(), c.attributeViews().at(slot), c.collectionForm(), c, {});
}

struct FieldCase {
  std::string slot;
  std::string written;  // the case class parameter with its annotations
  std::string combine;
  // The rank expected of a slot that sets none; only type (3) and slot_uri (1) override it in the
  // table.
  std::int32_t rank = 10000;
};

class Typing : public testing::TestWithParam<FieldCase> {};

TEST_P(Typing, GivesTheTypeDefaultAnnotationsAndMergeOfTheSlot) {
  const ScalaField f = field("Holder", GetParam().slot);
  EXPECT_EQ(f.generateCaseClassField(), GetParam().written);
  EXPECT_EQ(f.combineFunction.toString(), GetParam().combine);
  EXPECT_EQ(f.rank, GetParam().rank);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    testing::Values(
        FieldCase{"name", "name: String,", "combineFallback"},
        FieldCase{"title", "title: Option[String] = None,", "combineOption(combineFallback)"},
        FieldCase{"flag", "flag: Boolean = false,", "combineBoolean"},
        FieldCase{"tags", "tags: Seq[String] = Seq(),", "combineSeq"},
        FieldCase{"needed_tags", "@named(\"needed_tags\")\nneededTags: Seq[String],", "combineSeq"},
        FieldCase{"items", "@simpleDict\nitems: Map[String, ItemImpl] = Map(),", "combineMap"},
        FieldCase{"entries", "@compactDict\nentries: Map[String, Entry],", "combineMap"},
        FieldCase{"owner", "owner: Option[Reference[Item]] = None,", "combineOption(combineFallback)"},
        FieldCase{"shade", "@serializeDefault\nshade: Option[ColorEnum] = Some(ColorEnum.DarkBlue),",
                  "combineOption(combineFallback)"},
        FieldCase{"shades", "shades: Seq[ColorEnum] = Seq(),", "combineSeq"},
        FieldCase{"open", "open: Option[String] = None,", "combineOption(combineFallback)"},
        FieldCase{"type", "@named(\"type\")\n`type`: Option[String] = None,", "combineOption(combineFallback)", 3},
        FieldCase{"slot_uri", "@named(\"slot_uri\")\nslotUri: Option[String] = None,",
                  "combineOption(combineFallback)", 1},
        FieldCase{"renamed", "@named(\"_2nd_name\")\nrenamed: Option[String] = None,",
                  "combineOption(combineFallback)"},
        FieldCase{"mine", "mine: MyString,", "combineFallback"},
        FieldCase{"unknown", "unknown: Option[OnlyTypeof] = None,", "combineOption(combineFallback)"},
        FieldCase{"kind", "@serializeDefault\nkind: Option[String] = Some(\"Holder\"),",
                  "combineOption(combineFallback)"},
        FieldCase{"kind_uri",
                  "@named(\"kind_uri\")\n@serializeDefault\nkindUri: Uri = Uri(\"https://example.org/t/Holder\"),",
                  "combineFallback"},
        FieldCase{"kind_curie",
                  "@named(\"kind_curie\")\n@serializeDefault\nkindCurie: Option[Curie] = Some(Curie(\"t:Holder\")),",
                  "combineOption(combineFallback)"},
        FieldCase{"kinds", "kinds: Seq[String] = Seq(),", "combineSeq"}),
    test::namedBy([](const FieldCase& c) { return c.slot; }));

// The ranks -2 and -1 lie below the default 10000 and below the explicit ranks 1 and 3 used in
// Holder, so sorting by ascending rank puts key and value ahead of those.
TEST(Typing, DictionaryKeyAndValueSlotsComeFirst) {
  const ScalaField key = field("Item", "key");
  EXPECT_EQ(key.generateCaseClassField(), "@id\nkey: String,");
  EXPECT_EQ(key.rank, -2);
  EXPECT_EQ(field("Item", "label").generateCaseClassField(), "@value\nlabel: String,");
  EXPECT_EQ(field("Item", "label").rank, -1);
  EXPECT_EQ(field("Entry", "label").rank, 10000);  // a CompactDict has no value slot
}

// A typeof is not followed here: only_typeof names string as its parent yet gives "Unknown",
// because it has no base. A base that is not recognised, such as MyBase, is passed through as
// written.
TEST(Typing, RuntimeTypesOfUnknownTypesAreTheirBaseElseUnknown) {
  EXPECT_EQ(typeToRuntime(view().types().at("my_string")), "String");
  EXPECT_EQ(typeToRuntime(view().types().at("only_typeof")), "Unknown");
  EXPECT_EQ(typeToRuntime(view().types().at("host_type")), "MyBase");
  EXPECT_EQ(typeToRuntime(view().types().at("integer")), "Int");
}

// Being optional is not enough: flag is optional too, but its false default replaces the Option,
// just as the empty Seq does for tags.
TEST(Typing, OptionFieldsAreThoseWrappedInOption) {
  const auto& c = view().classes().at("Holder");
  EXPECT_TRUE(isOptionField(names(), c.attributeViews().at("title")));
  EXPECT_FALSE(isOptionField(names(), c.attributeViews().at("flag")));
  EXPECT_FALSE(isOptionField(names(), c.attributeViews().at("name")));
  EXPECT_FALSE(isOptionField(names(), c.attributeViews().at("tags")));
}

// The inner function becomes the third argument of combineOption, at each level of nesting. The
// slot name is inserted as given, so it must already carry its backquotes.
TEST(MergeCall, RendersOptionsWithTheirInnerFunction) {
  const auto option = CombineFunction::option(CombineFunction::option(CombineFunction::fallback()));
  EXPECT_EQ(option.generate("`type`", "this", "other"),
            "combineOption(this.`type`, other.`type`, combineOption(combineFallback))");
  EXPECT_EQ(CombineFunction::seq().generate("aliases", "this", "other"), "combineSeq(this.aliases, other.aliases)");
}

}  // namespace
}  // namespace zareva::generator::scala
