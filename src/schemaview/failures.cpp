/*
 * Sorts a caught exception by rethrowing it and letting the first matching catch clause decide.
 * The importers call rethrowIfFatal before asking for a message, so a fatal failure never becomes
 * a problem text.
 */
#include "schemaview/failures.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "runtime/failure.h"

namespace zareva::schemaview {

namespace {

std::string demangled(const std::type_info* type) {
  if (type == nullptr) return "unknown exception";
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free; if demangling fails, the raw
  // type name is returned.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

}  // namespace

void rethrowIfFatal() {
  try {
    // Needs an exception in flight: a bare throw outside a handler calls std::terminate.
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const abi::__forced_unwind&) {
    throw;
  } catch (...) {
  }
}

std::optional<std::string> failureMessage(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const runtime::Failure& f) {
    return f.message();
  } catch (const std::exception& e) {
    const char* what = e.what();
    return what ? std::optional<std::string>(what) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

std::string failureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const runtime::Failure& f) {
    return f.message() ? *f.message() : std::string(f.typeName());
  } catch (const std::exception& e) {
    if (const char* what = e.what()) return what;
    return demangled(&typeid(e));
  } catch (...) {
    // Reaches types outside std::exception too: a thrown int gives "int".
    return demangled(abi::__cxa_current_exception_type());
  }
}

}  // namespace zareva::schemaview
