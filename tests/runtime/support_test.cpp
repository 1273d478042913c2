/*
 * Checks the runtime's text, lazy-cell, ordered-map and hash helpers against literal expected
 * results. Non-ASCII input is spelled as byte escapes, which also allows malformed UTF-8. The
 * decoding table runs as a parameterized suite, one named test per row, while the plain tests each
 * build their own objects.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/hash.h"
#include "runtime/lazy.h"
#include "runtime/ordered_map.h"
#include "runtime/utf16.h"

namespace zareva::runtime {
namespace ZAREVA_TEST_UNIT {

TEST(Utf16, LengthCountsSurrogatePairsAsTwo) {
  EXPECT_EQ(utf16Length(""), 0u);
  EXPECT_EQ(utf16Length("abc"), 3u);
  EXPECT_EQ(utf16Length("\xC3\xA9"), 1u);          // é
  EXPECT_EQ(utf16Length("\xF0\x9F\x98\x80"), 2u);  // U+1F600
  // The literal is split because a hex escape swallows every hex digit after it, and "a" is one.
  EXPECT_EQ(utf16Length("\xFF" "a"), 2u);          // a bad byte is one replacement character
}

TEST(Utf16, OrdersByCodeUnitsNotCodePoints) {
  // By code point U+1F600 follows U+FF5E; by UTF-16 its lead surrogate 0xD83D comes first.
  EXPECT_LT(compareUtf16("\xF0\x9F\x98\x80", "\xEF\xBD\x9E"), 0);
  EXPECT_LT(compareUtf16("en", "en-GB"), 0);
  // Case is not folded: "E" is 0x45 and "d" is 0x64.
  EXPECT_LT(compareUtf16("EN", "de"), 0);
  EXPECT_EQ(compareUtf16("abc", "abc"), 0);
  EXPECT_GT(compareUtf16("b", "abc"), 0);
  // After equal leading bytes: the character that holds the first difference is decoded whole,
  // a truncated one in full as a replacement character.
  EXPECT_LT(compareUtf16("x\xF0\x9F\x98\x80", "x\xEF\xBD\x9E"), 0);
  EXPECT_GT(compareUtf16("\xC3\xA9", "\xC3\xA8"), 0);
  // The cut-off sequence counts as 0xFFFD, which is above the euro sign's 0x20AC.
  EXPECT_GT(compareUtf16("x\xE2\x82", "x\xE2\x82\xAC"), 0);
}

struct LossyCase {
  // Becomes the test's name suffix, so it must be unique in the table and a valid gtest name.
  const char* name;
  std::string in, out;
};

class DecodeLossy : public ::testing::TestWithParam<LossyCase> {};

// Bytes that begin a valid sequence share one replacement, so E2 82 before "z" gives one. In E0 80
// 80 the second byte can't follow E0, so each of the three bytes gets its own.
TEST_P(DecodeLossy, OneReplacementPerMaximalSubpart) { EXPECT_EQ(decodeUtf8Lossy(GetParam().in), GetParam().out); }

const std::string R = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Table, DecodeLossy,
    ::testing::Values(LossyCase{"ascii", "plain", "plain"},
                      LossyCase{"valid", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      LossyCase{"loneContinuation", "a\x80z", "a" + R + "z"},
                      LossyCase{"invalidLead", "\xC0\xAF\xFF", R + R + R},
                      LossyCase{"truncatedThree", "\xE2\x82z", R + "z"},
                      LossyCase{"truncatedAtEnd", "a\xF0\x9F\x98", "a" + R},
                      LossyCase{"overlongThree", "\xE0\x80\x80", R + R + R},
                      LossyCase{"surrogate", "\xED\xA0\x80", R + R + R},
                      LossyCase{"aboveMax", "\xF4\x90\x80\x80", R + R + R + R},
                      LossyCase{"leadThenLead", "\xC3\xC3\xA9", R + "\xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lazy, ComputesOnceAcrossThreads) {
  Lazy<int> cell;
  std::atomic<int> calls{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] { EXPECT_EQ(cell.get([&] { ++calls; return 42; }), 42); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(calls.load(), 1);
}

TEST(Lazy, FailedComputationLeavesCellEmptyForRetry) {
  Lazy<std::string> cell;
  EXPECT_THROW(cell.get([]() -> std::string { throw std::runtime_error("no"); }), std::runtime_error);
  // The exception must not mark the cell as filled, or the next call could not compute "yes".
  EXPECT_FALSE(cell.ready());
  EXPECT_EQ(cell.get([] { return std::string("yes"); }), "yes");
}

TEST(OrderedMap, KeepsFirstPlaceAndComparesWithoutOrder) {
  OrderedMap<std::string, int> a;
  a.insertOrAssign("b", 1);
  a.insertOrAssign("a", 2);
  // False means the key was already there: "b" takes the value 3 but stays at index 0.
  EXPECT_FALSE(a.insertOrAssign("b", 3));
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].first, "b");
  EXPECT_EQ(a[0].second, 3);
  OrderedMap<std::string, int> b;
  b.insertOrAssign("a", 2);
  b.insertOrAssign("b", 3);
  EXPECT_EQ(a, b);
  b.insertOrAssign("a", 5);
  EXPECT_FALSE(a == b);
}

TEST(Hash, TextHashCountsUtf16UnitsAndProductSeedMatchesKnownStates) {
  EXPECT_EQ(textHash(""), 0);
  EXPECT_EQ(textHash("a"), 97);
  EXPECT_EQ(textHash("ab"), 97 * 31 + 98);
  // The hash runs over the two surrogates, not the four bytes: 55357 * 31 + 56832 = 1772899.
  EXPECT_EQ(textHash("\xF0\x9F\x98\x80"), 0xD83D * 31 + 0xDE00);
  EXPECT_EQ(ProductHash("SchemaDefinitionImpl").state(), 0x0a6dd829u);
  EXPECT_EQ(ProductHash("SlotDefinitionImpl").state(), 0x1b1ad118u);
}

}  // namespace
}  // namespace zareva::runtime
