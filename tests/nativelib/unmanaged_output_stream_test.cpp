/*
 * Exercises the growing block behind UnmanagedOutputStream, first the arithmetic of nextCapacity
 * on its own, then whole streams driven through write, take and discard. Writes append to the
 * block; take ends the text with a NUL and hands the block to the caller, who releases it with
 * std::free; discard drops it. A refused write or take must leave the bytes already written where
 * they were.
 */
#include "nativelib/unmanaged_output_stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "case_names.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

using Stream = UnmanagedOutputStream;
constexpr const char* kTooLarge = "the generated document does not fit in 2147483639 bytes";

// The need is 64-bit so that a value past the int32 range reaches the check without wrapping.
struct GrowthCase {
  std::int32_t capacity;
  std::int64_t required;
  std::int32_t next;
};

class NextCapacity : public testing::TestWithParam<GrowthCase> {};

TEST_P(NextCapacity, DoublesBelowEightMiBThenAddsHalfUpToTheLargestBlock) {
  EXPECT_EQ(Stream::nextCapacity(GetParam().capacity, GetParam().required), GetParam().next);
}

// A need equal to the capacity keeps it, and 100000 doubles 32768 twice, to 131072. From 8388608
// on a step adds half; 1632586752 plus its half would be 2448880128, so it is cut to 2147483639.
INSTANTIATE_TEST_SUITE_P(Cases, NextCapacity,
                         testing::Values(GrowthCase{32768, 32768, 32768}, GrowthCase{32768, 32769, 65536},
                                         GrowthCase{32768, 100000, 131072},
                                         GrowthCase{32768, 8388608, 8388608},
                                         GrowthCase{8388608, 8388609, 12582912},
                                         GrowthCase{12582912, 12582913, 18874368},
                                         GrowthCase{1088391168, 1088391169, 1632586752},
                                         GrowthCase{1632586752, 1632586753, 2147483639},
                                         GrowthCase{32768, 2147483639, 2147483639}),
    zareva::test::namedBy([](const GrowthCase& c) { return std::to_string(c.capacity) + " to " + std::to_string(c.required); }));

TEST(NextCapacity, TakesTwentyTwoGrowthsFromTheFirstBlockToTheLargest) {
  std::int32_t capacity = Stream::kInitialCapacity;
  int growths = 0;
  // Asking for one byte more than the capacity forces a single step per pass: 8 doublings to
  // 8388608, 13 steps of half to 1632586752, then the one cut to the limit.
  while (capacity < Stream::kMaxCapacity) {
    capacity = Stream::nextCapacity(capacity, static_cast<std::int64_t>(capacity) + 1);
    ++growths;
  }
  EXPECT_EQ(growths, 22);
  EXPECT_EQ(capacity, 2147483639);
}

TEST(NextCapacity, RefusesNeedsBeyondTheLargestBlock) {
  for (const std::int64_t need : {std::int64_t{2147483640}, std::int64_t{2147483648}, std::int64_t{-1}}) {
    try {
      Stream::nextCapacity(2147483639, need);
      ADD_FAILURE() << need;
    } catch (const OutOfMemory& e) {
      EXPECT_EQ(*e.message(), kTooLarge);
    }
  }
}

TEST(UnmanagedOutputStream, NulAtExactlyFullCapacityGrowsTheBlockOnce) {
  Stream out;
  const std::string bytes(32768, 'z');
  out.write(bytes.data(), 10000);
  out.write(bytes.data(), 22768);
  EXPECT_EQ(out.capacity(), 32768);
  out.write(bytes.data(), 0);  // a full block does not grow for nothing
  EXPECT_EQ(out.capacity(), 32768);
  out.grow(32768);
  EXPECT_EQ(out.capacity(), 32768);
  // The NUL needs byte 32769, so the growth happens here and not in the writes that filled the
  // block.
  char* text = out.take();
  EXPECT_EQ(std::strlen(text), 32768u);
  EXPECT_EQ(out.capacity(), 0);
  EXPECT_EQ(out.data(), nullptr);
  out.discard();  // after take: nothing
  std::free(text);
}

TEST(UnmanagedOutputStream, EmptyDocumentAndOneLargeWrite) {
  Stream empty;
  char* text = empty.take();
  EXPECT_STREQ(text, "");
  std::free(text);

  Stream out;
  const std::string bytes(100000, 'q');
  out.flush();
  out.close();
  out.write(bytes.data(), bytes.size());
  EXPECT_EQ(out.capacity(), 131072);
  EXPECT_EQ(out.size(), 100000);
  out.write("!", 1);
  text = out.take();
  EXPECT_EQ(std::string(text), bytes + "!");
  std::free(text);
}

TEST(UnmanagedOutputStream, RefusedWriteLeavesTheStreamAsItWas) {
  Stream out;
  out.write("abc", 3);
  const char* block = out.data();
  // The refusal has to come before the copy, since the source holds two bytes, not 2147483647.
  EXPECT_THROW(out.write("x", std::size_t{2147483647}), OutOfMemory);
  EXPECT_EQ(out.data(), block);
  EXPECT_EQ(out.size(), 3);
  EXPECT_EQ(out.capacity(), 32768);
  out.discard();
  out.discard();
  EXPECT_EQ(out.data(), nullptr);
  EXPECT_THROW(out.write("x", 1), IllegalState);
}

TEST(UnmanagedOutputStream, TakeRefusesANulAndKeepsTheBlock) {
  Stream out;
  out.write("a\0b", 3);
  const char* block = out.data();
  // As a C string the text would end at the embedded NUL and lose the "b". The stream still owns
  // the block after the throw, so the test frees nothing.
  EXPECT_THROW(out.take(), runtime::RuntimeFailure);
  EXPECT_EQ(out.data(), block);
  EXPECT_EQ(out.size(), 3);
}

}  // namespace
}  // namespace zareva::nativelib
