#pragma once
// The error text a caller receives for the failure that ended its request.
//
//   catch (...) { text = describe(std::current_exception()); }
#include <exception>
#include <string>

namespace zareva::nativelib {

// A BadRequest: its message unchanged. Any other failure: its short type name when it has no
// message, the message alone for the plain runtime failure, else the name, ": " and the message.
// Standard-library exceptions get the names of the matching library failures. Throws
// NullReference for a null pointer and InvalidArgument for a thrown object that is not an
// exception.
std::string describe(const std::exception_ptr& failure);

// Used when forming an error text fails in any way.
inline constexpr const char* kUnrecoverableText = "unrecoverable error in the ZareVA native library";

}  // namespace zareva::nativelib
