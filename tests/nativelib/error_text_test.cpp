#include "nativelib/error_text.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "nativelib/bad_request.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {
namespace {

template <class E>
std::string textOf(E failure) {
  return describe(std::make_exception_ptr(std::move(failure)));
}

TEST(Describe, FormsTheCallerFacingText) {
  EXPECT_EQ(textOf(BadRequest("loading needs either a path or the schema text")),
            "loading needs either a path or the schema text");
  EXPECT_EQ(textOf(BadRequest("malformed options: expected '}' or ','")), "malformed options: expected '}' or ','");
  EXPECT_EQ(textOf(BadRequest("x")), "x");
  EXPECT_EQ(textOf(runtime::InferenceException(std::string("slot a: expected 1"))),
            "InferenceException: slot a: expected 1");
  EXPECT_EQ(textOf(runtime::RuntimeFailure(std::string("no class named X"))), "no class named X");
  EXPECT_EQ(textOf(runtime::RuntimeFailure()), "RuntimeException");
  EXPECT_EQ(textOf(runtime::InvalidArgument(std::string())), "IllegalArgumentException: ");
  EXPECT_EQ(textOf(runtime::NullReference()), "NullPointerException");
  EXPECT_EQ(textOf(OutOfMemory(std::string("malloc of unmanaged memory"))),
            "OutOfMemoryError: malloc of unmanaged memory");
  EXPECT_EQ(textOf(std::bad_alloc()), "OutOfMemoryError");
  EXPECT_EQ(textOf(std::out_of_range("7")), "IndexOutOfBoundsException: 7");
}

TEST(Describe, FailsWithoutAFailure) {
  EXPECT_THROW(describe(nullptr), runtime::NullReference);
  EXPECT_THROW(describe(std::make_exception_ptr(42)), runtime::InvalidArgument);
}

}  // namespace
}  // namespace zareva::nativelib
