#pragma once
// Compile-time check that a record's fields stand in the declared order: by order number, then
// by slot name with blanks read as underscores, in character-code order.
#include <cstddef>
#include <string_view>

#include "metamodel/record.h"

namespace zareva::metamodel::testing {

constexpr char underscored(char c) { return c == ' ' ? '_' : c; }

constexpr bool slotNameBefore(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = underscored(a[i]), y = underscored(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() < b.size();
}

template <Record R>
constexpr bool fieldsInDeclaredOrder() {
  for (std::size_t i = 1; i < productArity<R>(); ++i) {
    const FieldMeta& a = R::kFields[i - 1];
    const FieldMeta& b = R::kFields[i];
    if (a.order > b.order) return false;
    if (a.order == b.order && !slotNameBefore(a.slot, b.slot)) return false;
  }
  return true;
}

}  // namespace zareva::metamodel::testing
