// Keyed maps, compact forms and the root of a schema document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_support.h"
#include "metamodel/decode/schema_decoder.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testsupport::decodeFailure;
using testsupport::decodeYaml;

// Collects the keys in the map's own iteration order, without sorting, so that comparing the
// result with a vector checks order and content together.
template <class R>
std::vector<std::string> keysOf(const KeyedMap<R>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, record] : map) keys.push_back(key);
  return keys;
}

std::string failureOf(const std::string& classes) {
  return *decodeFailure<SchemaDefinitionImpl>("name: s\nid: x\nclasses: " + classes).message();
}

// The keys are written neither in sorted nor in reverse order, so a map that sorts its keys would
// fail here.
TEST(KeyedMapTest, EntriesKeepDocumentOrder) {
  const auto schema = decodeYaml<SchemaDefinitionImpl>(
      "name: s\nid: x\nclasses:\n  B:\n  A:\n  C:\n  J:\n  D:\n  I:\n  E:\n  H:\n  F:\n  G:\n");
  EXPECT_EQ(keysOf(schema.classes()),
            (std::vector<std::string>{"B", "A", "C", "J", "D", "I", "E", "H", "F", "G"}));
}

// The second A replaces the whole record of the first and is not merged with it: abstract falls
// back to false although the first body set it. Only the position, ahead of B, is kept from the
// first entry.
TEST(KeyedMapTest, RepeatedKeyKeepsFirstPlaceAndTakesLastRecord) {
  const auto schema = decodeYaml<SchemaDefinitionImpl>(
      "name: s\nid: x\nclasses:\n  A: {abstract: true}\n  B:\n  A: {mixin: true}\n");
  EXPECT_EQ(keysOf(schema.classes()), (std::vector<std::string>{"A", "B"}));
  const ClassDefinitionImpl& a = *schema.classes().find("A");
  EXPECT_FALSE(a.abstract());
  EXPECT_TRUE(a.mixin());
  // Every occurrence is decoded, also one that a later entry replaces.
  EXPECT_TRUE(failureOf("{A: {abstract: 1}, A: {}}").starts_with("Expected boolean value at 2:24"));
}

// A body's repeated key counts with its later value, however many keys the body has.
TEST(KeyedMapTest, RepeatedKeyOfABodyTakesItsLaterValue) {
  // Forty unknown keys separate the two ranks in the second body, so the later value must win in a
  // long body just as it does in one of two lines.
  std::string many;
  for (int i = 0; i < 40; ++i) many += "unknown_" + std::to_string(i) + ": x\n";
  const std::string bodies[] = {"rank: 1\nrank: 2\n", "rank: 1\n" + many + "rank: 2\n"};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    EXPECT_EQ(decodeYaml<SlotDefinitionImpl>(body, "s").rank(), 2);
    // The added key is a number, not a string. It matches no field, so it must neither fail the
    // decode nor change the rank.
    EXPECT_EQ(decodeYaml<SlotDefinitionImpl>(body + "1: 3\n", "s").rank(), 2);
  }
}

// A body naming many fields, in any order and with repeats, reads as the same record.
TEST(KeyedMapTest, BodyWithManyFieldsReadsTheSameInAnyOrder) {
  // Every field sits on a line of its own, which lets the lines be reversed without changing what
  // any of them means.
  const std::vector<std::string> lines = {
      "slot_uri: ex:s",     "title: T",          "description: D",    "identifier: true",
      "alias: a",           "multivalued: true", "required: true",    "recommended: true",
      "is_a: p",            "mixins: [m1, m2]",  "inlined: true",     "inlined_as_list: true",
      "pattern: '^x$'",     "rank: 3",           "range: string",     "todos: [t]",
      "minimum_value: 0",   "values_from: [ex:v]"};
  std::string forward, backward;
  for (const std::string& line : lines) forward += line + "\n";
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) backward += *it + "\n";
  const auto expected = decodeYaml<SlotDefinitionImpl>(forward, "s");
  EXPECT_EQ(decodeYaml<SlotDefinitionImpl>(backward, "s"), expected);
  // Rank now occurs three times: 9 at the top, 3 inside the reversed lines and 3 at the end. A
  // decoder that kept the first occurrence would return 9 and differ from the expected record.
  EXPECT_EQ(decodeYaml<SlotDefinitionImpl>("rank: 9\n" + backward + "rank: 3\n", "s"), expected);
  // These checks look at actual values, since the comparisons above would also hold if a field
  // were ignored in every variant.
  EXPECT_EQ(expected.rank(), 3);
  EXPECT_EQ(expected.mixins().size(), 2u);
  EXPECT_TRUE(expected.inlinedAsList());
}

