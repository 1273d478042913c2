/*
 * Turns a captured exception into text by rethrowing it and letting the first matching handler
 * choose the wording. Handler order matters: std::exception must stay below the standard types
 * derived from it, or their specific names would never be used.
 */
#include "nativelib/error_text.h"

#include <new>
#include <stdexcept>
#include <typeinfo>

#include "nativelib/bad_request.h"
#include "nativelib/failures.h"

namespace zareva::nativelib {

namespace {
std::string named(const char* name, const char* message) { return std::string(name) + ": " + message; }
}  // namespace

std::string describe(const std::exception_ptr& failure) {
  // std::rethrow_exception requires a non-null pointer, so null is refused beforehand.
  if (!failure) throw runtime::NullReference();
  try {
    std::rethrow_exception(failure);
  } catch (const BadRequest& refused) {
    // A subclass of BadRequest would be a failure of its own kind; none exists.
    return *refused.message();
  } catch (const runtime::Failure& own) {
    const auto& message = own.message();
    if (!message) return own.typeName();
    if (own.isPlain()) return *message;
    return std::string(own.typeName()) + ": " + *message;
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::out_of_range& e) {
    return named("index out of range", e.what());
  } catch (const std::invalid_argument& e) {
    return named("invalid argument", e.what());
  } catch (const std::length_error& e) {
    return named("out of memory", e.what());
  } catch (const std::exception& e) {
    return named("internal error", e.what());
  } catch (...) {
    // Thrown from within a handler, this leaves describe; report catches it and stores
    // kUnrecoverableText instead.
    throw runtime::InvalidArgument(std::string("not a failure"));
  }
}

}  // namespace zareva::nativelib
