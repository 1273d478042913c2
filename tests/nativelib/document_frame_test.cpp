/*
 * Runs document() with small generators whose output, checks and failures are fixed in advance,
 * and looks at what the caller gets back. A generator writes to the byte output it is handed;
 * document() turns those bytes into a C text, or turns an exception into a null result plus an
 * error text. Both texts belong to the caller, who releases them with std::free.
 */
#include "nativelib/document_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "nativelib/bad_request.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

// Writes `size` bytes, checks the handle first and the options second, then maybe fails.
class Fixed final : public Generator {
 public:
  Fixed(std::size_t size, bool fail) : size_(size), fail_(fail) {}
  void generate(NativeApi& api, std::int64_t handle, const Text& options,
                text::ByteOutput& out) const override {
    // Handle 0 skips the lookup, so tests that need no schema can run on an empty NativeApi.
    if (handle != 0) api.view(handle);
    if (options && *options == " ") throw BadRequest("malformed options: blank");
    // Recorded only after both checks, so a refused call leaves the previous value. The member is
    // mutable because generate is const.
    seen = options;
    const std::string bytes(size_, 'd');
    out.write(bytes.data(), bytes.size());
    // Thrown after the bytes are written, so document() has to give up output it already holds.
    if (fail_) throw runtime::RuntimeFailure(std::string("generator broke"));
  }
  mutable Text seen;

 private:
  std::size_t size_;
  bool fail_;
};

// Writes its bytes as they are.
class Bytes final : public Generator {
 public:
  explicit Bytes(std::string bytes) : bytes_(std::move(bytes)) {}
  void generate(NativeApi&, std::int64_t, const Text&, text::ByteOutput& out) const override {
    out.write(bytes_.data(), bytes_.size());
  }

 private:
  std::string bytes_;
};

TEST(DocumentFrame, ReturnsDocumentsThatFillTheBlockExactly) {
  NativeApi api;
  for (const std::size_t size : {std::size_t{0}, std::size_t{32768}, std::size_t{65536}}) {
    // Starts as a non-null junk pointer, so the null check below proves that success itself clears
    // the error.
    char* error = reinterpret_cast<char*>(0x1);
    char* text = document(api, 0, "", &error, Fixed(size, false));
    EXPECT_EQ(error, nullptr);
    ASSERT_NE(text, nullptr);
    // Equal lengths show that a terminator follows the last byte, even when the size is a full
    // 32768 or 65536.
    EXPECT_EQ(std::strlen(text), size);
    std::free(text);
  }
}

TEST(DocumentFrame, PassesOptionsAsTextAbsentOrEmpty) {
  NativeApi api;
  const Fixed binding(1, false);
  std::free(document(api, 0, nullptr, nullptr, binding));
  EXPECT_EQ(binding.seen, std::nullopt);
  std::free(document(api, 0, "", nullptr, binding));
  EXPECT_EQ(binding.seen, std::string());
  std::free(document(api, 0, "{\"a\":\xFF}", nullptr, binding));
  // The byte 0xFF is never valid in UTF-8 and arrives as U+FFFD, the bytes EF BF BD.
  EXPECT_EQ(binding.seen, std::string("{\"a\":\xEF\xBF\xBD}"));
}

TEST(DocumentFrame, FailuresReleaseTheBlockAndReportTheirText) {
  NativeApi api;
  char* error = nullptr;
  EXPECT_EQ(document(api, 0, nullptr, &error, Fixed(40000, true)), nullptr);
  EXPECT_STREQ(error, "generator broke");
  std::free(error);
  // The handle is looked up before the options are read.
  EXPECT_EQ(document(api, -5, " ", &error, Fixed(1, false)), nullptr);
  EXPECT_STREQ(error, "schema handle -5 is unknown or already closed");
  std::free(error);
  // Handle 0 passes the first check, so the same blank options now get their own message.
  EXPECT_EQ(document(api, 0, " ", &error, Fixed(1, false)), nullptr);
  EXPECT_STREQ(error, "malformed options: blank");
  std::free(error);
  // A caller may pass no error pointer; the null result is then the only sign of failure.
  EXPECT_EQ(document(api, 0, nullptr, nullptr, Fixed(1, true)), nullptr);
}

// A host reads a text up to its first NUL: a document holding one would arrive cut short.
TEST(DocumentFrame, RefusesADocumentHoldingANul) {
  NativeApi api;
  char* error = nullptr;
  // The explicit length of 6 matters: built from the literal alone, the string would stop at the
  // NUL.
  EXPECT_EQ(document(api, 0, nullptr, &error, Bytes(std::string("# x\0y\n", 6))), nullptr);
  EXPECT_STREQ(error, "the text holds a NUL character at byte 3, where a C text would end");
  std::free(error);
  // Puts the NUL in the last of 32768 bytes, offset 32767, so a scan that stops one byte early
  // would miss it.
  std::string full(32768, 'd');
  full.back() = '\0';
  EXPECT_EQ(document(api, 0, nullptr, &error, Bytes(full)), nullptr);
  EXPECT_STREQ(error, "the text holds a NUL character at byte 32767, where a C text would end");
  std::free(error);
}

}  // namespace
}  // namespace zareva::nativelib