// The entry key serves as the name only when the body has no name key, as with Other and Empty. A
// name that is present but null does not fall back to the key: it fails at its own position,
// column 25, where the closing brace stands.
TEST(KeyedMapTest, KeyIsTheIdentifierUnlessTheBodyNamesOne) {
  const auto schema = decodeYaml<SchemaDefinitionImpl>(
      "name: s\nid: x\nclasses:\n  Person: {name: Human}\n  Other: {}\n  Empty:\n");
  EXPECT_EQ(schema.classes().find("Person")->name(), "Human");
  EXPECT_EQ(schema.classes().find("Other")->name(), "Other");
  // A null body gives the same record as one built from the name alone, so all other fields hold
  // their defaults.
  EXPECT_EQ(*schema.classes().find("Empty"), (ClassDefinitionImpl({.name = "Empty"})));
  EXPECT_TRUE(failureOf("{Person: {name: }}").starts_with("Expected string value at 2:25"));
}

// Keys keep their spelling, so 1.50 does not become 1.5. The quoted 'null' and the empty quoted
// key are texts and pass, while a bare ~ is a null and is refused, as is a sequence.
TEST(KeyedMapTest, KeysAreTextScalarsAsWritten) {
  const auto schema = decodeYaml<SchemaDefinitionImpl>(
      "name: s\nid: x\nclasses: {1: , 1.50: , true: , 'null': , '': }\n");
  EXPECT_EQ(keysOf(schema.classes()), (std::vector<std::string>{"1", "1.50", "true", "null", ""}));
  EXPECT_TRUE(failureOf("{~: }").starts_with("Expected string value at 2:10"));
  EXPECT_TRUE(failureOf("{[a]: }").starts_with("Expected string value at 2:10"));
  // The key is read before its value, and entries one after the other.
  EXPECT_TRUE(failureOf("{~: x}").starts_with("Expected string value at 2:10"));
  // Both entries are bad, but the value x at column 13 is reported because A is finished before
  // the key ~ is looked at.
  EXPECT_TRUE(failureOf("{A: x, ~: }").starts_with("Expected map or null value at 2:13"));
}

// Null and an empty mapping both mean no entries. Sequences and plain words are refused, at column
// 9 for the map itself and at column 13 for the body of A.
TEST(KeyedMapTest, MapNodeForms) {
  EXPECT_TRUE(decodeYaml<SchemaDefinitionImpl>("name: s\nid: x\nclasses: ~").classes().empty());
  EXPECT_TRUE(decodeYaml<SchemaDefinitionImpl>("name: s\nid: x\nclasses: {}").classes().empty());
  EXPECT_TRUE(failureOf("[]").starts_with("Expected map or null value at 2:9"));
  EXPECT_TRUE(failureOf("word").starts_with("Expected map or null value at 2:9"));
  EXPECT_TRUE(failureOf("{A: [a]}").starts_with("Expected map or null value at 2:13"));
}

// Holding a plain function pointer lets one table mix rows for different record types, each row
// naming its own instance of entry.
struct CompactCase {
  std::string (*decode)(std::string_view text);
  const char* text;
  const char* expected;  // the record's text form, or the start of the error
};

// The hint "k" plays the part of the key under which the record would stand in a map, so a k in
// the expected text means that the identifier came from outside the body. Errors come back as text
// too, which lets success and failure rows share one comparison.
template <Record R>
std::string entry(std::string_view text) {
  try {
    return toString(decodeYaml<R>(text, "k"));
  } catch (const yaml::DecodeError& e) {
    return *e.message();
  }
}

