/*
 * Checks how Schema records built by hand are turned into JSON text, without running the
 * generator. One large document is written with several indentation steps and compared with golden
 * files, and small schemas with inline texts pin down key order, empty members, boolean schemas
 * and escapes. Further tests cover failing writes, the SchemaLike wrapper that holds either a
 * boolean or a shared record, and definitionRef, which turns a definition's name into a "$ref"
 * value.
 */
#include "generator/jsonschema/schema_encoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runtime/failure.h"

namespace zareva::generator::jsonschema {
namespace ZAREVA_TEST_UNIT {

using text::StringOutput;

// For schemas that must be writable: a failure leaves as an exception and the partial output is
// lost. The failure tests below therefore keep an output of their own.
std::string write(const Schema& schema, int step) {
  StringOutput out;
  writeSchema(schema, out, step);
  return out.take();
}

// Read in binary so that line ends are compared as they are stored. A file that can't be opened
// gives an empty string, which then shows up as a mismatch and not as a read error.
std::string golden(const std::string& name) {
  std::ifstream in(std::string(ZAREVA_TEST_DATA) + "/jsonschema/model/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Schema typed(SchemaType type) { return Schema{.type = {{type}}}; }

// A document as the generator gives it for a schema without a tree root, its members set in no
// particular order.
Schema personDocument() {
  Schema id;
  id.pattern = Pattern{"^P[0-9]+$"};
  id.type = {SchemaType::String};
  id.title = "id";

  Schema age = typed(SchemaType::Integer);
  age.maximum = Decimal(150, 0);
  age.minimum = Decimal(0, 0);
  age.title = "age";

  Schema height = typed(SchemaType::Number);
  // Unlike the whole numbers on age, these bounds have a negative second argument and a trailing
  // zero in the parsed text, so the goldens pin down how each of them is spelled.
  height.maximum = Decimal(1, -3);
  height.minimum = *Decimal::parse("1.50");
  height.description = "in metres";
  height.title = "height";

  // A friend is given by identifier and not inlined, so the item is a string with the same pattern
  // as Person's id. The link to the class is left to the comment, as a "$ref" would demand a whole
  // Person object.
  Schema friendRef = typed(SchemaType::String);
  friendRef.pattern = Pattern{"^P[0-9]+$"};
  friendRef.comment = "Reference to Person class";
  Schema friends{.title = "friends", .type = {{SchemaType::Array}}, .items = std::move(friendRef)};

  const Schema uri{.type = {{SchemaType::String}}, .format = "uri"};
  const Schema curie{.type = {{SchemaType::String}}, .format = "curie"};
  Schema homepage{.title = "homepage", .anyOf = {uri, curie}};

  // One record used in two places: as the street property of Address and as a definition of its
  // own. It is const, so neither holder can change it under the other.
  const auto addressValue =
      std::make_shared<const Schema>(Schema{.title = "street", .type = {{SchemaType::String}}});
  Schema addresses{.title = "addresses",
                   .type = {{SchemaType::Object}},
                   .additionalProperties = Schema{.ref = definitionRef("Address__simple_dict_value")}};

  Schema person;
  person.additionalProperties = AnySchema::Nothing;
  person.properties.insertOrAssign("id", std::move(id));
  person.properties.insertOrAssign("name", Schema{.title = "name", .type = {{SchemaType::String}}});
  person.properties.insertOrAssign("age", std::move(age));
  person.properties.insertOrAssign("height", std::move(height));
  // Two types in one list, which is written as a JSON array, where the single types around it are
  // written as plain strings.
  person.properties.insertOrAssign(
      "nickname", Schema{.title = "nickname", .type = {{SchemaType::String, SchemaType::Null}}});
  person.properties.insertOrAssign("homepage", std::move(homepage));
  person.properties.insertOrAssign("friends", std::move(friends));
  // The reference is escaped but the definition's key is not: this gives
  // "#/$defs/person%20status", while the map further down holds the name with its blank. A reader
  // of the document undoes the escape to find the key.
  person.properties.insertOrAssign("status", Schema{.ref = definitionRef("person status"), .title = "status"});
  person.properties.insertOrAssign("addresses", std::move(addresses));
  // A title without a type puts no limit on the value.
  person.properties.insertOrAssign("extra", Schema{.title = "extra"});
  person.required = {"id", "name"};
  person.type = {SchemaType::Object};
  // Quotes, a line feed, accented letters and a character beyond the basic plane stand in one
  // text, so the goldens cover both what is escaped and what isn't.
  person.description = "A person, \"named\"\nand aged: \u00e9\u00e8 \U0001F600";
  person.title = "Person";

  Schema address{.title = "Address", .type = {{SchemaType::Object}}};
  address.properties.insertOrAssign("street", SchemaLike(addressValue));
  address.additionalProperties = AnySchema::Anything;

  // The values are not in sorted order, so a change between keeping and sorting them would show in
  // the goldens. "1" is a text here, not a number.
  Schema status{.title = "person status", .type = {{SchemaType::String}},
                .enumValues = std::vector<ExampleSingleValue>{{"B"}, {"A"}, {"1"}}};
  // The list is present but empty, which is not the same as no list: it is written as an empty
  // "enum", which no value can match.
  Schema none{.title = "none",
              .type = {{SchemaType::String}},
              .enumValues = std::vector<ExampleSingleValue>{}};

  SchemaMap defs(8);
  defs.insertOrAssign("Person", std::move(person));
  defs.insertOrAssign("Address", std::move(address));
  defs.insertOrAssign("Address__simple_dict_value", SchemaLike(addressValue));
  defs.insertOrAssign("person status", std::move(status));
  defs.insertOrAssign("none", std::move(none));
  // A definition may be a bare boolean: these two are written as true and false, not as objects.
  defs.insertOrAssign("anything", AnySchema::Anything);
  defs.insertOrAssign("nothing", AnySchema::Nothing);

  Schema root;
  root.description = "People and where they live";
  root.title = "people";
  root.defs = std::move(defs);
  root.id = "https://example.org/people";
  root.schema = "https://json-schema.org/draft/2020-12/schema";
  return root;
}

struct GoldenCase {
  const char* name;
  int step;
  const char* file;
};

class SchemaGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(SchemaGolden, PersonDocument) {
  EXPECT_EQ(write(personDocument(), GetParam().step), golden(GetParam().file));
}

// The same document is written each time, so the files differ in white space alone. Step 0 also
// drops the line breaks and the blank after each colon.
INSTANTIATE_TEST_SUITE_P(Steps, SchemaGolden,
                         testing::Values(GoldenCase{"Two", 2, "people.schema.json"},
                                         GoldenCase{"Zero", 0, "people.step0.schema.json"},
                                         GoldenCase{"Four", 4, "people.step4.schema.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the generator writes for a schema without classes or enums, and for a tree root that is
// optional.
TEST(SchemaEncoder, DocumentWithoutDefinitionsAndOptionalRoot) {
  // An optional root has no "$ref" of its own; it is anyOf the class or null. The definitions are
  // present but empty, so "$defs" is still written.
  Schema root{.schema = "https://json-schema.org/draft/2020-12/schema",
              .id = "https://example.org/empty",
              .defs = SchemaMap(),
              .title = "empty",
              .anyOf = {Schema{.ref = definitionRef("Container")}, typed(SchemaType::Null)}};
  EXPECT_EQ(write(root, 2), golden("optional_root.schema.json"));
}

// Every member set, in reverse order: the keys still come in declared order.
TEST(SchemaEncoder, KeysInDeclaredOrder) {
  // This has to name each member of Schema to be worth anything: when one is added, set it here
  // and put its key at its place in the expected text. Assignments are used because designated
  // initializers must follow the declared order.
  Schema s;
  s.additionalProperties = AnySchema::Nothing;
  s.properties.insertOrAssign("p", AnySchema::Anything);
  s.required = {"p"};
  s.items = AnySchema::Anything;
  s.pattern = Pattern{"x"};
  s.maximum = Decimal(2, 0);
  s.minimum = Decimal(1, 0);
  s.oneOf = {AnySchema::Anything};
  s.anyOf = {AnySchema::Nothing};
  s.format = "f";
  s.enumValues = std::vector<ExampleSingleValue>{{"e"}};
  s.type = {SchemaType::Boolean};
  s.description = "d";
  s.title = "t";
  s.defs = SchemaMap();
  s.comment = "c";
  s.ref = "#r";
  s.id = "i";
  s.schema = "s";
  EXPECT_EQ(write(s, 0),
            R"({"$schema":"s","$id":"i","$ref":"#r","$comment":"c","$defs":{},"title":"t","description":"d",)"
            R"("type":"boolean","enum":["e"],"format":"f","anyOf":[false],"oneOf":[true],"minimum":1,)"
            R"("maximum":2,"pattern":"x","items":true,"required":["p"],"properties":{"p":true},)"
            R"("additionalProperties":false})");
}

// An empty properties map or an empty required, anyOf or oneOf list means the same as none and is
// left out. Definitions and enum values can be absent or present and empty, and a present one is
// written even with nothing in it. With a step of 2, an empty object or array still gets a line
// break and an indented blank line; with 0 it is just {} or [].
TEST(SchemaEncoder, EmptyMembersLeftOutButPresentDefsAndEnumWritten) {
  EXPECT_EQ(write(Schema{}, 2), "{\n  \n}");
  EXPECT_EQ(write(Schema{}, 0), "{}");
  EXPECT_EQ(write(Schema{.defs = SchemaMap(), .enumValues = std::vector<ExampleSingleValue>{}}, 2),
            "{\n  \"$defs\": {\n    \n  },\n  \"enum\": [\n    \n  ]\n}");
}

// The number of entries decides the form: exactly one gives a string, while two or more give an
// array, and so does a list that is present but empty.
TEST(SchemaEncoder, TypeListOneAsStringOthersAsArray) {
  EXPECT_EQ(write(typed(SchemaType::Integer), 2), "{\n  \"type\": \"integer\"\n}");
  EXPECT_EQ(write(Schema{.type = {{SchemaType::String, SchemaType::Null}}}, 2),
            "{\n  \"type\": [\n    \"string\",\n    \"null\"\n  ]\n}");
  EXPECT_EQ(write(Schema{.type = std::vector<SchemaType>{}}, 2), "{\n  \"type\": [\n    \n  ]\n}");
  EXPECT_EQ(write(Schema{.type = std::vector{SchemaType::String, SchemaType::Boolean, SchemaType::Array,
                                             SchemaType::Integer, SchemaType::Object, SchemaType::Number,
                                             SchemaType::Null}},
                  0),
            R"({"type":["string","boolean","array","integer","object","number","null"]})");
}

// An empty Schema accepts the same values as true, yet it must stay {} in the text: the writer
// keeps the form it was given. The last check encodes a boolean by itself, with no object around
// it.
TEST(SchemaEncoder, BooleanSchemasInEveryPosition) {
  Schema s{.anyOf = {AnySchema::Anything, AnySchema::Nothing, Schema{}},
           .items = AnySchema::Nothing,
           .additionalProperties = AnySchema::Anything};
  s.properties.insertOrAssign("a", AnySchema::Nothing);
  EXPECT_EQ(write(s, 0),
            R"({"anyOf":[true,false,{}],"items":false,"properties":{"a":false},"additionalProperties":true})");
  text::JsonWriter writer;
  encodeSchemaLike(AnySchema::Nothing, writer);
  EXPECT_EQ(writer.text(), "false");
}

TEST(SchemaEncoder, MapNamesAndTextsEscaped) {
  Schema s{.title = "tab\there \x7F", .description = "\u00e9"};
  s.properties.insertOrAssign("a \"b\"\n", Schema{});
  EXPECT_EQ(write(s, 0), R"({"title":"tab\there \u007f","description":")" "\u00e9" R"(",)"
                         R"("properties":{"a \"b\"\n":{}}})");
}

// The step is checked before the first character goes out, so a caller's output is still untouched
// after this failure. An exception of another type isn't caught here and fails the test.
TEST(SchemaEncoder, NegativeStepFailsBeforeWriting) {
  StringOutput out;
  try {
    writeSchema(personDocument(), out, -1);
    FAIL() << "a negative step was accepted";
  } catch (const runtime::InvalidArgument& e) {
    EXPECT_EQ(e.message(), "'indentionStep' should be not less than 0");
  }
  EXPECT_EQ(out.text(), "");
}

// The bytes ED A0 80 spell U+D800, the first half of a surrogate pair, with no second half after
// it. This is found while the text is being written, so the test makes no claim about what the
// output holds by then.
TEST(SchemaEncoder, LoneSurrogateFailsTheWrite) {
  StringOutput out;
  try {
    writeSchema(Schema{.title = "a\xED\xA0\x80"}, out, 2);
    FAIL() << "a lone surrogate was written";
  } catch (const runtime::RuntimeFailure& e) {
    EXPECT_EQ(e.message(), "illegal char sequence of surrogate pair");
  }
}

// Refused on construction, so later code need not test for a SchemaLike that holds neither a
// boolean nor a record.
TEST(SchemaLike, NullSchemaRefused) {
  EXPECT_THROW(SchemaLike(std::shared_ptr<const Schema>()), runtime::NullReference);
}

// b takes over a's record, while the next line compares a with a separate record of equal content:
// equality goes by content, not by identity. For a boolean, shared() is null, so callers must tell
// the two kinds apart before using it.
TEST(SchemaLike, SharedRecordAndContentEquality) {
  const SchemaLike a(Schema{.title = "t"});
  const SchemaLike b(a.shared());
  EXPECT_EQ(a.schema(), b.schema());
  EXPECT_EQ(a, SchemaLike(Schema{.title = "t"}));
  EXPECT_NE(a, SchemaLike(AnySchema::Anything));
  EXPECT_EQ(SchemaLike(AnySchema::Nothing).boolean(), AnySchema::Nothing);
  EXPECT_EQ(SchemaLike(AnySchema::Nothing).shared(), nullptr);
}

struct RefCase {
  const char* name;
  std::string definition;
  std::string ref;
};

class DefinitionRef : public testing::TestWithParam<RefCase> {};

TEST_P(DefinitionRef, PointerTokenInAFragment) {
  EXPECT_EQ(definitionRef(GetParam().definition), GetParam().ref);
}

// Two escapes are applied in turn. JSON Pointer comes first, with ~ as ~0 and / as ~1; the tilde
// has to be handled before the slash, or "a/b" would become a~01b and not a~1b. Then characters
// that a URI fragment doesn't allow are percent-encoded by byte, so a line feed becomes %0A and a
// percent sign %25. A name that already holds "~1" becomes ~01 and so isn't read back as a slash.
// Letters beyond ASCII stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Names, DefinitionRef,
    testing::Values(RefCase{"Plain", "Person__identifier_optional", "#/$defs/Person__identifier_optional"},
                    RefCase{"Slash", "a/b", "#/$defs/a~1b"}, RefCase{"Tilde", "a~1", "#/$defs/a~01"},
                    RefCase{"Blank", "my class", "#/$defs/my%20class"},
                    RefCase{"Percent", "100%", "#/$defs/100%25"},
                    RefCase{"FragmentDelimiters", "a#b[c]", "#/$defs/a%23b%5Bc%5D"},
                    RefCase{"Quotes", "\"x\"", "#/$defs/%22x%22"},
                    RefCase{"Controls", "a\n\x7F", "#/$defs/a%0A%7F"},
                    RefCase{"AllowedPunctuation", "a-b.c_d!$&'()*+,;=:@?", "#/$defs/a-b.c_d!$&'()*+,;=:@?"},
                    RefCase{"NonAsciiStays", "\u00c9t\u00e9", "#/$defs/\u00c9t\u00e9"},
                    RefCase{"Empty", "", "#/$defs/"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zareva::generator::jsonschema
