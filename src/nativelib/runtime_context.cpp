#include "nativelib/runtime_context.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/thread_end.h"

namespace zareva::nativelib {

void requireThread(const zareva_thread* thread, const char* function) {
  if (thread != nullptr) return;
  std::fprintf(stderr, "libzareva: fatal error: %s was given a NULL thread handle; the thread context cannot be entered\n",
               function);
  std::fflush(stderr);
  std::exit(2);
}

NativeApi& enter(zareva_thread* thread, const char* function) {
  requireThread(thread, function);
  return thread->isolate->api;
}

namespace {

std::atomic<std::uint64_t> nextSerial{1};

// The calling thread's number, given when it first attaches; 0 for a thread that never did.
thread_local std::uint64_t serial = 0;

// Ends the calling thread's records when the thread ends, in every isolate still alive: after
// the host's own exit handlers, which may still use their handles.
class ExitHook {
 public:
  ExitHook() = default;
  ExitHook(const ExitHook&) = delete;
  ExitHook& operator=(const ExitHook&) = delete;
  ~ExitHook() {
    for (const auto& watched : isolates_) {
      if (const auto records = watched.lock()) {
        std::lock_guard lock(records->mutex);
        records->byThread.erase(serial);
      }
    }
  }

  void watch(const std::shared_ptr<ThreadRecords>& records) {
    // Torn-down isolates drop out here, so a long-lived thread keeps one entry per live one.
    std::erase_if(isolates_, [](const auto& watched) { return watched.expired(); });
    for (const auto& watched : isolates_) {
      if (!watched.owner_before(records) && !records.owner_before(watched)) return;
    }
    isolates_.push_back(records);
  }

 private:
  std::vector<std::weak_ptr<ThreadRecords>> isolates_;
};

// The calling thread's record in `isolate`, made when there is none. Null when out of memory, or
// when the thread has ended (called from a host's exit handler that runs after the library's).
zareva_thread* attachCurrent(zareva_isolate& isolate) noexcept {
  try {
    ExitHook* const exitHook = runtime::perThread<ExitHook>();
    if (exitHook == nullptr) return nullptr;
    if (serial == 0) serial = nextSerial.fetch_add(1, std::memory_order_relaxed);
    // Watched before the record exists, so that no record is left without its hook.
    exitHook->watch(isolate.threads);
    std::lock_guard lock(isolate.threads->mutex);
    auto& slot = isolate.threads->byThread[serial];
    if (!slot) slot.reset(new zareva_thread{&isolate, serial});
    return slot.get();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

}  // namespace zareva::nativelib

using zareva::nativelib::attachCurrent;
using zareva::nativelib::serial;
using zareva::nativelib::ThreadRecords;

extern "C" {

ZAREVA_API int zareva_isolate_create(zareva_isolate** isolate, zareva_thread** thread) {
  if (isolate != nullptr) *isolate = nullptr;
  if (thread != nullptr) *thread = nullptr;
  if (isolate == nullptr || thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  zareva_isolate* created = nullptr;
  try {
    created = new zareva_isolate();
  } catch (...) {
    return ZAREVA_ERROR_MEMORY;
  }
  zareva_thread* first = attachCurrent(*created);
  if (first == nullptr) {
    delete created;
    return ZAREVA_ERROR_MEMORY;
  }
  *isolate = created;
  *thread = first;
  return ZAREVA_OK;
}

ZAREVA_API int zareva_thread_attach(zareva_isolate* isolate, zareva_thread** thread) {
  if (thread != nullptr) *thread = nullptr;
  if (isolate == nullptr || thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  zareva_thread* attached = attachCurrent(*isolate);
  if (attached == nullptr) return ZAREVA_ERROR_MEMORY;
  *thread = attached;
  return ZAREVA_OK;
}

ZAREVA_API int zareva_thread_detach(zareva_thread* thread) {
  if (thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  ThreadRecords& records = *thread->isolate->threads;
  std::unique_ptr<zareva_thread> record;
  {
    std::lock_guard lock(records.mutex);
    const auto it = records.byThread.find(thread->owner);
    if (it == records.byThread.end() || it->second.get() != thread) return ZAREVA_ERROR_ARGUMENT;
    record = std::move(it->second);
    records.byThread.erase(it);
  }
  return ZAREVA_OK;
}

ZAREVA_API zareva_thread* zareva_thread_current(zareva_isolate* isolate) {
  if (isolate == nullptr || serial == 0) return nullptr;
  ThreadRecords& records = *isolate->threads;
  std::lock_guard lock(records.mutex);
  const auto it = records.byThread.find(serial);
  return it == records.byThread.end() ? nullptr : it->second.get();
}

ZAREVA_API int zareva_isolate_tear_down(zareva_thread* thread) {
  if (thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  delete thread->isolate;
  return ZAREVA_OK;
}

}  // extern "C"