// A lone scalar fills the record's value field, as in SettingImpl(k,b), and a mapping names the
// fields itself. Which short forms are allowed depends on the type: UniqueKeyImpl takes a scalar,
// a sequence or a null, while PermissibleValueImpl takes a null but no scalar. In "{setting_key:
// [a]}" the bad value starts at column 14, after the brace, the eleven letters of the key, the
// colon and a space.
const CompactCase kCompactCases[] = {
    {&entry<SettingImpl>, "b", "SettingImpl(k,b)"},
    {&entry<SettingImpl>, "42", "SettingImpl(k,42)"},
    {&entry<SettingImpl>, "true", "SettingImpl(k,true)"},
    {&entry<SettingImpl>, "~", "Expected string value at 0:0"},
    {&entry<SettingImpl>, "!custom x", "Expected string value at 0:0"},
    {&entry<SettingImpl>, "[a]", "Expected map, string or null value at 0:0"},
    {&entry<SettingImpl>, "{setting_key: b, setting_value: c}", "SettingImpl(b,c)"},
    {&entry<SettingImpl>, "{setting_value: c, other: d}", "SettingImpl(k,c)"},
    {&entry<SettingImpl>, "{setting_key: [a]}", "Expected string value at 0:14"},
    {&entry<PrefixImpl>, "not a uri", "PrefixImpl(k,Uri(not a uri))"},
    {&entry<PrefixImpl>, "5", "PrefixImpl(k,Uri(5))"},
    {&entry<AltDescriptionImpl>, "text", "AltDescriptionImpl(k,text)"},
    {&entry<AltDescriptionImpl>, "", "Expected string value at 0:0"},
    {&entry<AltDescriptionImpl>, "{source: s, description: d}", "AltDescriptionImpl(s,d)"},
    {&entry<LocalNameImpl>, "plain label", "LocalNameImpl(k,plain label)"},
    {&entry<LocalNameImpl>, "12", "LocalNameImpl(k,12)"},
    {&entry<LocalNameImpl>, "~", "Expected string value at 0:0"},
    {&entry<LocalNameImpl>, "[a]", "Expected map, string or null value at 0:0"},
    {&entry<LocalNameImpl>, "{local_name_source: other, local_name_value: v}",
     "LocalNameImpl(other,v)"},
    {&entry<AnnotationImpl>, "", "AnnotationImpl(Curie(k),!!null\n,Map(),Map())"},
    {&entry<AnnotationImpl>, "!custom x", "AnnotationImpl(Curie(k),!custom x\n,Map(),Map())"},
    {&entry<AnnotationImpl>, "[a]", "Expected map, string or null value at 0:0"},
    {&entry<AnnotationImpl>, "{x: 1}", "Expected required field 'value' of"},
    {&entry<AnnotationImpl>, "{value: {x: 1}}", "AnnotationImpl(Curie(k),x: 1\n,Map(),Map())"},
    {&entry<AnnotationImpl>, "{value: [a]}", "AnnotationImpl(Curie(k),- a\n,Map(),Map())"},
    {&entry<AnnotationImpl>, "{tag: 5, value: v}", "Expected URI or CURIE string value at 0:6"},
    {&entry<AnnotationImpl>, "{tag: 'http://x/t', value: v, annotations: {b: c}}",
     "AnnotationImpl(Uri(http://x/t),v\n,Map(b -> "
     "AnnotationImpl(Curie(b),c\n,Map(),Map())),Map())"},
    {&entry<AnnotationImpl>, "{value: v, annotations: ~}",
     "AnnotationImpl(Curie(k),v\n,Map(),Map())"},
    {&entry<AnnotationImpl>, "{value: v, annotations: x}", "Expected map or null value at 0:24"},
    {&entry<ExtensionImpl>, "{value: v, annotations: {b: c}}", "ExtensionImpl(Curie(k),v\n,Map())"},
    {&entry<ExtensionImpl>, "{value: v, extensions: {e: {value: w, extensions: {f: g}}}}",
     "ExtensionImpl(Curie(k),v\n,Map(e -> ExtensionImpl(Curie(e),w\n,Map(f -> "
     "ExtensionImpl(Curie(f),g\n,Map())))))"},
    {&entry<UniqueKeyImpl>, "id", "UniqueKeyImpl(k,List(Reference(id))"},
    {&entry<UniqueKeyImpl>, "~", "UniqueKeyImpl(k,List(),"},
    {&entry<UniqueKeyImpl>, "[a, b]", "UniqueKeyImpl(k,List(Reference(a), Reference(b)),"},
    {&entry<UniqueKeyImpl>, "[a, ~]", "Expected string value at 0:4"},
    {&entry<UniqueKeyImpl>, "{}", "Expected required field 'unique_key_slots' of"},
    {&entry<UniqueKeyImpl>, "{title: [x]}", "Expected required field 'unique_key_slots' of"},
    {&entry<UniqueKeyImpl>, "{unique_key_slots: ~, consider_nulls_inequal: True}",
     "UniqueKeyImpl(k,List(),"},
    {&entry<UniqueKeyImpl>, "{unique_key_slots: a, consider_nulls_inequal: ~}",
     "Expected boolean value at 0:46"},
    {&entry<PermissibleValueImpl>, "~", "PermissibleValueImpl(k,"},
    {&entry<PermissibleValueImpl>, "{text: B}", "PermissibleValueImpl(B,"},
    {&entry<PermissibleValueImpl>, "{text: ~}", "Expected string value at 0:7"},
    {&entry<PermissibleValueImpl>, "plain", "Expected map or null value at 0:0"},
    {&entry<TypeMappingImpl>, "{type: integer}", "TypeMappingImpl(k,"},
    {&entry<TypeMappingImpl>, "integer", "Expected map or null value at 0:0"},
};

