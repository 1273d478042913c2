#pragma once
// The runtime context behind `zareva_isolate` and `zareva_thread`. An isolate owns the request
// service (with its handle table) and one record per attached host thread; a thread handle is a
// pointer to such a record.
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "nativelib/native_api.h"
#include "zareva/zareva.h"

struct zareva_thread {
  zareva_isolate* isolate;
  std::thread::id owner;
};

struct zareva_isolate {
  zareva::nativelib::NativeApi api;
  std::mutex threadsMutex;
  std::unordered_map<std::thread::id, std::unique_ptr<zareva_thread>> threads;
};

namespace zareva::nativelib {

// A NULL thread handle writes one line to standard error and ends the process with status 2.
// Reads nothing behind the handle, which may belong to an isolate torn down since.
void requireThread(const zareva_thread* thread, const char* function);

// The entry step of every export that works in the isolate: requireThread, then the isolate's
// request service.
NativeApi& enter(zareva_thread* thread, const char* function);

}  // namespace zareva::nativelib
