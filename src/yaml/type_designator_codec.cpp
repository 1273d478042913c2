/*
 * Gives a type's readable name, or its raw type_info name when demangling fails.
 */
#include "yaml/type_designator_codec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zareva::yaml {

std::string typeDisplayName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status != 0 || demangled == nullptr) return type.name();
  std::string name(demangled);
  // __cxa_demangle returns a malloc'ed buffer that the caller owns.
  std::free(demangled);
  return name;
}

}  // namespace zareva::yaml
