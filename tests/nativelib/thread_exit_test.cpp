// A host detaches its threads the way language runtimes do, from thread-exit handlers: a pthread
// key destructor, or the destructor of a thread_local made before the attach. The handler may
// still use its handle (call an export, then detach) whatever the library keeps per thread. A
// thread may also make its first call from a key destructor, in any round but the last.
#include <gtest/gtest.h>
#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "nativelib/runtime_context.h"
#include "sanitizers.h"
#include "zareva/zareva.h"

// The C library never frees its node for a thread_local destructor registered after the
// thread's thread_local destructors ran, as the library's is when a key destructor makes the
// thread's first call.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:__cxa_thread_atexit_impl\n";
}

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

// Calls exports that use the library's per-thread writers and readers.
void use(zareva_thread* thread) {
  char* error = nullptr;
  char* yaml = zareva_zareva(thread, shared->handle, nullptr, &error);
  char* json = zareva_zareva(thread, shared->handle, R"({"outputFormat": "json"})", &error);
  if (yaml == nullptr || yaml != shared->yaml) shared->fault("the YAML document differs");
  if (json == nullptr || json != shared->json) shared->fault("the JSON document differs");
  zareva_free(thread, yaml);
  zareva_free(thread, json);
  zareva_free(thread, error);
  if (zareva_thread_current(shared->isolate) != thread) shared->fault("the thread is not current");
}

