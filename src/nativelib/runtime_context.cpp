#include "nativelib/runtime_context.h"

#include <cstdio>
#include <cstdlib>
#include <new>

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
// The calling thread's record in `isolate`, made when there is none. Null when out of memory.
zareva_thread* attachCurrent(zareva_isolate& isolate) noexcept {
  try {
    const std::thread::id self = std::this_thread::get_id();
    std::lock_guard lock(isolate.threadsMutex);
    auto& slot = isolate.threads[self];
    if (!slot) slot.reset(new zareva_thread{&isolate, self});
    return slot.get();
  } catch (...) {
    return nullptr;
  }
}
}  // namespace

}  // namespace zareva::nativelib

using zareva::nativelib::attachCurrent;

extern "C" {

ZAREVA_API int zareva_isolate_create(zareva_isolate** isolate, zareva_thread** thread) {
  if (isolate != nullptr) *isolate = nullptr;
  if (thread != nullptr) *thread = nullptr;
  if (isolate == nullptr || thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  auto* created = new (std::nothrow) zareva_isolate();
  if (created == nullptr) return ZAREVA_ERROR_MEMORY;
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
  zareva_isolate& isolate = *thread->isolate;
  std::unique_ptr<zareva_thread> record;
  {
    std::lock_guard lock(isolate.threadsMutex);
    const auto it = isolate.threads.find(thread->owner);
    if (it == isolate.threads.end() || it->second.get() != thread) return ZAREVA_ERROR_ARGUMENT;
    record = std::move(it->second);
    isolate.threads.erase(it);
  }
  return ZAREVA_OK;
}

ZAREVA_API zareva_thread* zareva_thread_current(zareva_isolate* isolate) {
  if (isolate == nullptr) return nullptr;
  std::lock_guard lock(isolate->threadsMutex);
  const auto it = isolate->threads.find(std::this_thread::get_id());
  return it == isolate->threads.end() ? nullptr : it->second.get();
}

ZAREVA_API int zareva_isolate_tear_down(zareva_thread* thread) {
  if (thread == nullptr) return ZAREVA_ERROR_ARGUMENT;
  delete thread->isolate;
  return ZAREVA_OK;
}

}  // extern "C"
