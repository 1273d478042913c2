#include "runtime/lazy.h"

#include <array>
#include <functional>

namespace zareva::runtime::lazy_detail {

WaitSlot& waitSlotFor(const void* cell) {
  static std::array<WaitSlot, 64> slots;
  return slots[std::hash<const void*>{}(cell) % slots.size()];
}

}  // namespace zareva::runtime::lazy_detail
