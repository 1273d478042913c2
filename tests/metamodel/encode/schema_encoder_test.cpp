/*
 * Checks the exact YAML text the schema encoder writes. Most cases are rows of input body and
 * expected body: one parameterized test puts the same header before both, decodes the input,
 * compares the encoded text, then runs expectRoundTrip on the schema. The rows are grouped in
 * three tables, for key order and omission, scalar quoting, and compact map entries. Two plain
 * tests cover what a row can't express: a record built in code with unreadable values, and
 * encoding from several threads at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "case_names.h"
#include "metamodel/builtin_documents.h"
#include "metamodel/encode/encode_support.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testsupport::encodedYaml;
using testsupport::schemaFromYaml;

// Name and id are written first, so one header serves as the start of both the input and the
// expected text. An expected body of "" then means that nothing but these two lines is written.
constexpr const char* kHeader = "name: s\nid: https://example.org/s\n";

// A schema document's body (after its name and id) and the body it is written back as.
struct Rewrite {
  const char* name;
  const char* body;
  const char* written;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of its three pointers.
void PrintTo(const Rewrite& c, std::ostream* os) { *os << c.name; }

class Rewrites : public ::testing::TestWithParam<Rewrite> {};

// The text comparison pins order and quoting. The round trip after it shows that what was left
// out, such as a false flag or an empty list, reads back to an equal record.
TEST_P(Rewrites, WrittenInDeclaredOrderWithDefaultsLeftOut) {
  const SchemaDefinitionImpl schema = schemaFromYaml(std::string(kHeader) + GetParam().body);
  EXPECT_EQ(encodedYaml(schema), std::string(kHeader) + GetParam().written);
  testsupport::expectRoundTrip(schema);
}

// Presence decides whether an optional scalar is written, so rank 0 and an empty version stay. A
// false flag, an empty list and an empty map are dropped, because leaving them out reads back the
// same. The inputs put keys out of order on purpose: version, title, classes comes back as
// classes, title, version.
const Rewrite kOmissionAndOrder[] = {
    {"NameAndIdOnly", "", ""},
    {"KeysInDeclaredOrder", "version: '1'\ntitle: T\nclasses: {C: {}}\n",
     "classes:\n  C: {}\ntitle: T\nversion: \"1\"\n"},
    {"TrueFlagBetweenItsNeighbours", "source: ex:s\nslot_names_unique: true\nsee_also: [ex:a]\n",
     "see_also:\n- ex:a\nslot_names_unique: true\nsource: ex:s\n"},
    {"FalseFlagLeftOut", "slot_names_unique: false\nid_prefixes_are_closed: false\n", ""},
    {"PresentEmptyTextAndZeroWritten", "version: ''\nrank: 0\n", "rank: 0\nversion: \"\"\n"},
    {"EmptyListAndMapLeftOut", "imports: []\nclasses: {}\nsee_also: ~\n", ""},
    {"OneImportIsASequence", "imports: zareva:types\n", "imports:\n- zareva:types\n"},
    {"SlotDefinitionsUnderSlots", "slots: {s: {}}\n", "slots:\n  s: {}\n"},
};
INSTANTIATE_TEST_SUITE_P(OmissionAndOrder, Rewrites, ::testing::ValuesIn(kOmissionAndOrder),
                         zareva::test::printedName);

// A string that would read as another type without quotes must be written with them: the text
// '123' becomes "123", while the integer 7 stays plain. Any-values keep the same distinction, so
// minimum_value 5 and maximum_value "5" differ in the output. The cardinalities use both ends of
// the 32-bit signed range. In the last row an object of ~ reads as an absent field, which leaves
// an example with no fields, written as {}.
const Rewrite kScalarTags[] = {
    {"TextsThatReadAsOtherTypesStayStrings",
     "default_prefix: '123'\nlicense: 'true'\nconforms_to: '~'\nversion: ''\n",
     "default_prefix: \"123\"\nlicense: \"true\"\nconforms_to: \"~\"\nversion: \"\"\n"},
    {"IntegersWithTheirDecimalText",
     "slots: {s: {minimum_cardinality: -2147483648, maximum_cardinality: 2147483647,\n"
     "  exact_cardinality: 7, equals_number: -7, rank: 0}}\n",
     "slots:\n  s:\n    rank: 0\n    equals_number: -7\n    exact_cardinality: 7\n"
     "    maximum_cardinality: 2147483647\n    minimum_cardinality: -2147483648\n"},
    {"ReferencesAndAliasesNamedLikeOtherScalars",
     "default_range: 'true'\naliases: ['1', 'null']\nin_subset: ['true']\n",
     "default_range: \"true\"\naliases:\n- \"1\"\n- \"null\"\nin_subset:\n- \"true\"\n"},
    {"IdentifiersAsStringKeys", "classes: {'1': {}, 'true': {}, 'null': {}, '~': {}}\n",
     "classes:\n  \"1\": {}\n  \"true\": {}\n  \"null\": {}\n  \"~\": {}\n"},
    {"MultilingualTextInItsOrder", "description: {en: Hello, de: Hallo}\n",
     "description:\n  en: Hello\n  de: Hallo\n"},
    {"EnumerationsAsTheirDocumentTexts",
     "enums: {E: {pv_formula: FHIR_CODING}, F: {pv_formula: URI}, G: {pv_formula: CURIE}}\n"
     "slots: {s: {relational_role: OTHER_ROLE, value_presence: ABSENT}}\n",
     "slots:\n  s:\n    relational_role: OTHER_ROLE\n    value_presence: ABSENT\n"
     "enums:\n  E:\n    pv_formula: FHIR_CODING\n  F:\n    pv_formula: URI\n"
     "  G:\n    pv_formula: CURIE\n"},
    {"AnyValuesAsTheNodesOfTheirText",
     "slots: {s: {minimum_value: 5, maximum_value: '5'}}\n"
     "examples: [{object: {a: 1}}, {object: [1, two]}, {object: ~}]\n",
     "slots:\n  s:\n    maximum_value: \"5\"\n    minimum_value: 5\n"
     "examples:\n- object:\n    a: 1\n- object:\n  - 1\n  - two\n- {}\n"},
};
INSTANTIATE_TEST_SUITE_P(ScalarTags, Rewrites, ::testing::ValuesIn(kScalarTags),
                         zareva::test::printedName);

// An entry with one field besides its key can shrink to that field's value: source src with
// description text becomes src: text. The long form stays when a second field is set, as with
// nested annotations, or when the value is itself a mapping, as with x: 1. Either way the key is
// not repeated inside the entry, so tag: a disappears. Unique keys keep the long form even with
// one slot, and write their slot list even when it is empty.
const Rewrite kCompactEntries[] = {
    {"SettingOfDigitsStaysAString", "settings: {k: '42'}\n", "settings:\n  k: \"42\"\n"},
    {"Prefix", "prefixes: {zareva: https://w3id.org/zareva/}\n",
     "prefixes:\n  zareva: https://w3id.org/zareva/\n"},
    {"AlternativeDescription", "alt_descriptions: {src: {source: src, description: text}}\n",
     "alt_descriptions:\n  src: text\n"},
    {"AnnotationsWithScalarValues", "annotations: {a: word, b: 5, c: ~}\n",
     "annotations:\n  a: word\n  b: 5\n  c: ~\n"},
    {"AnnotationWithAMappingValue", "annotations: {a: {tag: a, value: {x: 1}}}\n",
     "annotations:\n  a:\n    value:\n      x: 1\n"},
    {"AnnotationWithANestedAnnotation", "annotations: {a: {value: v, annotations: {b: w}}}\n",
     "annotations:\n  a:\n    value: v\n    annotations:\n      b: w\n"},
    {"ExtensionWithANestedExtension", "extensions: {e: {value: v, extensions: {f: {value: [1]}}}}\n",
     "extensions:\n  e:\n    value: v\n    extensions:\n      f:\n        value:\n        - 1\n"},
    {"UniqueKeysNeverCompact",
     "classes: {C: {unique_keys: {two: [a, b], one: {unique_key_slots: a}, none: []}}}\n",
     "classes:\n  C:\n    unique_keys:\n      two:\n        unique_key_slots:\n        - a\n        - b\n"
     "      one:\n        unique_key_slots:\n        - a\n"
     "      none:\n        unique_key_slots: []\n"},
};
INSTANTIATE_TEST_SUITE_P(CompactEntries, Rewrites, ::testing::ValuesIn(kCompactEntries),
                         zareva::test::printedName);

// Only a record made in code can hold an any-value whose text does not read as YAML.
TEST(SchemaDocumentEncoder, UnreadableAnyValueIsWrittenAsTheNullScalar) {
  // The maximum is an unclosed sequence, which YAML can't read. The minimum is readable and shows
  // that its neighbour's failure leaves it alone.
  const SlotDefinitionImpl slot({.name = "s",
                                 .maximumValue = ZarevaAny("[1, 2\n"),
                                 .minimumValue = ZarevaAny("1\n")});
  // The same kind of unreadable text in a field that an annotation must have.
  const AnnotationImpl note({.extensionTag = UriOrCurie::apply("a"), .extensionValue = ZarevaAny("{a: \n")});
  const SchemaDefinitionImpl schema({.name = "s",
                                     .id = Uri("https://example.org/s"),
                                     .slotDefinitions = KeyedMap<SlotDefinitionImpl>::of({{"s", slot}}),
                                     .annotations = KeyedMap<AnnotationImpl>::of({{"a", note}}),
                                     .version = "1"});
  const std::string text = encodedYaml(schema);
  EXPECT_EQ(text, std::string(kHeader) +
                      "slots:\n  s:\n    maximum_value: !!null\n    minimum_value: 1\n"
                      "annotations:\n  a: !!null\nversion: \"1\"\n");
  // Read back, the optional field is absent and the required one the null value.
  const SchemaDefinitionImpl back = schemaFromYaml(text);
  // find gives a pointer, so the test has to stop here if the slot is missing, before the lines
  // below dereference it.
  const SlotDefinitionImpl* s = back.slotDefinitions().find("s");
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->maximumValue().has_value());
  EXPECT_EQ(s->minimumValue(), ZarevaAny("1\n"));
  EXPECT_EQ(back.annotations().find("a")->extensionValue(), ZarevaAny("!!null\n"));
}

// The shared nodes are made on first use; threads that get there together write the same text.
TEST(SchemaDocumentEncoder, ConcurrentFirstUsesAgree) {
  // All decoding is done before the threads start, and they share the schemas read-only. Nothing
  // here may encode a schema earlier, since that would already make the shared nodes.
  std::vector<SchemaDefinitionImpl> schemas;
  for (const BuiltinDocument& doc : builtinDocuments()) schemas.push_back(schemaFromYaml(doc.text));
  std::vector<std::string> texts(8);
  std::vector<std::thread> threads;
  // The index is captured by value because the loop goes on changing it. Each thread appends to
  // its own element of a vector that is already at full size, so the texts need no lock.
  for (std::size_t i = 0; i < texts.size(); ++i)
    threads.emplace_back([&, i] {
      for (const SchemaDefinitionImpl& schema : schemas) texts[i] += encodedYaml(schema);
    });
  for (auto& t : threads) t.join();
  for (const auto& text : texts) EXPECT_EQ(text, texts[0]);
}

}  // namespace
}  // namespace zareva::metamodel
