#pragma once
// The runtime context behind `zareva_isolate` and `zareva_thread`. An isolate owns the request
// service (with its handle table) and one record per attached host thread; a thread handle is a
// pointer to such a record. A record ends when its thread detaches or exits, whichever comes
// first, and records are keyed by a number that no later thread receives again (unlike
// std::thread::id, which the C library reuses).
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "nativelib/native_api.h"
#include "zareva/zareva.h"

struct zareva_thread {
  zareva_isolate* isolate;
  std::uint64_t owner;
};

namespace zareva::nativelib {

// The records of the threads attached to one isolate. The isolate and the exit hooks of its
// threads share it, so that a thread exiting after the tear-down finds it gone, not freed.
struct ThreadRecords {
  std::mutex mutex;
  std::unordered_map<std::uint64_t, std::unique_ptr<zareva_thread>> byThread;
};

}  // namespace zareva::nativelib

struct zareva_isolate {
  zareva::nativelib::NativeApi api;
  std::shared_ptr<zareva::nativelib::ThreadRecords> threads =
      std::make_shared<zareva::nativelib::ThreadRecords>();
};

namespace zareva::nativelib {

// A NULL thread handle writes one line to standard error and ends the process with status 2.
// Reads nothing behind the handle, which may belong to an isolate torn down since.
void requireThread(const zareva_thread* thread, const char* function);

// The entry step of every export that works in the isolate: requireThread, then the isolate's
// request service.
NativeApi& enter(zareva_thread* thread, const char* function);

}  // namespace zareva::nativelib
