// Minimum values through zareva_frictionless and zareva_shacl: both write a bound as the
// scalar's value, trimmed, whatever its YAML spelling.
#include "generator/util/bounds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "generator/c_api_support.h"

namespace zareva::generator::util {
namespace ZAREVA_TEST_UNIT {

using testsupport::CApi;

struct BoundCase {
  const char* name;
  const char* yaml;  // the minimum_value as the schema spells it
  const char* json;  // the "minimum" of the table schema, inside its quotes
  const char* nt;    // the lexical form of sh:minInclusive in N-Triples, inside its quotes
};
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

const BoundCase kBounds[] = {
    {"Plain", "5", "5", "5"},
    {"DoubleQuoted", R"("5")", "5", "5"},
    {"SingleQuotedWithBlanks", "' 5 '", "5", "5"},
    {"EscapedTabAndLineFeed", R"(" 5\t\n")", "5", "5"},
    {"UnicodeSpaces", R"("\u20035\u2028")", "5", "5"},
    {"NoBreakSpaceStays", R"("\u00A05")", "\xC2\xA0" "5", "\\u00A05"},
    {"Negative", "-0.5", "-0.5", "-0.5"},
    {"HexadecimalAsWritten", "0x1F", "0x1F", "0x1F"},
    {"BlockScalar", "|\n          7\n", "7", "7"},
    {"SequenceIsItsYaml", "[1, 2]", "- 1\\n- 2", "- 1\\n- 2"},
};

class Bound : public testing::TestWithParam<BoundCase> {};

TEST_P(Bound, IsTheValueTrimmedInBothExports) {
  CApi api;
  const std::int64_t handle = api.load(std::string("id: https://example.org/b\nname: b\nimports: [zareva:types]\n"
                                                   "classes:\n  Row:\n    attributes:\n      n:\n"
                                                   "        range: decimal\n        minimum_value: ") +
                                       GetParam().yaml + "\n");
  const std::string table = testsupport::parseFileMap(api.call(zareva_frictionless, handle, nullptr)).back().second;
  EXPECT_NE(table.find(std::string("\"minimum\": \"") + GetParam().json + "\""), std::string::npos) << table;
  const std::string shapes = api.call(zareva_shacl, handle, R"({"format": "nt"})");
  EXPECT_NE(shapes.find(std::string("<http://www.w3.org/ns/shacl#minInclusive> \"") + GetParam().nt + "\"^^"),
            std::string::npos)
      << shapes;
}

INSTANTIATE_TEST_SUITE_P(Spellings, Bound, testing::ValuesIn(kBounds),
                         test::namedBy([](const BoundCase& c) { return c.name; }));

TEST(BoundText, OfAnUncomposableTextIsThatTextTrimmed) {
  EXPECT_EQ(boundText(runtime::ZarevaAny(" [unclosed\n")), "[unclosed");
}

}  // namespace
}  // namespace zareva::generator::util
