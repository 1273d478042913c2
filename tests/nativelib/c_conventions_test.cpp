/*
 * Checks the conversions between C texts and C++ strings and the reporting of failures. Malformed
 * input bytes are replaced on the way in, surrogates are repaired on the way out, and copied or
 * reported texts belong to the caller, who releases them with free.
 */
#include "nativelib/c_conventions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "nativelib/bad_request.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

TEST(FromC, AbsentEmptyAndMalformedText) {
  EXPECT_EQ(fromC(nullptr), std::nullopt);
  EXPECT_EQ(fromC(""), std::string());
  // The literals are split so that b is not read as another hex digit of the escape. EF BF BD is
  // U+FFFD, the replacement character.
  EXPECT_EQ(fromC("a\xFF" "b"), std::string("a\xEF\xBF\xBD" "b"));
  EXPECT_EQ(fromC("\xC3\xA9\xF0\x9F\x98\x80"), std::string("\xC3\xA9\xF0\x9F\x98\x80"));
  // An encoded surrogate is no UTF-8: every byte of it is replaced.
  EXPECT_EQ(fromC("\xED\xA0\x80"), std::string("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"));
  // A sequence cut short is one malformed sequence.
  EXPECT_EQ(fromC("C\xE2\x82" "A"), std::string("C\xEF\xBF\xBD" "A"));
}

TEST(Strings, CountsBelowOneReadNothingAndNullArraysFail) {
  EXPECT_TRUE(strings(nullptr, 0).empty());
  EXPECT_TRUE(strings(nullptr, -3).empty());
  try {
    strings(nullptr, 2);
    ADD_FAILURE();
  } catch (const runtime::InvalidArgument& e) {
    EXPECT_EQ(*e.message(), "import map has 2 entries but no array");
  }
  // The count of 3 ends the reading before the fourth entry, and a null entry inside the range
  // stays absent instead of failing.
  const char* texts[] = {"a", nullptr, "\xFF", "never read"};
  const auto read = strings(texts, 3);
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], "a");
  EXPECT_EQ(read[1], std::nullopt);
  EXPECT_EQ(read[2], "\xEF\xBF\xBD");
}

TEST(Copy, ExactLengthPlusNulAndRepairedSurrogates) {
  char* text = copy(std::string("caf\xC3\xA9"));
  EXPECT_STREQ(text, "caf\xC3\xA9");
  std::free(text);
  // The first surrogate stands alone and becomes a question mark. The second is followed by its
  // low half, D83D DE00, and the pair is joined into U+1F600, four bytes in UTF-8.
  text = copy(std::string("a\xED\xA0\xBD" "b\xED\xA0\xBD\xED\xB8\x80"));
  EXPECT_STREQ(text, "a?b\xF0\x9F\x98\x80");
  std::free(text);
  EXPECT_THROW(copy(std::nullopt), runtime::NullReference);
}

TEST(Copy, RefusesATextHoldingANul) {
  try {
    // The length is given because the constructor would otherwise stop at the NUL. Counted from
    // zero, that NUL is byte 2.
    copy(std::string("ab\0c", 4));
    ADD_FAILURE();
  } catch (const runtime::RuntimeFailure& e) {
    EXPECT_EQ(*e.message(), "the text holds a NUL character at byte 2, where a C text would end");
  }
}

TEST(Report, StoresTheTextOrTheFallback) {
  char* error = nullptr;
  report(&error, std::make_exception_ptr(BadRequest("x \xC3\xA9")));
  ASSERT_NE(error, nullptr);
  // One byte each for x and the space, two for the accented letter.
  EXPECT_EQ(std::strlen(error), 4u);
  EXPECT_STREQ(error, "x \xC3\xA9");
  std::free(error);
  // A thrown int carries no message, so the fixed fallback text is stored; a null exception
  // pointer below gets the same.
  report(&error, std::make_exception_ptr(7));
  EXPECT_STREQ(error, "unrecoverable error in the ZareVA native library");
  std::free(error);
  report(&error, nullptr);
  EXPECT_STREQ(error, "unrecoverable error in the ZareVA native library");
  std::free(error);
  // Without an out-parameter there is nowhere to store the text, and the call must simply return.
  report(nullptr, std::make_exception_ptr(BadRequest("ignored")));
}

}  // namespace
}  // namespace zareva::nativelib
