/*
 * Checks how the schema view decides the shape in which objects are written: a list, a dictionary
 * keyed by an identifying slot, plain or optional. The table tests share one schema and compare
 * the text of the derived form. The collection form of a class is the base: a multivalued inlined
 * slot wraps the form of its range in dict(...), and a tree root may ask for a form that the class
 * must be able to take. The last test loads its own schemas and checks the flattened copy of a
 * class.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixtures.h"
#include "schemaview/class_view.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;

// The worked examples: id is an identifier, code a key, (R) a required slot.
const char* const kSchema = R"(
id: https://example.org/forms
name: forms
prefixes:
  ex: https://example.org/ex/
default_prefix: ex
imports: [zareva:types]
slots:
  to_person_inlined: {range: Person, inlined: true}
  to_person_child: {range: PersonChild}
  to_person_as_list: {range: Person, inlined_as_list: true}
  to_address: {range: Address}
  to_type: {range: string}
  to_nothing: {range: nothing}
classes:
  PersonChild:
    is_a: Person
  Tag:
    attributes: {code: {key: true}, label: {}}
  Person:
    attributes: {id: {identifier: true}, name: {required: true}, age: {}}
  Event:
    attributes: {id: {identifier: true}, title: {}, date: {}, place: {}}
  Team:
    attributes: {id: {identifier: true}, name: {required: true}, lead: {required: true}}
  Address:
    attributes: {street: {}, city: {}}
  Solo:
    attributes: {id: {identifier: true}}
  TwoKeys:
    attributes: {a: {key: true}, b: {key: true}, c: {}}
  Pair:
    attributes: {id: {identifier: true}, value: {}}
    extensions:
      tree_root_as: {tag: tree_root_as, value: Simple Dict}
  Compact:
    is_a: Pair
    extensions:
      tree_root_as: {tag: tree_root_as, value: compactDict}
  Lower:
    extensions:
      tree_root_as: {tag: tree_root_as, value: simpledict}
  Registry:
    attributes:
      people: {range: Person, multivalued: true, inlined: true}
      people_list: {range: Person, multivalued: true, inlined_as_list: true}
      friends: {range: Person, multivalued: true}
      events: {range: Event, multivalued: true, inlined: true}
      tags: {range: Tag, multivalued: true}
      addresses: {range: Address, multivalued: true}
      aliases: {range: string, multivalued: true, inlined: true}
      owner: {range: Person, required: true, inlined: true}
      maybe_owner: {range: Person, inlined_as_list: true}
      both: {range: Person, multivalued: true, inlined: true, inlined_as_list: true}
      lost: {range: nothing, multivalued: true, inlined: true}
      single_lost: {range: nothing}
)";

// The schema is loaded on the first call only. The static keeps the loaded view alive, so
// references taken through it outlast each test.
const SchemaView& view() {
  static const auto sv = load(kSchema);
  return *sv;
}

// Tag has one slot besides its key, so label is the value though not required; Person has two, and
// name is the only required one. Event has none required and Team has two, so both fall back to
// the compact form, as does Solo with nothing but its id. In TwoKeys the second key is the value,
// ahead of the plain c. Address and Registry have no identifying slot and can only be lists.
TEST(CollectionForm, OfTheWorkedClasses) {
  const struct {
    const char* cls;
    const char* form;
  } rows[] = {{"Tag", "SimpleDict(code,label)"}, {"Person", "SimpleDict(id,name)"},
              {"Event", "CompactDict(id)"},      {"Team", "CompactDict(id)"},
              {"Address", "ListOnly"},           {"Solo", "CompactDict(id)"},
              {"TwoKeys", "SimpleDict(a,b)"},    {"Registry", "ListOnly"}};
  for (const auto& row : rows) {
    const ClassView& c = view().classes().at(row.cls);
    EXPECT_EQ(CollectionForm::of(c).toString(), row.form) << row.cls;
    EXPECT_EQ(c.collectionForm(), CollectionForm::of(c)) << row.cls;
  }
}

// In both, inlined_as_list wins over inlined. tags says nothing about inlining, but Tag has a key
// and no identifier to refer by, so it becomes a dictionary; friends ranges over Person, which has
// an identifier, and stays a list. A single value is plain when required and optional otherwise.
TEST(InlineType, OfTheRegistrySlots) {
  const struct {
    const char* slot;
    const char* inlineType;
  } rows[] = {{"people", "dict(SimpleDict(id,name))"},
              {"people_list", "list"},
              {"friends", "list"},
              {"events", "dict(CompactDict(id))"},
              {"tags", "dict(SimpleDict(code,label))"},
              {"addresses", "list"},
              {"aliases", "list"},
              {"owner", "plain"},
              {"maybe_owner", "optional"},
              {"both", "list"},
              {"single_lost", "optional"}};
  const auto& slots = view().classes().at("Registry").derivedAttributes();
  for (const auto& row : rows)
    EXPECT_EQ(InlineType::apply(slots.at(row.slot)).toString(), row.inlineType) << row.slot;
  // A range that names nothing fails only where its form is needed: lost would be a dictionary,
  // while single_lost above is answered without it.
  EXPECT_THROW(InlineType::apply(slots.at("lost")), runtime::NoSuchElement);
  EXPECT_THROW(CollectionForm::ofRange(slots.at("lost")), runtime::NoSuchElement);
  EXPECT_EQ(CollectionForm::ofRange(slots.at("aliases")), CollectionForm::listOnly());
}

// Without inlined, a slot counts as inlined when its range has no identifier to refer to.
// PersonChild inherits id, so it gives false. inlined_as_list alone does not count here.
TEST(SlotView, DerivedInlined) {
  const struct {
    const char* slot;
    bool inlined;
  } rows[] = {{"to_person_inlined", true}, {"to_person_child", false}, {"to_person_as_list", false},
              {"to_address", true},        {"to_type", true},          {"to_nothing", true}};
  for (const auto& row : rows)
    EXPECT_EQ(view().slotDefinitions().at(row.slot).derivedInlined(), row.inlined) << row.slot;
}

// An override beats the class's extension, and with neither the result is plain. Compact has id
// and value, enough for a simple dictionary, yet its own extension asks for the compact form and
// gets it.
TEST(TreeRootInlineType, FromOverrideOrExtension) {
  const struct {
    const char* cls;
    std::optional<std::string> override;
    const char* inlineType;
  } rows[] = {{"Tag", std::nullopt, "plain"},
              {"Pair", std::nullopt, "dict(SimpleDict(id,value))"},
              {"Pair", "plain", "plain"},
              {"Pair", "LIST", "list"},
              {"Pair", "optional", "optional"},
              {"Compact", std::nullopt, "dict(CompactDict(id))"},
              {"Person", "compact_dict", "dict(CompactDict(id))"}};
  for (const auto& row : rows)
    EXPECT_EQ(view().classes().at(row.cls).treeRootInlineType(row.override).toString(), row.inlineType)
        << row.cls << " " << row.override.value_or("<none>");
}

// The first two rows name a known form that the class cannot take, the last two a value that is no
// form. The messages quote the value as written, so Compact-Dict appears beside the form's usual
// spelling compactDict. A leading blank is not trimmed.
TEST(TreeRootInlineType, Refusals) {
  const struct {
    const char* cls;
    std::optional<std::string> override;
    const char* message;
  } rows[] = {
      {"Event", "simpleDict", "Class 'Event' has 'tree_root_as: simpleDict', but it cannot be inlined in simpleDict form"},
      {"Address", "Compact-Dict", "Class 'Address' has 'tree_root_as: Compact-Dict', but it cannot be inlined in compactDict form"},
      {"Lower", std::nullopt, "Class 'Lower' has unknown 'tree_root_as' extension value: 'simpledict'"},
      {"Tag", " list", "Class 'Tag' has unknown 'tree_root_as' override value: ' list'"},
  };
  for (const auto& row : rows) {
    const ClassView& c = view().classes().at(row.cls);
    EXPECT_EQ(failureMessage([&] { c.treeRootInlineType(row.override); }), row.message);
    EXPECT_THROW(c.treeRootInlineType(row.override), runtime::InvalidArgument);
  }
}

TEST(Materialize, TheClassOnItsOwn) {
  auto sv = load(R"(
id: https://example.org/m
name: m
prefixes:
  ex: https://example.org/ex/
default_prefix: ex
imports: [parent]
slots:
  s: {description: schema level, is_a: t, mixins: [u]}
  t: {}
  u: {}
classes:
  C:
    is_a: P
    description: kept
    from_schema: https://example.org/elsewhere
    attributes:
      own: {}
    slots: [s]
    slot_usage:
      a: {required: true}
)",
                 {{"parent.yaml", R"(
id: https://example.org/parent
name: parent
classes:
  P:
    class_uri: "ex:P"
    attributes:
      a: {description: from P}
)"}});
  const ClassDefinitionImpl m = sv->classes().at("C").materialize();
  EXPECT_FALSE(m.isA().has_value());
  EXPECT_TRUE(m.mixins().empty());
  EXPECT_TRUE(m.slots().empty());
  EXPECT_TRUE(m.slotUsage().empty());
  EXPECT_EQ(m.description()->asPlainText()->text(), "kept");
  // C has no class_uri, so one is built from the default prefix, already expanded; P gives its
  // own, which stays a curie as written.
  EXPECT_EQ(m.classUri()->original(), "https://example.org/ex/C");
  EXPECT_EQ(m.fromSchema()->toString(), Uri("https://example.org/m").toString());
  std::vector<std::string> names;
  for (const auto& [name, attribute] : m.attributes()) {
    names.push_back(name);
    EXPECT_FALSE(attribute.isA().has_value()) << name;
    EXPECT_TRUE(attribute.mixins().empty()) << name;
  }
  // The class's own attributes come first, then its listed slots, then the inherited ones.
  EXPECT_EQ(names, (std::vector<std::string>{"own", "s", "a"}));
  // An attribute names the schema that declared it, even when slot_usage in another schema changes
  // it, as for a.
  EXPECT_EQ(m.attributes().find("a")->fromSchema()->toString(), Uri("https://example.org/parent").toString());
  EXPECT_EQ(m.attributes().find("s")->fromSchema()->toString(), Uri("https://example.org/m").toString());
  EXPECT_TRUE(m.attributes().find("a")->required());
  EXPECT_EQ(sv->classes().at("P").materialize().classUri()->original(), "ex:P");
}

}  // namespace
}  // namespace zareva::schemaview
