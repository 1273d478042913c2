#pragma once
// What every entry point shares: C texts in and out, out-parameters, error reports.
//
//   clear(error);
//   return callFrame(error, std::int64_t{0}, [&] { auto path = fromC(cPath); ... });
#include <cxxabi.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zareva::nativelib {

using Text = std::optional<std::string>;

// A text seen without copying it; absent stays absent.
inline std::optional<std::string_view> asView(const Text& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// Stores NULL through an out-parameter unless it is NULL itself.
inline void clear(char** out) noexcept {
  if (out != nullptr) *out = nullptr;
}

// NULL is absent; otherwise the bytes before the NUL, each maximal malformed UTF-8 sequence
// becoming one U+FFFD, as files are read. Throws InvalidArgument for a text of 2^31 bytes or
// more.
Text fromC(const char* text);

// The texts of a C array of `count` pointers; a NULL pointer gives an absent element. A count
// below 1 gives none without reading `array`; a NULL array with a count of 1 or more throws
// InvalidArgument "import map has {count} entries but no array".
std::vector<Text> strings(const char* const* array, std::int32_t count);

// A text for the host holds no NUL, which would end it early. Throws RuntimeFailure "the text
// holds a NUL character at byte {offset}, where a C text would end".
void refuseNul(std::string_view text);

// A NUL-terminated UTF-8 copy in a block of exactly its length plus one from malloc. A lone
// encoded surrogate becomes "?", an encoded pair its four-byte form. Throws NullReference for an
// absent text, like `refuseNul` for a text holding a NUL, and OutOfMemory "malloc of unmanaged
// memory".
char* copy(const Text& text);

// Stores a copy of the failure's error text through `error` unless it is NULL, each NUL in it
// written as the six characters \u0000; when the text cannot be formed it is "unrecoverable
// error in the ZareVA native library", and when it cannot be copied nothing is stored. Never
// fails.
void report(char** error, const std::exception_ptr& failure) noexcept;

// Text in well-formed UTF-8, as `copy` writes it.
std::string wellFormedUtf8(std::string_view text);

// The result of `body`; when it fails, the failure's error text goes through `error` (see
// `report`) and the result is `failed`. Only the unwinding of a cancelled host thread passes.
template <class R, class Body>
R callFrame(char** error, R failed, Body&& body) {
  try {
    return std::forward<Body>(body)();
  } catch (const abi::__forced_unwind&) {
    throw;  // a cancelled host thread unwinds through the call
  } catch (...) {
    report(error, std::current_exception());
    return failed;
  }
}

}  // namespace zareva::nativelib
