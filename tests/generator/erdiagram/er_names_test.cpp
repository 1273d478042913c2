/*
 * Checks how arbitrary schema text becomes a name that Mermaid's ER diagram lexer reads as one
 * piece. One table holds all the cases, and each row's operation picks which of three ErName
 * functions receives its text. Entity names stay bare where they can and are quoted otherwise,
 * attribute tokens are repaired without quotes, and labels are quoted throughout.
 */
#include "generator/erdiagram/er_names.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

namespace zareva::generator::erdiagram {
namespace ZAREVA_TEST_UNIT {

// The same text can come out differently by operation: "9lives" is quoted as an entity but becomes
// "_9lives" as a token, and "100%" loses its percent sign as an entity while a label keeps it.
enum class Op { entity, token, label };

struct NameCase {
  Op op;
  const char* text;
  const char* written;
};

// Some literals are split, as in "\xC3\x9F" "e", because a hex escape takes in every hex digit
// that follows and would swallow the "e". Inside a quoted entity, a double quote becomes a single
// one, "%" becomes "_", a backslash becomes "/" and a control character a blank. For tokens, a
// bare key word gets a suffix ("pk" gives "pk_"), but one followed by "-" or "." gets a prefix
// ("pk-id" gives "_pk-id"), and "pkey" is left alone.
constexpr NameCase kCases[] = {
    // Bare entity names.
    {Op::entity, "Person", "Person"},
    {Op::entity, "Stra\xC3\x9F" "e", "Stra\xC3\x9F" "e"},
    {Op::entity, "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
    {Op::entity, "a-b.c*d", "a-b.c*d"},
    {Op::entity, "user", "user"},
    {Op::entity, "directionTB", "directionTB"},
    {Op::entity, "x\xC2\x85y", "x\xC2\x85y"},
    // Quoted ones.
    {Op::entity, "", "\"_\""},
    {Op::entity, "New York", "\"New York\""},
    {Op::entity, "a:b/c", "\"a:b/c\""},
    {Op::entity, "class", "\"class\""},
    {Op::entity, "CLASS", "\"CLASS\""},
    {Op::entity, "ErDiagram", "\"ErDiagram\""},
    {Op::entity, "9lives", "\"9lives\""},
    {Op::entity, "\xD9\xA3x", "\"\xD9\xA3x\""},
    {Op::entity, "say\"hi\"", "\"say'hi'\""},
    {Op::entity, "100%", "\"100_\""},
    {Op::entity, "a\\b", "\"a/b\""},
    {Op::entity, "a\tb", "\"a b\""},
    {Op::entity, "a\x7f", "\"a \""},
    // Directions become one word, also over non-ASCII white space.
    {Op::entity, "direction TB", "direction_TB"},
    {Op::entity, "direction  \n TB", "direction_TB"},
    {Op::entity, "Direction\tlr", "Direction_lr"},
    {Op::entity, "redirection LRx", "redirection_LRx"},
    {Op::entity, "direction\xC2\xA0" "BT", "direction_BT"},
    {Op::entity, "direction\xE3\x80\x80RL", "direction_RL"},
    {Op::entity, "direction\x01TB", "\"direction TB\""},
    // Names the lexer would split.
    {Op::entity, "end-point", "\"end-point\""},
    {Op::entity, "one.two", "\"one.two\""},
    {Op::entity, "u-boot", "\"u-boot\""},
    {Op::entity, "endpoint", "endpoint"},
    {Op::entity, "a--b", "\"a--b\""},
    {Op::entity, "a..b", "\"a..b\""},
    {Op::entity, "a-.b", "\"a-.b\""},
    {Op::entity, "a.-b", "\"a.-b\""},
    // Attribute tokens.
    {Op::token, "", "_"},
    {Op::token, "first name", "first_name"},
    {Op::token, "list[str](x),y.z", "list[str](x),y.z"},
    {Op::token, "9lives", "_9lives"},
    {Op::token, "-x", "_-x"},
    {Op::token, "pk", "pk_"},
    {Op::token, "PK", "PK_"},
    {Op::token, "uK", "uK_"},
    {Op::token, "pkey", "pkey"},
    {Op::token, "_pk", "_pk"},
    {Op::token, "pk-id", "_pk-id"},
    {Op::token, "fk.x", "_fk.x"},
    {Op::token, "pk_id", "pk_id"},
    {Op::token, "\xC2\xB5", "_"},
    {Op::token, "\xCE\xBC", "\xCE\xBC"},
    {Op::token, "\xE3\x80\x80", "_"},
    {Op::token, "a\xE2\x80\xA8" "b", "a_b"},
    {Op::token, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    // Labels.
    {Op::label, "", "\"\""},
    {Op::label, "say \"hi\"", "\"say 'hi'\""},
    {Op::label, "two\nlines", "\"two lines\""},
    {Op::label, "100% a\\b", "\"100% a\\b\""},
    {Op::label, "direction LR", "\"direction_LR\""},
    {Op::label, "direction\xE2\x80\x83TB", "\"direction_TB\""},
};

class ErNames : public testing::TestWithParam<NameCase> {};

TEST_P(ErNames, WritesWhatMermaidReads) {
  const NameCase& c = GetParam();
  // `written` includes the surrounding quotes where there are any, so the comparison also settles
  // whether a name was quoted.
  switch (c.op) {
    case Op::entity: EXPECT_EQ(ErName::entity(c.text), c.written); break;
    case Op::token: EXPECT_EQ(ErName::attributeToken(c.text), c.written); break;
    case Op::label: EXPECT_EQ(ErName::label(c.text), c.written); break;
  }
}

// gtest needs unique test names, yet some texts occur under more than one operation, such as
// "9lives" and the empty text, so the raw text alone could not serve as the name.
INSTANTIATE_TEST_SUITE_P(Cases, ErNames, testing::ValuesIn(kCases),
                         test::namedBy([](const NameCase& c) { return c.text; }));

}  // namespace
}  // namespace zareva::generator::erdiagram
