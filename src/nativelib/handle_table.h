#pragma once
// The open schemas of one isolate: handle -> view, and the counter that issues handles. Handles
// count from 1, one per registration, and are never issued again, also after a close; 0 and
// negative numbers never name a schema. Safe for any number of threads; no lock is held while a
// view is built, linted or destroyed.
//
//   std::int64_t h = table.add(view);
//   if (auto v = table.find(h)) ...    // keeps the view alive past a concurrent close
//   table.remove(h);
#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <unordered_map>

namespace zareva::schemaview {
class SchemaView;
}

namespace zareva::nativelib {

class SchemaHandleTable {
 public:
  using ViewPtr = std::shared_ptr<const schemaview::SchemaView>;

  // Issues the next handle and registers `view` under it. Should the insertion fail the number
  // stays used.
  std::int64_t add(ViewPtr view);
  // The view registered under `handle`, or null.
  ViewPtr find(std::int64_t handle) const;
  // Forgets `handle`; nothing happens when it is not registered.
  void remove(std::int64_t handle) noexcept;
  std::size_t size() const;

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::int64_t, ViewPtr> views_;
  std::atomic<std::int64_t> counter_{0};
};

}  // namespace zareva::nativelib
