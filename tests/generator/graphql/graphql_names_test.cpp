/*
 * Checks the two text helpers behind the GraphQL output: escaped, which turns a schema name into a
 * GraphQL name, and descriptionBlock, which wraps a description as a block string. Both are called
 * directly, without a schema, on tables of input and exact result, and the inputs that have no
 * name or no text are tested apart.
 */
#include "generator/graphql/graphql_names.h"

#include <gtest/gtest.h>

#include "case_names.h"

namespace zareva::generator::graphql {
namespace ZAREVA_TEST_UNIT {

struct NameCase {
  const char* name;
  const char* input;
  const char* expected;
};

class Escaped : public testing::TestWithParam<NameCase> {};

TEST_P(Escaped, GivesAGraphQlName) { EXPECT_EQ(escaped(GetParam().input), GetParam().expected); }

// Characters are replaced before the leading underscores are collapsed: "-_x" becomes "__x" and
// then "_x", while the run inside "a__b" stays. A leading digit gets an underscore in front. The
// literal for "nonAscii" is in two pieces because b and e are hex digits and would be read into
// the escape \xBC.
INSTANTIATE_TEST_SUITE_P(Names, Escaped,
                         testing::Values(NameCase{"dash", "my-type", "my_type"}, NameCase{"digit", "1st", "_1st"},
                                         NameCase{"leadingRun", "__meta", "_meta"}, NameCase{"mixedRun", "-_x", "_x"},
                                         NameCase{"innerRun", "a__b", "a__b"}, NameCase{"nonAscii", "\xC3\xBC" "ber", "_ber"},
                                         NameCase{"onlyUnderscores", "___", "_"}, NameCase{"blank", "full name", "full_name"},
                                         NameCase{"digitAndDash", "2nd-value", "_2nd_value"},
                                         NameCase{"plain", "birthDate", "birthDate"}),
                         test::namedBy([](const NameCase& c) { return c.name; }));

TEST(Escaped, FailsForTheEmptyName) { EXPECT_ANY_THROW(escaped("")); }

struct BlockCase {
  const char* name;
  const char* text;
  const char* expected;
};

class DescriptionBlock : public testing::TestWithParam<BlockCase> {};

TEST_P(DescriptionBlock, WrapsTheTextAsABlockString) {
  // Quotes are matched from the left in threes: of four in a row the first three get one backslash
  // and the fourth stays bare.
  EXPECT_EQ(descriptionBlock(std::string(GetParam().text)), GetParam().expected);
}

// Only """ is escaped: it would close the block; a backslash before it stays as written.
INSTANTIATE_TEST_SUITE_P(Texts, DescriptionBlock,
                         testing::Values(BlockCase{"plain", "One line.", "\"\"\"\nOne line.\n\"\"\""},
                                         BlockCase{"empty", "", "\"\"\"\n\n\"\"\""},
                                         BlockCase{"tripleQuotes", "a \"\"\"b\"\"\" c", "\"\"\"\na \\\"\"\"b\\\"\"\" c\n\"\"\""},
                                         BlockCase{"fourQuotes", "\"\"\"\"", "\"\"\"\n\\\"\"\"\"\n\"\"\""},
                                         BlockCase{"backslash", "C:\\temp \\\"\"\"", "\"\"\"\nC:\\temp \\\\\"\"\"\n\"\"\""},
                                         BlockCase{"twoQuotes", "say \"\"", "\"\"\"\nsay \"\"\n\"\"\""}),
                         test::namedBy([](const BlockCase& c) { return c.name; }));

// An absent description writes nothing at all, unlike an empty one, which still gives a block with
// an empty line.
TEST(DescriptionBlockAbsent, IsEmpty) { EXPECT_EQ(descriptionBlock(std::nullopt), ""); }

}  // namespace
}  // namespace zareva::generator::graphql
