/*
 * Checks how templates such as "Hello {name}!" parse against an attribute of a loaded schema, and
 * what is reported when they do not. One schema, loaded once, supplies the class whose slot names
 * the templates use. The table-driven tests call the parser directly and compare either a compact
 * text of the elements or the failure index and traced message. The later tests obtain templates
 * through an attribute view's equalsExpression(), where a bad template is an ordinary result but a
 * schema error met on the way is not.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "case_names.h"
#include "fixtures.h"
#include "runtime/utf16.h"
#include "schemaview/class_view.h"
#include "schemaview/string_interpolation.h"

namespace zareva::schemaview {
namespace ZAREVA_TEST_UNIT {

using namespace fixtures;
using Expression = StringInterpolationExpression;

// Person is built around the cases below: a path can descend into address and home, while
// addresses, ref, color and anything each differ from them in one way that stops it. The slot a{b
// shows that an opening brace may be part of a name. The templates of name and greeting refer to
// each other.
const char* const kSchema = R"(
id: https://example.org/tpl
name: tpl
prefixes:
  zareva: https://w3id.org/zareva/
default_prefix: tpl
imports: [zareva:types]
enums:
  Color:
    permissible_values: {red: {}}
classes:
  Any:
    class_uri: zareva:Any
  Address:
    attributes: {street: {}, city: {}}
  Tagged:
    attributes: {id: {identifier: true}}
  Person:
    attributes:
      name: {}
      greeting: {equals_expression: "Hello {name}!"}
      address: {range: Address, inlined: true}
      home: {range: Address, inlined: true, required: true}
      addresses: {range: Address, multivalued: true, inlined: true}
      ref: {range: Tagged}
      color: {range: Color}
      anything: {range: Any}
      "a{b": {}
      broken: {equals_expression: "{nope}"}
    slot_usage:
      name: {equals_expression: "{greeting}"}
)";

// The static pointer keeps the schema view alive for the rest of the run, so the references handed
// out by this function and by context() stay valid across tests.
const SchemaView& view() {
  static const auto sv = load(kSchema);
  return *sv;
}

// Slot names in a template are looked up in the class that owns this attribute, which is why the
// expected messages say "in context of class 'Person'".
const AttributeView& context() { return view().classes().at("Person").attributeViews().at("name"); }

// Literals as L(text), substitutions as S(path).
std::string shape(const Expression& e) {
  // Two neighbouring literals would show up as L(a)L(b), so this text also reveals whether the
  // parser merged them: "a{{b}}c" has to give the single L(a{b}c).
  std::string out;
  for (const auto& element : e.elements()) {
    if (const auto* l = std::get_if<Expression::Literal>(&element)) out += "L(" + l->text + ")";
    else out += "S(" + std::get<Expression::Substitution>(element).pathString() + ")";
  }
  return out;
}

struct Parsed {
  const char* text;
  const char* shape;
};
class TemplateParses : public ::testing::TestWithParam<Parsed> {};

TEST_P(TemplateParses, IntoMergedElements) {
  const ParseOutcome o = Expression::parse(GetParam().text, context());
  // Stops the test here with the traced message, so that expression() is not read from a failed
  // outcome.
  ASSERT_TRUE(o.success()) << o.tracedMessage();
  EXPECT_EQ(shape(o.expression()), GetParam().shape);
  // Success means the whole input was consumed. The index counts UTF-16 code units: the emoji case
  // is 12 bytes of UTF-8, but its end is at 2 + 1 + 6 + 1 = 10.
  EXPECT_EQ(o.index(), runtime::utf16Length(GetParam().text));
}

// Doubled braces are matched before single ones. In "{{{name}}}" the first two braces become a
// literal {, then {name} is a substitution, and the last two become a literal }. Inside a
// substitution the name runs to the first closing brace, so "{a{b}" names the slot a{b.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateParses,
    ::testing::Values(Parsed{"", ""}, Parsed{"abc", "L(abc)"}, Parsed{"{{", "L({)"},
                      Parsed{"}}", "L(})"}, Parsed{"a{{b}}c", "L(a{b}c)"},
                      Parsed{"{{name}}", "L({name})"}, Parsed{"{{{name}}}", "L({)S(name)L(})"},
                      Parsed{"Hello {name}!", "L(Hello )S(name)L(!)"},
                      Parsed{"{name}{color}", "S(name)S(color)"},
                      Parsed{"{address.street}", "S(address.street)"},
                      Parsed{"{home.city}", "S(home.city)"}, Parsed{"{a{b}", "S(a{b)"},
                      Parsed{"{addresses}{ref}{anything}", "S(addresses)S(ref)S(anything)"},
                      Parsed{"\xF0\x9F\x98\x80 {name}\n", "L(\xF0\x9F\x98\x80 )S(name)L(\n)"}),
    zareva::test::namedBy([](const Parsed& p) { return std::string(p.text); }));

// The index is zero-based over the whole text, while the message gives line and column from one.
// In the case with a line break and an accented letter, index 5 is therefore 2:3.
struct Failed {
  const char* text;
  std::size_t index;
  const char* message;
};
class TemplateFails : public ::testing::TestWithParam<Failed> {};

TEST_P(TemplateFails, WithItsTracedMessage) {
  const ParseOutcome o = Expression::parse(GetParam().text, context());
  ASSERT_FALSE(o.success());
  EXPECT_EQ(o.index(), GetParam().index);
  EXPECT_EQ(o.tracedMessage(), GetParam().message);
}

// Syntax errors point at the offending character, but path errors point just past the closing
// brace: "{foo}" fails at 5. Empty path parts are reported before unknown names, so "{nope.}"
// complains about the empty part and not about nope. The found text is cut after ten code units,
// and control characters, quotes and backslashes in it are escaped.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateFails,
    ::testing::Values(
        Failed{"{}", 1, "Expected expression:1:1 / element:1:1 / substitution:1:1 / a slot name:1:2, found \"}\""},
        Failed{"Hello {name", 11, "Expected expression:1:1 / element:1:7 / substitution:1:7 / \"}\":1:12, found \"\""},
        Failed{"{foo}", 5, "Expected expression:1:1 / element:1:1 / Unknown slot name 'foo' in context of class 'Person':1:6, found \"\""},
        Failed{"abc{", 4, "Expected expression:1:1 / element:1:4 / substitution:1:4 / a slot name:1:5, found \"\""},
        Failed{"a}b", 1, "Expected expression:1:1 / (\"{{\" | \"}}\" | \"{\" | end-of-input):1:2, found \"}b\""},
        Failed{"{name}}", 6, "Expected expression:1:1 / (\"{{\" | \"}}\" | \"{\" | end-of-input):1:7, found \"}\""},
        Failed{"{{a}", 3, "Expected expression:1:1 / (\"{{\" | \"}}\" | \"{\" | end-of-input):1:4, found \"}\""},
        Failed{"}}}", 2, "Expected expression:1:1 / (\"{{\" | \"}}\" | \"{\" | end-of-input):1:3, found \"}\""},
        Failed{"x {bad} {good}", 7, "Expected expression:1:1 / element:1:3 / Unknown slot name 'bad' in context of class 'Person':1:8, found \" {good}\""},
        Failed{"{}abcdefghijkl", 1, "Expected expression:1:1 / element:1:1 / substitution:1:1 / a slot name:1:2, found \"}abcdefghi\""},
        Failed{"{}a\tb\"\\\x01", 1, "Expected expression:1:1 / element:1:1 / substitution:1:1 / a slot name:1:2, found \"}a\\tb\\\"\\\\\\u0001\""},
        Failed{"a\r\n\xC3\xA9{}", 5, "Expected expression:1:1 / element:2:2 / substitution:2:2 / a slot name:2:3, found \"}\""},
        Failed{"{addresses.street}", 18, "Expected expression:1:1 / element:1:1 / Slot 'addresses' is a multivalued inlined class, so a path cannot descend into it:1:19, found \"\""},
        Failed{"{ref.id}", 8, "Expected expression:1:1 / element:1:1 / Slot 'ref' is not a single-valued inlined class, so a path cannot descend into it:1:9, found \"\""},
        Failed{"{color.x}", 9, "Expected expression:1:1 / element:1:1 / Slot 'color' is not a single-valued inlined class, so a path cannot descend into it:1:10, found \"\""},
        Failed{"{anything.x}", 12, "Expected expression:1:1 / element:1:1 / Slot 'anything' is not a single-valued inlined class, so a path cannot descend into it:1:13, found \"\""},
        Failed{"{address.nope}", 14, "Expected expression:1:1 / element:1:1 / Unknown slot name 'nope' in context of class 'Address':1:15, found \"\""},
        Failed{"{nope.}", 7, "Expected expression:1:1 / element:1:1 / Empty slot name in path 'nope.':1:8, found \"\""},
        Failed{"{.a}", 4, "Expected expression:1:1 / element:1:1 / Empty slot name in path '.a':1:5, found \"\""},
        Failed{"{a..b}", 6, "Expected expression:1:1 / element:1:1 / Empty slot name in path 'a..b':1:7, found \"\""},
        Failed{"{ name }", 8, "Expected expression:1:1 / element:1:1 / Unknown slot name ' name ' in context of class 'Person':1:9, found \"\""}),
    zareva::test::namedBy([](const Failed& f) { return std::string(f.text); }));

TEST(TemplateFound, APairCutByTheLimitKeepsItsHighSurrogate) {
  // Nine code units, then a pair that does not fit.
  const ParseOutcome o = Expression::parse("{}abcdefgh\xF0\x9F\x98\x80", context());
  std::string expected = "\"}abcdefgh";
  // U+1F600 is the pair D83D DE00. Its first half is the tenth code unit and still fits, so it is
  // expected alone, encoded as an unpaired surrogate.
  runtime::appendUtf8(expected, 0xD83D);
  expected += "\"";
  const std::string message = o.tracedMessage();
  // The 8 skips ", found " itself, so the comparison starts at the opening quote.
  EXPECT_EQ(message.substr(message.find(", found ") + 8), expected);
}

TEST(EqualsExpression, ParsedAgainstTheAttributeView) {
  const auto& views = view().classes().at("Person").attributeViews();
  EXPECT_FALSE(views.at("address").equalsExpression().has_value());
  const auto greeting = views.at("greeting").equalsExpression();
  ASSERT_TRUE(greeting.has_value());
  ASSERT_TRUE(greeting->success());
  EXPECT_EQ(shape(greeting->expression()), "L(Hello )S(name)L(!)");
  const auto& path = std::get<Expression::Substitution>(greeting->expression().elements()[1]).path();
  ASSERT_EQ(path.size(), 1u);
  // The path holds resolved attribute views, not just names, so it can be compared with the view
  // of the slot.
  EXPECT_EQ(*path.front(), views.at("name"));
  // A template that slot usage gives counts like one on the slot itself.
  const auto fromUsage = views.at("name").equalsExpression();
  ASSERT_TRUE(fromUsage && fromUsage->success());
  // greeting's own template leads back to name, but a substitution only records the slot it refers
  // to, so the cycle does not matter here.
  EXPECT_EQ(shape(fromUsage->expression()), "S(greeting)");
  const auto broken = views.at("broken").equalsExpression();
  ASSERT_TRUE(broken.has_value());
  EXPECT_FALSE(broken->success());
  // Asking again gives an equal outcome, for a failed parse too.
  EXPECT_EQ(broken, views.at("broken").equalsExpression());
}

TEST(EqualsExpression, AnInvalidRangeMetWhileResolvingPropagates) {
  auto sv = load(R"(
id: https://example.org/bad
name: bad
imports: [zareva:types]
slots:
  only_slot: {}
classes:
  Broken:
    attributes: {x: {range: only_slot}}
  Holder:
    attributes:
      b: {range: Broken, inlined: true}
      t: {equals_expression: "{b.x}"}
)");
  // Loading the schema and fetching this view both succeed. The bad range comes up only when the
  // path b.x is resolved, and then as a failure of the call, not as an unsuccessful outcome.
  const AttributeView& t = sv->classes().at("Holder").attributeViews().at("t");
  EXPECT_EQ(failureMessage([&] { t.equalsExpression(); }), "Invalid range: Broken.x -> only_slot");
}

TEST(TemplateRecords, EqualityAndText) {
  const Expression::Literal a{"a"};
  EXPECT_EQ(a, Expression::Literal{"a"});
  EXPECT_EQ(a.toString(), "Literal(a)");
  EXPECT_EQ(a.hashCode(), Expression::Literal{"a"}.hashCode());
  const Expression::Element literal = a;
  // A substitution with no path is still a different element from a literal, and its path text is
  // empty.
  const Expression::Element substitution = Expression::Substitution({});
  EXPECT_NE(literal, substitution);
  EXPECT_EQ(std::get<Expression::Substitution>(substitution).pathString(), "");
}

}  // namespace
}  // namespace zareva::schemaview
