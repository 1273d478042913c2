// A host detaches its threads the way language runtimes do, from thread-exit handlers: a pthread
// key destructor, or the destructor of a thread_local made before the attach. The handler may
// still use its handle (call an export, then detach) whatever the library keeps per thread.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "nativelib/runtime_context.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

constexpr const char* kSchema =
    "id: https://example.org/exit\nname: exit\nimports: [zareva:types]\ndefault_range: string\nclasses:\n  Person:\n    attributes:\n      name: {}\n";

// What the handlers work with; set by the test before its threads start.
struct Shared {
  zareva_isolate* isolate = nullptr;
  std::int64_t handle = 0;
  std::string yaml, json;
  std::atomic<int> handled{0};
  std::mutex mutex;
  std::vector<std::string> faults;

  void fault(std::string what) {
    std::lock_guard lock(mutex);
    faults.push_back(std::move(what));
  }
};
Shared* shared = nullptr;

// Calls exports that use the library's per-thread writers and readers, then detaches.
void useThenDetach(zareva_thread* thread) {
  char* error = nullptr;
  char* yaml = zareva_zareva(thread, shared->handle, nullptr, &error);
  char* json = zareva_zareva(thread, shared->handle, R"({"outputFormat": "json"})", &error);
  if (yaml == nullptr || yaml != shared->yaml) shared->fault("the YAML document differs");
  if (json == nullptr || json != shared->json) shared->fault("the JSON document differs");
  zareva_free(thread, yaml);
  zareva_free(thread, json);
  zareva_free(thread, error);
  if (zareva_thread_current(shared->isolate) != thread) shared->fault("the thread is not current");
  if (zareva_thread_detach(thread) != ZAREVA_OK) shared->fault("the detach failed");
  if (zareva_thread_current(shared->isolate) != nullptr) shared->fault("the thread is current after its detach");
  ++shared->handled;
}

void keyDestructor(void* thread) { useThenDetach(static_cast<zareva_thread*>(thread)); }

struct Guard {
  zareva_thread* thread = nullptr;
  ~Guard() {
    if (thread != nullptr) useThenDetach(thread);
  }
};
thread_local Guard guard;

std::size_t records(zareva_isolate* isolate) {
  std::lock_guard lock(isolate->threads->mutex);
  return isolate->threads->byThread.size();
}

std::string document(zareva_thread* thread, const char* options) {
  char* text = zareva_zareva(thread, shared->handle, options, nullptr);
  std::string out = text != nullptr ? text : "";
  zareva_free(thread, text);
  return out;
}

TEST(Concurrency, ExitHandlersUseTheirHandleThenDetach) {
  Shared state;
  shared = &state;
  zareva_thread* main = nullptr;
  ASSERT_EQ(zareva_isolate_create(&state.isolate, &main), ZAREVA_OK);
  char* report = nullptr;
  state.handle = zareva_load_string(main, nullptr, kSchema, nullptr, nullptr, 0, nullptr, &report, nullptr);
  zareva_free(main, report);
  ASSERT_NE(state.handle, 0);
  state.yaml = document(main, nullptr);
  state.json = document(main, R"({"outputFormat": "json"})");
  // Made after the isolate, as a host's runtime makes it: its destructor runs in the same round
  // as the library's own key destructors, after them.
  pthread_key_t key;
  ASSERT_EQ(pthread_key_create(&key, keyDestructor), 0);

  // Half of them with the key destructor, a quarter with the guard, a quarter exiting attached.
  constexpr int kThreads = 400;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // Made before the attach and before the library's per-thread writers, so destroyed after them.
      if (i % 4 == 1) guard.thread = nullptr;
      zareva_thread* thread = nullptr;
      if (zareva_thread_attach(state.isolate, &thread) != ZAREVA_OK) {
        state.fault("the attach failed");
        return;
      }
      if (document(thread, nullptr) != state.yaml) state.fault("the YAML document differs");
      if (i % 2 == 0) pthread_setspecific(key, thread);
      if (i % 4 == 1) guard.thread = thread;
    });
  }
  for (auto& t : threads) t.join();
  pthread_key_delete(key);

  EXPECT_TRUE(state.faults.empty()) << state.faults.size() << " faults, the first: " << state.faults.front();
  EXPECT_EQ(state.handled, kThreads / 4 * 3);
  EXPECT_EQ(records(state.isolate), 1u) << "only the main thread's record is left";
  zareva_close(main, state.handle);
  EXPECT_EQ(zareva_isolate_tear_down(main), ZAREVA_OK);
  shared = nullptr;
}

}  // namespace ZAREVA_TEST_UNIT
