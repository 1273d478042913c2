// A host whose attached main thread calls pthread_exit, as the last thread or while another runs
// on, or returns from main. The C library runs the main thread's pthread key destructors (from
// pthread_exit alone) first and its thread_local destructors only afterwards, inside exit, and
// only when it was the last thread. Both kinds of handler may still use the handle: the key
// destructor in rounds 1 and 2, the thread_local's destructor up to its detach.
//
//   main_thread_exit before|after last|outlived|returns   -> exit status 0, faults on stderr
//
// before/after: the host's key is made before or after the process's first isolate, so that its
// destructor runs before or after the library's own in each round.
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zareva/zareva.h"

// LeakSanitizer's, where it runs.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

constexpr const char* kSchema =
    "id: https://example.org/exit\nname: exit\nimports: [zareva:types]\ndefault_range: string\nclasses:\n  Person:\n    attributes:\n      name: {}\n";
constexpr const char* kJson = R"({"outputFormat": "json"})";

zareva_isolate* isolate = nullptr;
zareva_thread* mainThread = nullptr;
std::int64_t handle = 0;
std::string expected;
pthread_key_t hostKey;
std::atomic<int> keyRounds{0};
std::atomic<bool> guardRan{false};
std::atomic<int> faults{0};

void fault(const char* where, const char* what) {
  std::fprintf(stderr, "%s: %s\n", where, what);
  ++faults;
}

// What a handler does with the main thread's handle; it is used only while still current, so
// that a fault shows as a message rather than as a read of freed memory.
bool use(const char* where) {
  if (zareva_thread_current(isolate) != mainThread) {
    fault(where, "the main thread's handle is no longer current");
    return false;
  }
  char* error = nullptr;
  char* json = zareva_zareva(mainThread, handle, kJson, &error);
  if (json == nullptr || expected != json) fault(where, "the document differs");
  char* info = zareva_build_info(mainThread, nullptr);
  if (info == nullptr) fault(where, "no build information");
  zareva_free(mainThread, json);
  zareva_free(mainThread, info);
  zareva_free(mainThread, error);
  return true;
}

sem_t keyRoundsDone;

void keyDestructor(void* value) {
  const int round = ++keyRounds;
  use(round == 1 ? "key destructor, round 1" : "key destructor, round 2");
  if (round < 2) pthread_setspecific(hostKey, value);
  if (round == 2) sem_post(&keyRoundsDone);
}

// Made before the isolate, so destroyed after anything the library makes for the thread.
struct Guard {
  bool armed = false;
  ~Guard() {
    if (!armed) return;
    guardRan = true;
    if (!use("thread_local destructor")) return;
    if (zareva_thread_detach(mainThread) != ZAREVA_OK) fault("thread_local destructor", "the detach failed");
    if (zareva_thread_current(isolate) != nullptr) fault("thread_local destructor", "still current after the detach");
  }
};
thread_local Guard guard;

int verdict(bool keysExpected, bool guardExpected) {
  if (keysExpected && keyRounds != 2) fault("key destructor", "did not run in rounds 1 and 2");
  if (guardExpected && !guardRan) fault("thread_local destructor", "did not run");
  return faults == 0 ? 0 : 1;
}

// Inside exit, after the thread_local destructors of the exiting thread.
bool exitedByPthreadExit = true;
void exitVerdict() {
  if (verdict(exitedByPthreadExit, true) != 0) _exit(1);
}

// Not a join of the main thread, which ThreadSanitizer does not allow.
void* outliver(void*) {
  while (sem_wait(&keyRoundsDone) != 0) {
  }
  std::exit(verdict(true, false));
}

int usage() {
  std::fprintf(stderr, "usage: main_thread_exit before|after last|outlived|returns\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const bool keyBefore = std::strcmp(argv[1], "before") == 0;
  const std::string shape = argv[2];
  if ((!keyBefore && std::strcmp(argv[1], "after") != 0) ||
      (shape != "last" && shape != "outlived" && shape != "returns")) {
    return usage();
  }
  // Made here, before anything of the library's. A main thread that ends while another runs on
  // never runs its thread_local destructors, and the C library keeps its node for the guard's.
  if (__lsan_disable != nullptr) __lsan_disable();
  guard.armed = false;
  if (__lsan_enable != nullptr) __lsan_enable();
  if (keyBefore && pthread_key_create(&hostKey, keyDestructor) != 0) return 3;
  if (zareva_isolate_create(&isolate, &mainThread) != ZAREVA_OK) return 3;
  if (!keyBefore && pthread_key_create(&hostKey, keyDestructor) != 0) return 3;

  char* report = nullptr;
  handle = zareva_load_string(mainThread, nullptr, kSchema, nullptr, nullptr, 0, nullptr, &report, nullptr);
  zareva_free(mainThread, report);
  char* json = zareva_zareva(mainThread, handle, kJson, nullptr);
  if (json == nullptr) return 3;
  expected = json;
  zareva_free(mainThread, json);

  guard.armed = true;
  pthread_setspecific(hostKey, &hostKey);
  if (shape == "outlived") {
    sem_init(&keyRoundsDone, 0, 0);
    pthread_t t;
    if (pthread_create(&t, nullptr, outliver, nullptr) != 0) return 3;
  } else {
    exitedByPthreadExit = shape == "last";  // exit alone runs no key destructors
    std::atexit(exitVerdict);
  }
  if (shape == "returns") return 0;
  pthread_exit(nullptr);
}
