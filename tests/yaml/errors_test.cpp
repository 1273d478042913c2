/*
 * Feeds compose() broken or oversized YAML and compares the YamlError it throws, down to exact
 * message text and position. A table of small documents covers the error kinds, and the
 * hand-written tests below it cover the limits on nesting, alias count and alias expansion. Both
 * go through composeError(), which turns the thrown error into a value. The limit tests build
 * their text in loops, so the columns they expect follow from the lengths of the generated pieces.
 * Most limits are probed from both sides: the largest input that is still read, then one step
 * more.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_names.h"
#include "print.h"
#include "yaml/compose.h"

namespace zareva::yaml {
namespace ZAREVA_TEST_UNIT {

// Returns the caught error by value so that a test can inspect it after the throw. If compose()
// succeeds, ADD_FAILURE marks the test failed without leaving it, and the placeholder of kind
// Other with an empty message gives the caller something to compare.
YamlError composeError(const std::string& text) {
  try {
    compose(text);
  } catch (const YamlError& e) {
    return e;
  }
  ADD_FAILURE() << "no error for: " << text;
  return YamlError(YamlErrorKind::Other, "", std::nullopt);
}

struct ErrorCase {
  std::string text;
  YamlErrorKind kind;
  std::string message;
  // Zero-based start of the expected region; nullopt means the error must carry no region at all.
  // The end of the region is not compared.
  std::optional<Position> region;
};

class ComposeError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ComposeError, HasItsKindMessageAndRegion) {
  const ErrorCase& c = GetParam();
  const YamlError e = composeError(c.text);
  EXPECT_EQ(e.kind(), c.kind);
  EXPECT_EQ(e.message(), c.message);
  EXPECT_STREQ(e.typeName(), "YamlError");
  // An assertion rather than an expectation, because the block below dereferences the region once
  // the table says there is one.
  ASSERT_EQ(e.region().has_value(), c.region.has_value());
  if (c.region) {
    EXPECT_EQ(e.region()->start, *c.region);
    ASSERT_TRUE(e.region()->lines);
    EXPECT_GT(e.region()->lines->size(), static_cast<std::size_t>(c.region->line));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComposeError,
    ::testing::Values(
        ErrorCase{"a: b\nc\n", YamlErrorKind::Scanner,
                  "while scanning a simple key at line 2, column 1: could not find expected ':' "
                  "at line 3, column 1",
                  Position{7, 2, 0}},
        // Columns count UTF-16 units: the emoji takes two.
        ErrorCase{"\xF0\x9F\x98\x80: a: b", YamlErrorKind::Scanner,
                  "mapping values are not allowed in this context at line 1, column 6",
                  Position{5, 0, 5}},
        // A lone CR breaks no line of ours.
        ErrorCase{"x: 'a\rb' c: d", YamlErrorKind::Parser,
                  "while parsing a block mapping at line 1, column 1: did not find expected key "
                  "at line 1, column 10",
                  Position{9, 0, 9}},
        ErrorCase{"a: [1, 2\nb: 3", YamlErrorKind::Parser,
                  "while parsing a flow sequence at line 1, column 4: did not find expected ',' "
                  "or ']' at line 2, column 2",
                  Position{10, 1, 1}},
        // The context lies before both emoji, the problem after them.
        ErrorCase{"a: [\xF0\x9F\x98\x80, \xF0\x9F\x98\x80\nb: 3", YamlErrorKind::Parser,
                  "while parsing a flow sequence at line 1, column 4: did not find expected ',' "
                  "or ']' at line 2, column 2",
                  Position{12, 1, 1}},
        ErrorCase{"%YAML 1.1\n%YAML 1.1\n--- a", YamlErrorKind::Parser,
                  "found duplicate %YAML directive at line 2, column 1", Position{10, 1, 0}},
        ErrorCase{"a: 1\nb: *x\n", YamlErrorKind::Composer,
                  "found undefined alias 'x' at line 2, column 4", std::nullopt},
        ErrorCase{"a\n---\nb\n", YamlErrorKind::Composer,
                  "expected a single document in the stream but found another document at line "
                  "2, column 1",
                  std::nullopt},
        ErrorCase{"&a [x, *a]", YamlErrorKind::Composer,
                  "found recursive alias 'a' at line 1, column 8", std::nullopt},
        ErrorCase{"&m {k: [*m]}", YamlErrorKind::Composer,
                  "found recursive alias 'm' at line 1, column 9", std::nullopt},
        ErrorCase{"a: \xFF\n", YamlErrorKind::Other,
                  "invalid leading UTF-8 octet at line 1, column 4", std::nullopt},
        ErrorCase{"a: 1\n\xF0\x9F\x98\x80\xC3", YamlErrorKind::Other,
                  "incomplete UTF-8 octet sequence at line 2, column 3", std::nullopt},
        ErrorCase{"a: \x01", YamlErrorKind::Other,
                  "control characters are not allowed at line 1, column 4", std::nullopt}),
    zareva::test::namedBy([](const ErrorCase& c) { return c.message; }));

// Depth 2 gives "[[]]": as many sequences as the depth, the innermost one empty.
std::string nestedFlow(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// Depth 2 gives "a:\n  a:\n    x\n": one mapping per level, two spaces further in each time, with
// a scalar at the bottom that adds no collection level. The text grows with the square of the
// depth.
std::string nestedBlock(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += std::string(2 * i, ' ') + "a:\n";
  return text + std::string(2 * depth, ' ') + "x\n";
}

// A default string_view has a null data pointer as well as length zero, so this covers more than
// passing "" would.
TEST(Compose, AnEmptyViewIsAnEmptyStream) {
  EXPECT_EQ(compose(std::string_view())->tag(), tags::kNull);
}

// The loop starts at 1 because the root is already the first level; after kMaxNestingDepth - 1
// steps down, node is the innermost sequence, which must be empty. The raw pointers stay valid
// only while root holds the tree.
TEST(ComposeSafety, NestingUpToTheLimitIsRead) {
  const NodePtr root = compose(nestedFlow(kMaxNestingDepth));
  const Node* node = root.get();
  for (std::size_t i = 1; i < kMaxNestingDepth; ++i) {
    ASSERT_EQ(node->items().size(), 1u);
    node = node->items()[0];
  }
  EXPECT_TRUE(node->items().empty());
  EXPECT_NO_THROW(compose(nestedBlock(kMaxNestingDepth)));
}

TEST(ComposeSafety, DeeperNestingIsRefusedAtTheFirstCollectionTooMany) {
  const YamlError flow = composeError(nestedFlow(kMaxNestingDepth + 1));
  EXPECT_EQ(flow.kind(), YamlErrorKind::Composer);
  EXPECT_EQ(flow.message(), "found nesting deeper than 256 levels at line 1, column 257");
  const YamlError block = composeError(nestedBlock(kMaxNestingDepth + 1));
  EXPECT_EQ(block.message(), "found nesting deeper than 256 levels at line 257, column 513");
  EXPECT_FALSE(block.region());
}

// None of the brackets is closed, yet the nesting error is reported and not the missing ends, so
// the depth has to be checked while collections open. Checking it on a finished tree would give
// another message here.
TEST(ComposeSafety, AMillionOpenBracketsStopAtTheLimit) {
  const YamlError e = composeError(std::string(1'000'000, '['));
  EXPECT_EQ(e.message(), "found nesting deeper than 256 levels at line 1, column 257");
  const YamlError mixed = composeError(std::string(500'000, '[') + std::string(500'000, '{'));
  EXPECT_EQ(mixed.kind(), YamlErrorKind::Composer);
}

TEST(ComposeSafety, AnAliasCannotNestDeeperThanTheLimit) {
  // The root sequence and the brackets around the alias hold 200 levels more.
  const auto text = [](std::size_t around) {
    return "- &a " + nestedFlow(200) + "\n- " + std::string(around, '[') + "*a" +
           std::string(around, ']') + "\n";
  };
  // The root sequence, 55 brackets and the 200 levels of the anchor make exactly 256.
  EXPECT_NO_THROW(compose(text(kMaxNestingDepth - 201)));
  // One bracket more makes 257. The error points at the alias, which follows "- " and 56 brackets
  // and so stands at column 59.
  const YamlError e = composeError(text(kMaxNestingDepth - 200));
  EXPECT_EQ(e.kind(), YamlErrorKind::Composer);
  EXPECT_EQ(e.message(), "found nesting deeper than 256 levels at line 2, column 59");
}

// The text is left open after a trailing comma, which a flow sequence allows, so the same prefix
// can be closed at the limit or given one more alias. "b: [" takes 4 columns and 1000 times "*a, "
// takes 4000, which puts the extra alias at column 4005.
TEST(ComposeSafety, TooManyAliasesToCollectionsAreRefused) {
  std::string text = "a: &a [x]\nb: [";
  for (std::size_t i = 0; i < kMaxCollectionAliases; ++i) text += "*a, ";
  EXPECT_EQ(compose(text + "]\n")->entries()[1].second->items().size(), kMaxCollectionAliases);
  const YamlError e = composeError(text + "*a]\n");
  EXPECT_EQ(e.kind(), YamlErrorKind::Composer);
  EXPECT_EQ(e.message(), "found more than 1000 aliases to collections at line 2, column 4005");
  // Aliases to scalars cost nothing to walk and are not counted.
  std::string scalars = "a: &a x\nb: [";
  for (std::size_t i = 0; i < 2 * kMaxCollectionAliases; ++i) scalars += "*a, ";
  EXPECT_NO_THROW(compose(scalars + "]\n"));
}

// Each line from b to j holds ten aliases to the line before it, so the expanded size grows about
// tenfold per line while the text stays short.
TEST(ComposeSafety, BillionLaughsAreRefused) {
  std::string text = "a: &a [lol, lol, lol, lol, lol, lol, lol, lol, lol, lol]\n";
  for (char level = 'b'; level <= 'j'; ++level) {
    text += std::string(1, level) + ": &" + level + " [";
    for (int i = 0; i < 10; ++i) text += std::string(i ? ", " : "") + "*" + char(level - 1);
    text += "]\n";
  }
  // The message names the eighth alias of level e: 12330 + 7 * 11111 = 90107 nodes still fit, and
  // 8 * 11111 brings the sum to 101218. It starts at column 8 + 7 * 4 = 36.
  const YamlError e = composeError(text);
  EXPECT_EQ(e.kind(), YamlErrorKind::Composer);
  // Level e: 3 levels of 10 aliases expand to 12330 nodes, each alias of e to 11111 more.
  EXPECT_EQ(e.message(), "found aliases that expand to more than 100000 nodes at line 5, column 36");
}

TEST(ComposeSafety, TextThatAliasesExpandToIsBounded) {
  // Each level aliases the one above ten times: the aliases of b expand to 100000 characters,
  // those of c to 1000000, and the ninth of d passes the budget of a short document.
  std::string text = "a: &a [" + std::string(10'000, 'x') + "]\n";
  for (char level = 'b'; level <= 'd'; ++level) {
    text += std::string(1, level) + ": &" + level + " [";
    for (int i = 0; i < 10; ++i) text += std::string(i ? ", " : "") + "*" + char(level - 1);
    text += "]\n";
  }
  // Levels b and c use up 1100000 characters. Eight aliases of d raise that to 9100000, the ninth
  // to 10100000, and it stands at column 8 + 8 * 4 = 40.
  EXPECT_EQ(composeError(text).message(),
            "found aliases that expand to more than 10000000 characters at line 4, column 40");

  // Past the minimum, the budget is 100 characters per character of the document.
  const auto aliases = [](const std::string& scalar, int n) {
    std::string t = "- &a " + scalar + "\n";
    for (int i = 0; i < n; ++i) t += "- *a\n";
    return t;
  };
  const std::string longScalar(1'000'000, 'y');
  // The document has 1000006 characters in its first line, line feed included, and 5 in each of
  // the 100 alias lines: 1000506 in all, times 100. The aliases expand to 100000000, which is
  // within that.
  EXPECT_EQ(aliasedTextBudget(aliases(longScalar, 100).size()), 100'050'600u);
  EXPECT_NO_THROW(compose(aliases(longScalar, 100)));
  // Another alias line raises the budget by only 500 characters but the expansion by 1000000, so
  // 101000000 exceeds 100051100.
  const YamlError e = composeError(aliases(longScalar, 101));
  EXPECT_EQ(e.kind(), YamlErrorKind::Composer);
  EXPECT_EQ(e.message(), "found aliases that expand to more than 100051100 characters at line 102, column 3");

  // Characters as positions count them: 50000 here, in 100000 bytes. 200 aliases are just the
  // budget.
  std::string wide;
  // Each round adds 4 UTF-16 units in 8 bytes: one unit for each accented letter, two for the
  // emoji. Counted in bytes, 200 aliases would come to 20000000 and be refused.
  for (int i = 0; i < 12'500; ++i) wide += "\u00e9\u00e9\U0001F600";
  EXPECT_NO_THROW(compose(aliases(wide, 200)));
  EXPECT_EQ(composeError(aliases(wide, 201)).message(),
            "found aliases that expand to more than 10000000 characters at line 202, column 3");
}

}  // namespace
}  // namespace zareva::yaml
