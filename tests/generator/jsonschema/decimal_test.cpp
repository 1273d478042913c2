/*
 * Checks how numeric bounds are read into a Decimal and written back. A Decimal is an unscaled
 * integer and a scale, with the value unscaled times ten to the power of minus scale.
 * toBigDecimalOpt starts from a decoded YAML value, Decimal::parse from plain text, and the
 * constructor from the two parts. Results are compared through toString, which shows the scale, so
 * 1.50 and 1.5 count as different.
 */
#include "generator/jsonschema/decimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "yaml/compose.h"
#include "yaml/value_codecs.h"

namespace zareva::generator::jsonschema {
namespace ZAREVA_TEST_UNIT {

using runtime::ZarevaAny;

struct BoundCase {
  const char* name;
  std::string yaml;                     // a YAML document holding the bound
  std::optional<std::string> written;   // the decimal's text; absent when it is no number
};

class ToBigDecimalOpt : public testing::TestWithParam<BoundCase> {};

TEST_P(ToBigDecimalOpt, ReadsTheYamlText) {
  const BoundCase& c = GetParam();
  // The result of compose is dereferenced unchecked, so each yaml text must be a document that
  // parses, even where no number is expected.
  const std::optional<Decimal> d = toBigDecimalOpt(yaml::anythingCodec().decode(*yaml::compose(c.yaml)));
  EXPECT_EQ(d ? std::optional(d->toString()) : std::nullopt, c.written);
}

// A small fraction is written plainly down to an exponent of -6: 0.000001 stays, 0.0000001 becomes
// 1E-7. A negative scale always gives the exponent form, so 1e3, with scale -3, is 1E+3 and not
// 1000. Zero has no sign. Digits of other scripts are read as digits, but the point must be the
// ASCII one.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ToBigDecimalOpt,
    testing::Values(BoundCase{"Integer", "5", "5"}, BoundCase{"ScaleKept", "1.50", "1.50"},
                    BoundCase{"PositiveExponent", "1e3", "1E+3"},
                    BoundCase{"SevenPlacesScientific", "0.0000001", "1E-7"},
                    BoundCase{"SixPlacesPlain", "0.000001", "0.000001"},
                    BoundCase{"NegativeZero", "-0", "0"}, BoundCase{"Negative", "-2.5", "-2.5"},
                    BoundCase{"BlanksAround", "  7  \n", "7"}, BoundCase{"Word", "abc", std::nullopt},
                    BoundCase{"Hexadecimal", "0x1F", std::nullopt},
                    BoundCase{"Infinity", ".inf", std::nullopt},
                    BoundCase{"Date", "2021-03-04", std::nullopt},
                    BoundCase{"QuotedNumberIsAString", "'5'", std::nullopt},
                    BoundCase{"ArabicIndicDigits", "\u0661\u0662\u0663", "123"},
                    BoundCase{"ArabicDecimalSeparatorIsNoPoint", "\u0661\u066B\u0665", std::nullopt},
                    BoundCase{"ArabicIndicDigitsWithPoint", "\u0661.\u0665\u0660", "1.50"},
                    BoundCase{"Mapping", "{a: 1}", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToBigDecimalOpt, AbsentStaysAbsent) { EXPECT_EQ(toBigDecimalOpt(std::nullopt), std::nullopt); }

// Anything up to U+0020 goes at both ends, line breaks and other controls included.
TEST(ToBigDecimalOpt, TrimsControlsOfTheText) {
  EXPECT_EQ(toBigDecimalOpt(ZarevaAny(" \t7\r\n\x01"))->toString(), "7");
  // The line feed at the end is trimmed; the blank between the digits is not, and it makes the
  // text no number.
  EXPECT_EQ(toBigDecimalOpt(ZarevaAny("7 5\n")), std::nullopt);
}

struct ParseCase {
  const char* name;
  std::string text;
  std::optional<std::string> written;
};

class DecimalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParse, KeepsDigitsAndScale) {
  const ParseCase& c = GetParam();
  const std::optional<Decimal> d = Decimal::parse(c.text);
  EXPECT_EQ(d ? std::optional(d->toString()) : std::nullopt, c.written);
}

// The scale is the count of fraction digits minus the exponent: 1.2e2 has 1 - 2 = -1 and is
// written 1.2E+2. It must fit in 32 bits, so 0.1e-2147483647 fails with 1 + 2147483647 =
// 2147483648, although the same exponent passes after 1. The exponent is limited by itself as
// well: 1e2147483648 fails even though its scale would be the smallest 32-bit value. Leading zeros
// of an exponent do not count.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalParse,
    testing::Values(
        ParseCase{"PlusSign", "+12", "12"}, ParseCase{"LeadingZeros", "007", "7"},
        ParseCase{"ZeroWithScale", "0.000", "0.000"}, ParseCase{"ZeroScaledUp", "0e3", "0E+3"},
        ParseCase{"ZeroSevenPlaces", "0.0000000", "0E-7"},
        ParseCase{"FractionExponent", "1.2e2", "1.2E+2"}, ParseCase{"NegativeExponent", "12E-1", "1.2"},
        ParseCase{"ExponentSigns", "-1.50e+0", "-1.50"}, ParseCase{"PointFirst", ".5", "0.5"},
        ParseCase{"PointLast", "5.", "5"},
        ParseCase{"ManyDigits", "123456789012345678901234567890.5", "123456789012345678901234567890.5"},
        ParseCase{"LargestScaleDown", "1e2147483647", "1E+2147483647"},
        ParseCase{"LargestScale", "1e-2147483647", "1E-2147483647"},
        ParseCase{"ExponentLeadingZeros", "1e0000000000000003", "1E+3"},
        ParseCase{"OtherScriptExponent", "1e\u0663", "1E+3"},
        ParseCase{"DigitBeyondTheBmp", "\U0001D7D3", "5"},
        ParseCase{"ExponentTooLarge", "1e2147483648", std::nullopt},
        ParseCase{"ScaleTooLarge", "1e-2147483648", std::nullopt},
        ParseCase{"ScaleTooLargeThroughTheFraction", "0.1e-2147483647", std::nullopt},
        ParseCase{"Empty", "", std::nullopt}, ParseCase{"PointAlone", ".", std::nullopt},
        ParseCase{"SignAlone", "-", std::nullopt}, ParseCase{"TwoPoints", "1.2.3", std::nullopt},
        ParseCase{"NoExponentDigits", "1e", std::nullopt}, ParseCase{"NoMantissa", "e5", std::nullopt},
        ParseCase{"InnerBlank", "1 0", std::nullopt}, ParseCase{"Underscore", "1_000", std::nullopt},
        ParseCase{"TwoSigns", "--1", std::nullopt}, ParseCase{"Nan", "NaN", std::nullopt},
        ParseCase{"InfinityWord", "Infinity", std::nullopt},
        ParseCase{"OtherNumeral", "\u2167", std::nullopt},
        ParseCase{"MalformedByte", "1\xFF", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Decimal, PartsAndEquality) {
  // Leading zeros go and the trailing one stays: four fraction digits give the scale 4 and leave
  // 150. The sign is kept apart from digits().
  const Decimal d = *Decimal::parse("-0.0150");
  EXPECT_TRUE(d.negative());
  EXPECT_EQ(d.digits(), "150");
  EXPECT_EQ(d.scale(), 4);
  EXPECT_EQ(d, Decimal(-150, 4));
  // Equality compares digits and scale, not the value: 150 with scale 2 against 15 with scale 1.
  EXPECT_NE(*Decimal::parse("1.50"), *Decimal::parse("1.5"));
}

TEST(Decimal, FromUnscaledAndScale) {
  EXPECT_EQ(Decimal(0, 0).toString(), "0");
  EXPECT_EQ(Decimal(1, -3).toString(), "1E+3");
  EXPECT_EQ(Decimal(12, -1).toString(), "1.2E+2");
  // The magnitude of this value does not fit in int64_t, so negating it there to get the digits
  // would overflow.
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min(), 0).toString(), "-9223372036854775808");
  // The constructor takes the scale that parse cannot reach. The exponent is its negation,
  // 2147483648, which needs more than 32 signed bits.
  EXPECT_EQ(Decimal(-1, std::numeric_limits<std::int32_t>::min()).toString(), "-1E+2147483648");
}

}  // namespace
}  // namespace zareva::generator::jsonschema