void useThenDetach(zareva_thread* thread) {
  use(thread);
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

// Makes the isolate, loads the schema and writes the documents every thread must get; the main
// thread's handle, or null.
zareva_thread* open(Shared& state) {
  shared = &state;
  zareva_thread* main = nullptr;
  if (zareva_isolate_create(&state.isolate, &main) != ZAREVA_OK) return nullptr;
  char* report = nullptr;
  state.handle = zareva_load_string(main, nullptr, kSchema, nullptr, nullptr, 0, nullptr, &report, nullptr);
  zareva_free(main, report);
  state.yaml = document(main, nullptr);
  state.json = document(main, R"({"outputFormat": "json"})");
  return main;
}

TEST(Concurrency, ExitHandlersUseTheirHandleThenDetach) {
  Shared state;
  zareva_thread* const main = open(state);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(state.handle, 0);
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

// A thread whose first call comes from a host key destructor, in round 1, 2 or 3 of the C
// library's rounds, through a key made before or after the library's own (which the first
// isolate makes). Round 0 stands for a first call in the thread's body, with the handle used
// again by the key destructor in round 2, the last one that may use it whatever the key order.
struct Cell {
  int firstCall;
  bool keyBefore;
  bool detach;
};

std::string describe(const Cell& c) {
  return (c.firstCall == 0 ? std::string("first call in the body")
                           : "first call in round " + std::to_string(c.firstCall)) +
         (c.keyBefore ? ", key made before the library's" : ", key made after the library's") +
         (c.detach ? ", detaching" : ", exiting attached");
}

int useRound(const Cell& c) { return c.firstCall == 0 ? 2 : c.firstCall; }

// The round whose end of round finds an attached thread without its record: when the library's
// key runs after the host's key in the first call's round, that round, else the next; a thread
// that called in from its body keeps it for its handlers until round 3.
int endRound(const Cell& c) {
  if (c.firstCall == 0) return 3;
  return c.keyBefore ? c.firstCall : c.firstCall + 1;
}

// One thread's: what its key destructors did and saw.
struct Plan {
  Cell cell;
  pthread_key_t key;
  int hostCalls = 0;
  int watcherCalls = 0;
  int endedInRound = 0;
};

pthread_key_t watcherKey;

// Sets its key again until the round of the cell, then attaches, uses the handle and detaches or
// exits attached.
void hostDestructor(void* value) {
  auto* plan = static_cast<Plan*>(value);
  if (++plan->hostCalls < useRound(plan->cell)) {
    pthread_setspecific(plan->key, plan);
    return;
  }
  zareva_thread* thread = nullptr;
  if (zareva_thread_attach(shared->isolate, &thread) != ZAREVA_OK) {
    shared->fault("the attach failed");
    return;
  }
  if (plan->cell.detach) return useThenDetach(thread);
  use(thread);
  ++shared->handled;
}

// Made last, so it runs last in each round: notes the first round that ends with the thread no
// longer current once the host's destructor has used its handle.
void watcherDestructor(void* value) {
  auto* plan = static_cast<Plan*>(value);
  const int round = ++plan->watcherCalls;
  const bool used = plan->hostCalls >= useRound(plan->cell);
  if (used && zareva_thread_current(shared->isolate) == nullptr) {
    plan->endedInRound = round;
    return;
  }
  if (round < PTHREAD_DESTRUCTOR_ITERATIONS) pthread_setspecific(watcherKey, plan);
}

pthread_key_t makeKey(void (*destructor)(void*)) {
  pthread_key_t key;
  if (pthread_key_create(&key, destructor) != 0) std::abort();
  return key;
}

// Made at start-up, before any test makes an isolate, so before the library's own key.
const pthread_key_t keyBeforeTheLibrarys = makeKey(hostDestructor);

std::int64_t heapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<std::int64_t>(m.uordblks + m.hblkhd);
}

TEST(Concurrency, FirstCallFromAKeyDestructor) {
  Shared state;
  zareva_thread* const main = open(state);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(state.handle, 0);
  // After the isolate, so after the library's own key; the watcher's last of all.
  static const pthread_key_t keyAfterTheLibrarys = makeKey(hostDestructor);
  static const pthread_key_t watcher = makeKey(watcherDestructor);
  watcherKey = watcher;

  std::vector<Cell> cells;
  for (const int firstCall : {0, 1, 2, 3}) {
    for (const bool keyBefore : {true, false}) {
      // Its end comes in the last round, where ThreadSanitizer has ended the thread already.
      const int end = endRound({firstCall, keyBefore, false});
      if (end == PTHREAD_DESTRUCTOR_ITERATIONS && zareva::test::underThreadSanitizer()) continue;
      for (const bool detach : {true, false}) cells.push_back({firstCall, keyBefore, detach});
    }
  }
  // One after the other, so that each thread takes the heap arena the last one left.
  constexpr int kThreads = 64;
  const auto runThreads = [&](const Cell& cell) {
    const pthread_key_t key = cell.keyBefore ? keyBeforeTheLibrarys : keyAfterTheLibrarys;
    std::vector<Plan> plans(kThreads, Plan{cell, key});
    for (auto& plan : plans) {
      std::thread([&plan] {
        zareva_thread* thread = nullptr;
        if (plan.cell.firstCall == 0 && zareva_thread_attach(shared->isolate, &thread) != ZAREVA_OK) {
          return shared->fault("the attach failed");
        }
        if (thread != nullptr && document(thread, nullptr) != shared->yaml) {
          shared->fault("the YAML document differs");
        }
        pthread_setspecific(plan.key, &plan);
        pthread_setspecific(watcherKey, &plan);
      }).join();
    }
    return plans;
  };
  const auto expectNoFaults = [&] {
    EXPECT_TRUE(state.faults.empty()) << state.faults.size() << " faults, the first: "
                                      << state.faults.front();
    state.faults.clear();
    state.handled = 0;
  };
  runThreads(cells.front());  // what a process makes once: the threads' heap arena, among others
  expectNoFaults();

  for (const Cell& cell : cells) {
    SCOPED_TRACE(describe(cell));
    const std::int64_t heapBefore = heapInUse();
    const std::vector<Plan> plans = runThreads(cell);
    const std::int64_t grown = heapInUse() - heapBefore;

    EXPECT_EQ(state.handled, kThreads);
    expectNoFaults();
    if (!cell.detach) {
      const auto wrong = std::find_if(plans.begin(), plans.end(),
                                      [&](const Plan& p) { return p.endedInRound != endRound(cell); });
      EXPECT_TRUE(wrong == plans.end())
          << "a thread's record ended in round " << wrong->endedInRound << " (0: never), not in round "
          << endRound(cell);
    }
    // The C library keeps a few dozen bytes for some of these threads; the library keeps nothing.
    EXPECT_LT(grown / kThreads, 1024) << "the heap grew by " << grown << " bytes";
  }
  EXPECT_EQ(records(state.isolate), 1u) << "only the main thread's record is left";
  zareva_close(main, state.handle);
  EXPECT_EQ(zareva_isolate_tear_down(main), ZAREVA_OK);
  shared = nullptr;
}

}  // namespace ZAREVA_TEST_UNIT
