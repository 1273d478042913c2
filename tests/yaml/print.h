#pragma once
// Readable test failure output for positions.
#include <ostream>

#include "yaml/node.h"

namespace zareva::yaml {

inline void PrintTo(const Position& p, std::ostream* os) {
  *os << "{offset " << p.offset << ", line " << p.line << ", column " << p.column << "}";
}

}  // namespace zareva::yaml