TEST(KeyedMapTest, CompactAndFullFormsOfKeyedRecords) {
  for (const CompactCase& c : kCompactCases) {
    SCOPED_TRACE(c.text);
    // Only the start is compared, so a row may stop after the fields that matter, as
    // "UniqueKeyImpl(k,List()," does, and an error row may leave out the quoted source.
    EXPECT_TRUE(c.decode(c.text).starts_with(c.expected)) << c.decode(c.text);
  }
}

// Whole class records are compared, so no trace of which form was written may remain in the
// result.
TEST(KeyedMapTest, UniqueKeyWrittenAsSlotListLoadsLikeItsFullForm) {
  const auto compact = decodeYaml<ClassDefinitionImpl>("unique_keys: {pk: [a, b]}", "C");
  const auto full =
      decodeYaml<ClassDefinitionImpl>("unique_keys: {pk: {unique_key_slots: [a, b]}}", "C");
  EXPECT_EQ(compact, full);
}

// Rows with two faults fix which one is reported. A missing name wins over a bad classes value,
// title is read before imports although it is written after it, and the fault inside classes at
// 3:38 wins over the bad types value on the line above.
TEST(SchemaRootTest, RootForms) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"~",
       "Expected required field 'name' of 'zantrel.zareva.metamodel.SchemaDefinitionImpl' at 0:0"},
      {"{}", "Expected required field 'name' of"},
      {"[a]", "Expected map or null value at 0:0"},
      {"text", "Expected map or null value at 0:0"},
      {"id: x\nclasses: []", "Expected required field 'name' of"},
      {"name: s\nclasses: []", "Expected required field 'id' of"},
      {"name: ~\nid: x", "Expected string value at 0:6"},
      {"name: s\nid: x\nslot_names_unique:", "Expected boolean value at 2:18"},
      {"name: s\nid: x\nimports: 5\ntitle: 5", "Expected Localized string"},
      {"name: s\nid: x\ntypes: [a]\nclasses: {C: {attributes: {a: {range: {}}}}}",
       "Expected string value at 3:38"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const yaml::NodePtr root = yaml::compose(c.text);
    try {
      decodeSchemaDefinition(*root);
      // Reached only when decoding did not throw, which would otherwise let the row pass
      // unnoticed.
      ADD_FAILURE() << "decoded";
    } catch (const yaml::DecodeError& e) {
      EXPECT_TRUE(e.message()->starts_with(c.expected)) << *e.message();
    }
  }
}

// Numbers are accepted as name and id and kept as text. The slot definitions come from the key
// slots, while slot_definitions adds nothing. The second classes mapping replaces the first, so A
// is gone, and the single import becomes a list of one.
TEST(SchemaRootTest, FieldsOfTheRoot) {
  const yaml::NodePtr root = yaml::compose(
      "name: 42\nid: 7\nslots: {a: }\nslot_definitions: {b: }\nclasses: {A: }\n"
      "classes: {B: }\nprefixes: {ex: 'http://example.org/'}\nimports: zareva:types\n");
  const SchemaDefinitionImpl schema = decodeSchemaDefinition(*root);
  EXPECT_EQ(schema.name(), "42");
  EXPECT_EQ(schema.id(), Uri("7"));
  EXPECT_EQ(keysOf(schema.slotDefinitions()), std::vector<std::string>{"a"});
  EXPECT_EQ(keysOf(schema.classes()), std::vector<std::string>{"B"});
  EXPECT_EQ(schema.prefixes().find("ex")->prefixReference(), Uri("http://example.org/"));
  EXPECT_EQ(schema.imports(), List<UriOrCurie>{UriOrCurie::apply("zareva:types")});
}

// The hint fills in for a name the document leaves out, but it never overrides one that the
// document gives.
TEST(SchemaRootTest, HintStandsInForAMissingName) {
  const yaml::NodePtr root = yaml::compose("id: x\n");
  EXPECT_EQ(decodeSchemaDefinition(*root, "hinted").name(), "hinted");
  const yaml::NodePtr named = yaml::compose("name: own\nid: x\n");
  EXPECT_EQ(decodeSchemaDefinition(*named, "hinted").name(), "own");
}

}  // namespace
}  // namespace zareva::metamodel
