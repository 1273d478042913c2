/*
 * Picks one of 64 shared wait slots by cell address; unrelated cells can share one, so waiters
 * must recheck their own state.
 */
#include "runtime/lazy.h"

#include <array>
#include <functional>

#include "runtime/never_destroyed.h"

namespace zareva::runtime::lazy_detail {

WaitSlot& waitSlotFor(const void* cell) {
  static NeverDestroyed<std::array<WaitSlot, 64>> slots;
  return (*slots)[std::hash<const void*>{}(cell) % slots->size()];
}

}  // namespace zareva::runtime::lazy_detail
