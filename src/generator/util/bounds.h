#pragma once
// The text of a minimum or maximum value as the generators write it.
//
//   boundText(ZarevaAny("' 5 '\n"))   // "5"
#include <string>

#include "runtime/any_value.h"

namespace zareva::generator::util {

// A scalar's value without the white space around it (as `trimmed` takes it): 5, " 5 " and
// '5' all give 5. Any other node gives its YAML text, trimmed alike.
std::string boundText(const runtime::ZarevaAny& bound);

}  // namespace zareva::generator::util
