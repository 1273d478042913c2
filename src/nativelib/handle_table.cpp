/*
 * Maps issued numbers to shared views under a reader-writer lock: lookups share it, while adding
 * and removing hold it alone.
 */
#include "nativelib/handle_table.h"

#include <mutex>
#include <utility>

namespace zareva::nativelib {

std::int64_t SchemaHandleTable::add(ViewPtr view) {
  // fetch_add returns the old value, so the first handle is 0 + 1 = 1. The atomic step keeps
  // numbers unique although the lock is taken only afterwards.
  const std::int64_t handle = counter_.fetch_add(1, std::memory_order_relaxed) + 1;
  std::unique_lock lock(mutex_);
  views_.emplace(handle, std::move(view));
  return handle;
}

SchemaHandleTable::ViewPtr SchemaHandleTable::find(std::int64_t handle) const {
  std::shared_lock lock(mutex_);
  const auto it = views_.find(handle);
  return it == views_.end() ? nullptr : it->second;
}

void SchemaHandleTable::remove(std::int64_t handle) noexcept {
  ViewPtr dropped;
  {
    std::unique_lock lock(mutex_);
    const auto it = views_.find(handle);
    if (it == views_.end()) return;
    dropped = std::move(it->second);
    views_.erase(it);
  }
  // The last reference may go here, outside the lock.
}

std::size_t SchemaHandleTable::size() const {
  std::shared_lock lock(mutex_);
  return views_.size();
}

}  // namespace zareva::nativelib
