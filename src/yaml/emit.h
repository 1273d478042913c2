#pragma once
// Writing a node tree as YAML text through libyaml's emitter.
//
//   std::string text = emit(*node);   // "5\n" for the int scalar 5
#include <string>

#include "yaml/node.h"

namespace zareva::yaml {

// The text composes back to the same kinds, texts, tags and entry order. A string that would not
// read back as the same string in plain style is double-quoted; a null scalar is its text when
// that is "~", "null", "Null" or "NULL", else "!!null" (read back with no text); a scalar
// document is its text and one line feed, without document markers. Printable characters
// beyond ASCII, those beyond the Basic Multilingual Plane included, are written as they are,
// but for U+2028 and U+2029, which are escaped (\L, \P) in double quotes.
std::string emit(const Node& node);

}  // namespace zareva::yaml
