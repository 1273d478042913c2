/*
 * Pins down the text that describe() makes from a captured exception. The exception's type picks a
 * leading phrase, and its message, if it has one, follows after a colon; some types show their
 * message alone. Failures are passed as exception_ptr, either through textOf or straight from a
 * table.
 */
#include "nativelib/error_text.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "nativelib/bad_request.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {
namespace ZAREVA_TEST_UNIT {

// A template, because make_exception_ptr stores the static type of its argument: a parameter of a
// base type would slice the failure and lose its kind.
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
  // With a message this kind shows only that message; "runtime error" appears just when there is
  // none, as in the table below.
  EXPECT_EQ(textOf(runtime::RuntimeFailure(std::string("no class named X"))), "no class named X");
  // An empty message is not the same as no message: the colon and space stay, whereas the table
  // expects a bare "invalid argument".
  EXPECT_EQ(textOf(runtime::InvalidArgument(std::string())), "invalid argument: ");
  EXPECT_EQ(textOf(OutOfMemory(std::string("malloc of unmanaged memory"))), "out of memory: malloc of unmanaged memory");
}

// Every kind a host can meet, named as a C library names its errors.
TEST(Describe, NamesEveryKindWithoutAMessage) {
  // The standard exceptions at the end map onto the same phrases. length_error counts as out of
  // memory, and bad_alloc yields the phrase without its what() text, which differs between
  // libraries.
  const std::pair<std::exception_ptr, const char*> kinds[] = {
      {std::make_exception_ptr(runtime::RuntimeFailure()), "runtime error"},
      {std::make_exception_ptr(runtime::InvalidArgument()), "invalid argument"},
      {std::make_exception_ptr(runtime::IllegalState()), "invalid state"},
      {std::make_exception_ptr(IllegalState()), "invalid state"},
      {std::make_exception_ptr(runtime::IndexOutOfRange()), "index out of range"},
      {std::make_exception_ptr(runtime::NoSuchElement()), "no such element"},
      {std::make_exception_ptr(runtime::TypeMismatch()), "type mismatch"},
      {std::make_exception_ptr(runtime::NullReference()), "missing value"},
      {std::make_exception_ptr(runtime::UriSyntaxError()), "invalid URI"},
      {std::make_exception_ptr(OutOfMemory()), "out of memory"},
      {std::make_exception_ptr(runtime::InferenceException()), "InferenceException"},
      {std::make_exception_ptr(std::bad_alloc()), "out of memory"},
      {std::make_exception_ptr(std::length_error("vector")), "out of memory: vector"},
      {std::make_exception_ptr(std::out_of_range("7")), "index out of range: 7"},
      {std::make_exception_ptr(std::invalid_argument("stoi")), "invalid argument: stoi"},
      {std::make_exception_ptr(std::runtime_error("x")), "internal error: x"},
  };
  for (const auto& [failure, text] : kinds) EXPECT_EQ(describe(failure), text);
}

TEST(Describe, FailsWithoutAFailure) {
  // A null pointer and a thrown value that is no exception object, here an int, give no text:
  // describe() itself throws.
  EXPECT_THROW(describe(nullptr), runtime::NullReference);
  EXPECT_THROW(describe(std::make_exception_ptr(42)), runtime::InvalidArgument);
}

}  // namespace
}  // namespace zareva::nativelib
