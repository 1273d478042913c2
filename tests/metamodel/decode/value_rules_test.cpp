// The value rules of schema documents, one table row per written form.
#include <gtest/gtest.h>

#include <string>

#include "decode_support.h"

namespace zareva::metamodel {
namespace ZAREVA_TEST_UNIT {

using testsupport::fieldOrError;

// One row is one document, one field to look at and the outcome. The decoder is a function pointer
// without a hint parameter, so rows for different record types and with or without a hint fit the
// same table.
struct ValueCase {
  std::string (*decode)(std::string_view text, std::string_view key);
  const char* text;
  const char* key;
  // The field's text form, or the start of the error message.
  const char* expected;
};

// Passes "s" as the identifier hint, so a row can test one field without also writing the
// identifier. It is not tied to slots: class rows and several keyed records below use it too.
template <Record R>
std::string slotField(std::string_view text, std::string_view key) {
  return fieldOrError<R>(text, key, "s");
}
// Gives no hint, for records whose rows need none and for the schema rows that must report a
// missing name, which a hint would fill in.
template <Record R>
std::string field(std::string_view text, std::string_view key) {
  return fieldOrError<R>(text, key);
}

constexpr auto kSlot = &slotField<SlotDefinitionImpl>;
// The hint is still passed here, so the name rows show that the body takes precedence: "name: 42"
// gives 42, and an empty name is an error, not a return to "s".
constexpr auto kClass = &slotField<ClassDefinitionImpl>;
constexpr auto kAlias = &field<StructuredAliasImpl>;
// Two dimension fields with different rules are read through this one: the maximum takes any node
// except a null, so false is accepted, while the exact number must be an integer, so 2.0 is
// refused.
constexpr auto kArray = &field<ArrayExpressionImpl>;
constexpr auto kBinding = &field<EnumBindingImpl>;

// Positions are line and column counted from zero and point at the value. In "exact_mappings:
// [ex:a, 5]" the sequence opens at column 16 and the 5 stands at 23, so the error names the
// element and not the list. An empty value is placed right after the colon, which gives 0:9 for
// "required:". Integer rows sit on both sides of the 32-bit limits: 2147483647 is read and
// 2147483648 is refused. Leading zeros do not count, so 007 is 7.
const ValueCase kCases[] = {
    // text rule, behind the optional wrapper
    {kSlot, "deprecated: hello", "deprecated", "Some(hello)"},
    {kSlot, "deprecated: 007", "deprecated", "Some(007)"},
    {kSlot, "deprecated: 1.50", "deprecated", "Some(1.50)"},
    {kSlot, "deprecated: True", "deprecated", "Some(True)"},
    {kSlot, "deprecated: 1e3", "deprecated", "Some(1e3)"},
    {kSlot, "deprecated: 'hello'", "deprecated", "Some(hello)"},
    {kSlot, "deprecated:", "deprecated", "None"},
    {kSlot, "deprecated: ~", "deprecated", "None"},
    {kSlot, "deprecated: NULL", "deprecated", "None"},
    {kSlot, "deprecated: [a]", "deprecated", "Expected string value at 0:12"},
    {kSlot, "deprecated: {a: b}", "deprecated", "Expected string value at 0:12"},
    {kSlot, "deprecated: !custom x", "deprecated", "Expected string value at 0:12"},
    // required text: the identifier in the body
    {kClass, "name: 42", "name", "42"},
    {kClass, "name:", "name", "Expected string value at 0:5"},
    {kClass, "name: [a]", "name", "Expected string value at 0:6"},
    // integers
    {kSlot, "rank: 42", "rank", "Some(42)"},
    {kSlot, "rank: +42", "rank", "Some(42)"},
    {kSlot, "rank: -7", "rank", "Some(-7)"},
    {kSlot, "rank: 007", "rank", "Some(7)"},
    {kSlot, "rank: 2147483647", "rank", "Some(2147483647)"},
    {kSlot, "rank: -2147483648", "rank", "Some(-2147483648)"},
    {kSlot, "rank: 000000000002147483647", "rank", "Some(2147483647)"},
    {kSlot, "rank:", "rank", "None"},
    {kSlot, "rank: 2147483648", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: -2147483649", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: 99999999999999999999999", "rank",
     "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: 0x1F", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: 0o17", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: 4.0", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: '4'", "rank", "Expected 32-bit signed integer number value at 0:6"},
    {kSlot, "rank: [4]", "rank", "Expected 32-bit signed integer number value at 0:6"},
    // booleans: no optional form, a missing key is false
    {kSlot, "name: s", "required", "false"},
    {kSlot, "required: true", "required", "true"},
    {kSlot, "required: True", "required", "true"},
    {kSlot, "required: TRUE", "required", "true"},
    {kSlot, "required: false", "required", "false"},
    {kSlot, "required: FALSE", "required", "false"},
    {kSlot, "required: !!bool yes", "required", "false"},
    {kSlot, "required:", "required", "Expected boolean value at 0:9"},
    {kSlot, "required: 'true'", "required", "Expected boolean value at 0:10"},
    {kSlot, "required: yes", "required", "Expected boolean value at 0:10"},
    {kSlot, "required: 1", "required", "Expected boolean value at 0:10"},
    {kSlot, "required: true\nrequired: false", "required", "false"},
    // URIs or CURIEs: string scalars only, classified, not checked
    {kSlot, "slot_uri: ex:Person", "slot_uri", "Some(Curie(ex:Person))"},
    {kSlot, "slot_uri: http://example.org/a", "slot_uri", "Some(Uri(http://example.org/a))"},
    {kSlot, "slot_uri: urn:isbn:1", "slot_uri", "Some(Uri(urn:isbn:1))"},
    {kSlot, "slot_uri: word", "slot_uri", "Some(Curie(word))"},
    {kSlot, "slot_uri: 'a:// b'", "slot_uri", "Some(Uri(a:// b))"},
    {kSlot, "slot_uri:", "slot_uri", "None"},
    {kSlot, "slot_uri: 5", "slot_uri", "Expected URI or CURIE string value at 0:10"},
    {kSlot, "slot_uri: true", "slot_uri", "Expected URI or CURIE string value at 0:10"},
    {kSlot, "exact_mappings: ex:a", "exact_mappings", "List(Curie(ex:a))"},
    {kSlot, "exact_mappings: [ex:a, 'urn:x']", "exact_mappings", "List(Curie(ex:a), Uri(urn:x))"},
    {kSlot, "exact_mappings: ~", "exact_mappings", "List()"},
    {kSlot, "exact_mappings: 5", "exact_mappings", "Expected URI or CURIE string value at 0:16"},
    {kSlot, "exact_mappings: [ex:a, 5]", "exact_mappings",
     "Expected URI or CURIE string value at 0:23"},
    {kSlot, "exact_mappings: {a: b}", "exact_mappings", "Expected sequence or null value at 0:16"},
    // URIs and date-times: the text rule, kept as written
    {kSlot, "from_schema: ex:a", "from_schema", "Some(Uri(ex:a))"},
    {kSlot, "from_schema: 5", "from_schema", "Some(Uri(5))"},
    {kSlot, "from_schema: [a]", "from_schema", "Expected string value at 0:13"},
    {kAlias, "literal_form: x\ncontexts: ex:a", "contexts", "List(Uri(ex:a))"},
    {kSlot, "created_on: 2021-13-01", "created_on", "Some(ZarevaDateTime(2021-13-01))"},
    {kSlot, "created_on: {}", "created_on", "Expected string value at 0:12"},
    // references
    {kSlot, "range: 42", "range", "Some(Reference(42))"},
    {kSlot, "range: ''", "range", "Some(Reference())"},
    {kSlot, "range: null", "range", "None"},
    {kSlot, "range: [a]", "range", "Expected string value at 0:7"},
    {kSlot, "range: {a: b}", "range", "Expected string value at 0:7"},
    // lists of texts and references: a lone scalar is one element
    {kSlot, "aliases:", "aliases", "List()"},
    {kSlot, "aliases: null", "aliases", "List()"},
    {kSlot, "aliases: 'null'", "aliases", "List(null)"},
    {kSlot, "aliases: []", "aliases", "List()"},
    {kSlot, "aliases: [a, b, a]", "aliases", "List(a, b, a)"},
    {kSlot, "aliases: 12", "aliases", "List(12)"},
    {kSlot, "aliases: [true, 1.5]", "aliases", "List(true, 1.5)"},
    {kSlot, "aliases: [a, ~]", "aliases", "Expected string value at 0:13"},
    {kSlot, "aliases: [a, [b]]", "aliases", "Expected string value at 0:13"},
    {kSlot, "aliases: {a: b}", "aliases", "Expected sequence or null value at 0:9"},
    {kSlot, "mixins: m", "mixins", "List(Reference(m))"},
    {kSlot, "mixins: [m, m]", "mixins", "List(Reference(m), Reference(m))"},
    // localized texts
    {kSlot, "title: word", "title", "Some(PlainText(word))"},
    {kSlot, "title: '12'", "title", "Some(PlainText(12))"},
    {kSlot, "title:", "title", "None"},
    {kSlot, "title: {en: Hi, de: Hallo}", "title", "Some(MultilingualText(en -> Hi, de -> Hallo))"},
    {kSlot, "title: {en: a, de: b, en: c}", "title", "Some(MultilingualText(en -> c, de -> b))"},
    {kSlot, "title: 12", "title",
     "Expected Localized string (plain string or language to string mapping) at 0:7"},
    {kSlot, "title: true", "title",
     "Expected Localized string (plain string or language to string mapping) at 0:7"},
    {kSlot, "title: [a]", "title",
     "Expected Localized string (plain string or language to string mapping) at 0:7"},
    {kSlot, "title: {}", "title",
     "Expected At least one language entry in the language mapping at 0:7"},
    {kSlot, "title: {en: 5}", "title",
     "Expected A string in a language specified by the lang tag at 0:12"},
    {kSlot, "title: {5: x}", "title",
     "Expected A langauge tag string (key of multilingual string mapping) at 0:8"},
    {kSlot, "title: {5: [x]}", "title",
     "Expected A langauge tag string (key of multilingual string mapping) at 0:8"},
    {kSlot, "title: {en: a, 5: [x]}", "title",
     "Expected A langauge tag string (key of multilingual string mapping) at 0:15"},
    // enumeration names: exact document names of string scalars
    {kSlot, "value_presence: PRESENT", "value_presence", "Some(Present)"},
    {kSlot, "value_presence: 'PRESENT'", "value_presence", "Some(Present)"},
    {kSlot, "value_presence: ~", "value_presence", "None"},
    {kSlot, "value_presence: present", "value_presence",
     "Expected enumeration string value at 0:16"},
    {kSlot, "value_presence: Present", "value_presence",
     "Expected enumeration string value at 0:16"},
    {kSlot, "value_presence: ' PRESENT'", "value_presence",
     "Expected enumeration string value at 0:16"},
    {kSlot, "value_presence: [PRESENT]", "value_presence",
     "Expected enumeration string value at 0:16"},
    {kSlot, "relational_role: OTHER_ROLE", "relational_role", "Some(OtherRole)"},
    {kSlot, "relational_role: 1", "relational_role", "Expected enumeration string value at 0:17"},
    {kSlot, "relational_role: true", "relational_role",
     "Expected enumeration string value at 0:17"},
    {kAlias, "literal_form: x\npredicate: EXACT_SYNONYM", "predicate", "Some(ExactSynonym)"},
    {kAlias, "literal_form: x\npredicate: exact_synonym", "predicate",
     "Expected enumeration string value at 1:11"},
    {kAlias, "literal_form: x\npredicate: EXACT SYNONYM", "predicate",
     "Expected enumeration string value at 1:11"},
    {kBinding, "obligation_level: RECOMMENDED", "obligation_level", "Some(Recommended)"},
    {kBinding, "obligation_level: ENCOURAGED", "obligation_level",
     "Expected enumeration string value at 0:18"},
    {kBinding, "pv_formula: FHIR_CODING", "pv_formula", "Some(FhirCoding)"},
    // any values: every node but a null one, as YAML text
    {kArray, "maximum_number_dimensions: false", "maximum_number_dimensions", "Some(false\n)"},
    {kArray, "maximum_number_dimensions: 3", "maximum_number_dimensions", "Some(3\n)"},
    {kArray, "maximum_number_dimensions: ~", "maximum_number_dimensions", "None"},
    {kArray, "exact_number_dimensions: 2.0", "exact_number_dimensions",
     "Expected 32-bit signed integer number value at 0:25"},
    // nested records, lists of records and keyed maps
    {kSlot, "unit: ~", "unit", "None"},
    {kSlot, "unit: x", "unit", "Expected map or null value at 0:6"},
    {kSlot, "unit: {symbol: 12}", "unit",
     "Some(UnitOfMeasureImpl(None,None,None,List(),None,None,Some(12),None))"},
    {kSlot, "any_of: ~", "any_of", "List()"},
    {kSlot, "any_of: []", "any_of", "List()"},
    {kSlot, "any_of: x", "any_of", "Expected map or null value at 0:8"},
    {kSlot, "any_of: {range: x}", "any_of", "Expected sequence or null value at 0:8"},
    {kSlot, "has_member: x", "has_member", "Expected map or null value at 0:12"},
    {kSlot, "local_names: ~", "local_names", "Map()"},
    {kSlot, "local_names: []", "local_names", "Expected map or null value at 0:13"},
    {kSlot, "local_names: x", "local_names", "Expected map or null value at 0:13"},
};

// The rows are independent of each other, and EXPECT is used in place of ASSERT so that one
// failing row does not hide those after it.
TEST(ValueRulesTest, EachWrittenFormReadsAsItsRuleSays) {
  for (const ValueCase& c : kCases) {
    SCOPED_TRACE(c.text);
    const std::string got = c.decode(c.text, c.key);
    // The expected text itself tells the two kinds of row apart, so no value row may begin with
    // "Expected ". Appending " but got:" closes the position: without it, an expected 0:1 would
    // also match an error at 0:12. The quoted source that follows is left unchecked here. Value
    // rows must match in full.
    if (std::string_view(c.expected).starts_with("Expected "))
      EXPECT_TRUE(got.starts_with(std::string(c.expected) + " but got:\n")) << got;
    else
      EXPECT_EQ(got, c.expected);
  }
}

// An any value is kept as YAML text, so the test goes round once: compose the text, decode it into
// a record, take the record's YAML and compose that again. The two trees are compared by content,
// because the written form may change on the way, for instance in quoting or layout.
TEST(ValueRulesTest, AnyValueReadsBackAsTheSameNode) {
  // Each value can lose something in writing: the mapping has numbers, a flag and a key with a
  // space, the quoted '007' must not come back as a number, and the last one carries a tag of its
  // own.
  const char* values[] = {"{a: [1, true, 2.5], 'b c': x}", "[x, 2.5]", "'007'", "!custom v"};
  for (const char* v : values) {
    SCOPED_TRACE(v);
    const yaml::NodePtr written = yaml::compose(v);
    const auto array = testsupport::decodeYaml<ArrayExpressionImpl>(
        std::string("maximum_number_dimensions: ") + v);
    // Stops the test here if the field is absent, since the next line reads the value without
    // checking again.
    ASSERT_TRUE(array.maximumNumberDimensions().has_value());
    const yaml::NodePtr reread = yaml::compose(array.maximumNumberDimensions()->yaml());
    EXPECT_TRUE(yaml::sameContent(*reread, *written)) << array.maximumNumberDimensions()->yaml();
  }
}

// The ten required fields, each at the node of its record.
TEST(ValueRulesTest, RequiredFieldMessagesNameKeyAndRecord) {
  // Unlike the big table, these rows give the whole message apart from the parts shared by all of
  // them, which the loop adds.
  struct Case {
    std::string (*decode)(std::string_view text, std::string_view key);
    const char* text;
    const char* message;
  };
  // The two schema rows use the variant without a hint, because a hint would supply the missing
  // name and the first row would decode. The keyed records get one, so the only thing left to
  // report is the required value field.
  const Case cases[] = {
      {&field<SchemaDefinitionImpl>, "id: x",
       "'name' of 'zantrel.zareva.metamodel.SchemaDefinitionImpl'"},
      {&field<SchemaDefinitionImpl>, "name: s",
       "'id' of 'zantrel.zareva.metamodel.SchemaDefinitionImpl'"},
      {&slotField<UniqueKeyImpl>, "title: t",
       "'unique_key_slots' of 'zantrel.zareva.metamodel.UniqueKeyImpl'"},
      {&slotField<AltDescriptionImpl>, "source: s",
       "'description' of 'zantrel.zareva.metamodel.AltDescriptionImpl'"},
      {&slotField<LocalNameImpl>, "local_name_source: s",
       "'local_name_value' of 'zantrel.zareva.metamodel.LocalNameImpl'"},
      {&slotField<PrefixImpl>, "prefix_prefix: p",
       "'prefix_reference' of 'zantrel.zareva.metamodel.PrefixImpl'"},
      {&slotField<SettingImpl>, "setting_key: k",
       "'setting_value' of 'zantrel.zareva.metamodel.SettingImpl'"},
      {&slotField<AnnotationImpl>, "tag: t",
       "'value' of 'zantrel.zareva.metamodel.AnnotationImpl'"},
      {&slotField<ExtensionImpl>, "tag: t", "'value' of 'zantrel.zareva.metamodel.ExtensionImpl'"},
      {&field<StructuredAliasImpl>, "title: t",
       "'literal_form' of 'zantrel.zareva.metamodel.StructuredAliasImpl'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The key "title" plays no part, because decoding throws before any field is looked up. Each
    // text is a single line and its record starts at 0:0, so the quoted source is the whole text
    // and the caret stands below its first character.
    EXPECT_EQ(c.decode(c.text, "title"), std::string("Expected required field ") + c.message +
                                             " at 0:0 but got:\n" + c.text + "\n^");
  }
}

// The message points at the value, not its key, and the range survives for the code region.
TEST(ValueRulesTest, ErrorCarriesCaretAndRangeOfTheValueNode) {
  // The bad value is nested several levels deep, which shows that the position belongs to the
  // whole document and not to the record being decoded. The trailing comment lies outside the
  // value and must not widen its range.
  const char* text =
      "name: s\n"
      "id: http://example.org/s\n"
      "classes:\n"
      "  Person:\n"
      "    attributes:\n"
      "      age:\n"
      "        rank: 1.5   # not an integer\n";
  const yaml::DecodeError e = testsupport::decodeFailure<SchemaDefinitionImpl>(text);
  // The line with the value is quoted whole, indentation and comment included. Eight spaces,
  // "rank:" and one more space put the value at column 14, so the caret follows fourteen spaces.
  EXPECT_EQ(*e.message(),
            "Expected 32-bit signed integer number value at 6:14 but got:\n"
            "        rank: 1.5   # not an integer\n"
            "              ^");
  // Asserted before use, as the lines below read the range without checking it again. The same
  // goes for the end, which is optional in its own right.
  ASSERT_TRUE(e.sourceRange().has_value());
  EXPECT_EQ(e.sourceRange()->start.line, 6);
  EXPECT_EQ(e.sourceRange()->start.column, 14);
  ASSERT_TRUE(e.sourceRange()->end.has_value());
  EXPECT_EQ(e.sourceRange()->end->line, 6);
  // The end is exclusive: 1.5 covers columns 14 to 16, so the range stops at 17.
  EXPECT_EQ(e.sourceRange()->end->column, 17);
}

// A tree built in code has no source text behind it, so the message can give neither a position
// nor a caret line and falls back to writing out the node.
TEST(ValueRulesTest, NodeWithoutPositionShowsItsText) {
  // The string tag is what makes the value wrong for rank, which takes only integers.
  const yaml::NodePtr built = yaml::Node::mapping(
      {{yaml::Node::scalar("rank"), yaml::Node::scalar("x", yaml::tags::kStr)}});
  try {
    decodeRecord<SlotDefinitionImpl>(*built, "s");
    // Ends the test if nothing was thrown, so a decode that wrongly succeeds cannot pass.
    FAIL();
  } catch (const yaml::DecodeError& e) {
    // The " at line:column" part is gone, and the value appears as YAML text with its closing line
    // break.
    EXPECT_EQ(*e.message(), "Expected 32-bit signed integer number value but got:\nx\n");
    EXPECT_FALSE(e.sourceRange().has_value());
  }
}

}  // namespace
}  // namespace zareva::metamodel
