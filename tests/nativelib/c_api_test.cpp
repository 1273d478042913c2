// The runtime context and the small entry points, through the exported functions.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <gnu/libc-version.h>
#endif

#include "nativelib/runtime_context.h"
#include "zareva/zareva.h"

namespace ZAREVA_TEST_UNIT {

// Ties an isolate and its creating thread's handle to a scope. The destructor tears the isolate
// down through that handle, so a test must neither do so itself nor let a worker outlive the
// object. EXPECT is used because GoogleTest's fatal assertions cannot stand in constructors or
// destructors.
class Isolate {
 public:
  Isolate() { EXPECT_EQ(zareva_isolate_create(&isolate, &thread), ZAREVA_OK); }
  ~Isolate() { EXPECT_EQ(zareva_isolate_tear_down(thread), ZAREVA_OK); }
  // These initializers run before the constructor body, so the out-parameters start at null.
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
};

// A non-null value that must not be dereferenced; it makes visible whether a call overwrites its
// out-parameter.
char* const kGarbage = reinterpret_cast<char*>(0x1);

// Counts the attached threads straight from the isolate's internal map, holding its mutex because
// other threads may attach or detach meanwhile.
std::size_t records(zareva_isolate* isolate) {
  std::lock_guard lock(isolate->threads->mutex);
  return isolate->threads->byThread.size();
}

TEST(RuntimeContext, ThreadsAttachDetachAndFindTheirHandles) {
  Isolate iso;
  EXPECT_EQ(zareva_thread_current(iso.isolate), iso.thread);
  zareva_thread* again = nullptr;
  // A second attach from the same thread succeeds and gives the existing handle instead of a new
  // record.
  EXPECT_EQ(zareva_thread_attach(iso.isolate, &again), ZAREVA_OK);
  EXPECT_EQ(again, iso.thread);

  std::thread worker([&] {
    // The answer depends on the calling thread: the isolate already has a record, but not for this
    // worker.
    EXPECT_EQ(zareva_thread_current(iso.isolate), nullptr);
    zareva_thread* own = nullptr;
    ASSERT_EQ(zareva_thread_attach(iso.isolate, &own), ZAREVA_OK);
    EXPECT_NE(own, iso.thread);
    EXPECT_EQ(zareva_thread_current(iso.isolate), own);
    EXPECT_EQ(zareva_abi_version(own), 2);
    EXPECT_EQ(zareva_thread_detach(own), ZAREVA_OK);
    EXPECT_EQ(zareva_thread_current(iso.isolate), nullptr);
  });
  worker.join();

  // One thread can belong to two isolates at once and has a separate handle in each.
  zareva_isolate* other = nullptr;
  zareva_thread* otherThread = nullptr;
  ASSERT_EQ(zareva_isolate_create(&other, &otherThread), ZAREVA_OK);
  EXPECT_NE(otherThread, iso.thread);
  EXPECT_EQ(zareva_thread_current(other), otherThread);
  EXPECT_EQ(zareva_isolate_tear_down(otherThread), ZAREVA_OK);
}

// The C library gives a new thread the id of one that ended, so a record that outlived its
// thread would be found by a thread that never attached.
TEST(Concurrency, AThreadsRecordEndsWithTheThread) {
  Isolate iso;
  for (int round = 0; round < 4; ++round) {
    // This thread ends without detaching, so its record has to be removed by the thread's exit.
    std::thread([&] {
      zareva_thread* own = nullptr;
      ASSERT_EQ(zareva_thread_attach(iso.isolate, &own), ZAREVA_OK);
    }).join();
    // The one record left is that of the main thread. join has returned, so the worker's
    // thread-local cleanup is finished before the count.
    EXPECT_EQ(records(iso.isolate), 1u);
    std::thread([&] { EXPECT_EQ(zareva_thread_current(iso.isolate), nullptr); }).join();
  }
  EXPECT_EQ(zareva_thread_current(iso.isolate), iso.thread);
}

TEST(Concurrency, AThreadExitsAttachedToIsolatesAliveAndTornDown) {
  Isolate kept;
  zareva_isolate* later = nullptr;
  std::thread([&] {
    // The thread ends with ties to three isolates: gone is already torn down, while kept and later
    // are alive. Its exit has to drop the records in the live two without touching the first.
    zareva_isolate* gone = nullptr;
    zareva_thread* goneThread = nullptr;
    zareva_thread* own = nullptr;
    zareva_thread* laterThread = nullptr;
    ASSERT_EQ(zareva_isolate_create(&gone, &goneThread), ZAREVA_OK);
    ASSERT_EQ(zareva_thread_attach(kept.isolate, &own), ZAREVA_OK);
    ASSERT_EQ(zareva_isolate_create(&later, &laterThread), ZAREVA_OK);
    EXPECT_EQ(zareva_isolate_tear_down(goneThread), ZAREVA_OK);
  }).join();
  EXPECT_EQ(records(kept.isolate), 1u);
  ASSERT_NE(later, nullptr);
  // The creator was the only thread attached to later, so the isolate now lives on with no
  // records.
  EXPECT_EQ(records(later), 0u);
  zareva_thread* self = nullptr;
  // Tearing down takes a thread handle, so the main thread first has to attach itself.
  ASSERT_EQ(zareva_thread_attach(later, &self), ZAREVA_OK);
  EXPECT_EQ(zareva_isolate_tear_down(self), ZAREVA_OK);
}

TEST(RuntimeContext, NullArgumentsAreRefused) {
  auto* const garbageThread = reinterpret_cast<zareva_thread*>(0x1);
  // Starting from a non-null value shows that a refused call also resets the out-parameter to
  // null.
  zareva_thread* thread = garbageThread;
  EXPECT_EQ(zareva_isolate_create(nullptr, &thread), ZAREVA_ERROR_ARGUMENT);
  EXPECT_EQ(thread, nullptr);
  thread = garbageThread;
  EXPECT_EQ(zareva_thread_attach(nullptr, &thread), ZAREVA_ERROR_ARGUMENT);
  EXPECT_EQ(thread, nullptr);
  EXPECT_EQ(zareva_thread_detach(nullptr), ZAREVA_ERROR_ARGUMENT);
  EXPECT_EQ(zareva_thread_current(nullptr), nullptr);
  EXPECT_EQ(zareva_isolate_tear_down(nullptr), ZAREVA_ERROR_ARGUMENT);
}

TEST(CApiDeathTest, NullThreadEndsTheProcessWithStatusTwo) {
  // Forks without re-executing the binary, which user-mode emulation cannot do.
  GTEST_FLAG_SET(death_test_style, "fast");
  // EXPECT_EXIT runs the call in a child process and matches the pattern against its stderr, so
  // the exit does not end the test run.
  EXPECT_EXIT(zareva_abi_version(nullptr), testing::ExitedWithCode(2), "zareva_abi_version.*NULL thread");
  EXPECT_EXIT(zareva_free(nullptr, nullptr), testing::ExitedWithCode(2), "thread context cannot be entered");
  EXPECT_EXIT(zareva_build_info(nullptr, nullptr), testing::ExitedWithCode(2), "");
}

// Mirrors the library's JSON from the build at hand: the runtime line exists only under glibc, and
// __VERSION__ is the version text of the compiler that builds this test.
std::string expectedBuildInfo() {
  std::string json = "{\n  \"abi_version\": 2,\n  \"keplith_version\": \"0.15.0\",\n"
                     "  \"metamodel_version\": \"1.11.0\",\n  \"platform\": \"NATIVE\",\n";
#if defined(__GLIBC__)
  json += "  \"runtime\": \"glibc " + std::string(gnu_get_libc_version()) + "\",\n";
#endif
  return json + "  \"compiler_version\": \"GCC " __VERSION__ "\"\n}";
}

TEST(CApi, BuildInfoIsTheExactJsonAndClearsTheErrorOutParameter) {
  Isolate iso;
  EXPECT_EQ(zareva_abi_version(iso.thread), 2);
  char* error = kGarbage;
  char* info = zareva_build_info(iso.thread, &error);
  EXPECT_EQ(error, nullptr);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(std::string(info), expectedBuildInfo());
  // The error out-parameter is optional, and a second call yields a text of its own that has to be
  // freed separately.
  char* again = zareva_build_info(iso.thread, nullptr);
  EXPECT_STREQ(again, info);
  zareva_free(iso.thread, info);
  zareva_free(iso.thread, again);
  zareva_free(iso.thread, nullptr);
}

TEST(CApi, TextsAreReleasedAfterTheirThreadAndIsolateAreGone) {
  zareva_isolate* isolate = nullptr;
  zareva_thread* thread = nullptr;
  ASSERT_EQ(zareva_isolate_create(&isolate, &thread), ZAREVA_OK);
  char* fromWorker = nullptr;
  zareva_thread* worker = nullptr;
  std::thread([&] {
    ASSERT_EQ(zareva_thread_attach(isolate, &worker), ZAREVA_OK);
    // The text outlives the worker's attachment: the worker detaches right after this and the main
    // thread releases the text later.
    fromWorker = zareva_build_info(worker, nullptr);
    EXPECT_EQ(zareva_thread_detach(worker), ZAREVA_OK);
  }).join();
  char* report = nullptr;
  char* error = nullptr;
  // The unfinished YAML list fills the report here, and the unfinished options in the next call
  // fill the error. Each call passes null for the output it does not use.
  zareva_load_string(thread, nullptr, "id: [", nullptr, nullptr, 0, nullptr, &report, nullptr);
  zareva_load_string(thread, nullptr, "", nullptr, nullptr, 0, "{", nullptr, &error);
  ASSERT_NE(report, nullptr);
  ASSERT_NE(error, nullptr);
  // From here on, thread and worker are stale handles. They are still passed to zareva_free, which
  // therefore must not look into them.
  ASSERT_EQ(zareva_isolate_tear_down(thread), ZAREVA_OK);
  // Under AddressSanitizer, any read of the freed isolate or thread records fails here.
  zareva_free(worker, fromWorker);
  zareva_free(thread, report);
  zareva_free(thread, error);
  zareva_free(thread, nullptr);
}

TEST(CApi, CloseIgnoresEveryHandleItDoesNotHold) {
  Isolate iso;
  // No schema was loaded in this isolate, so zero, a negative number, an unknown handle and a
  // repeated one are all misses.
  for (const int64_t handle : {int64_t{0}, int64_t{-1}, int64_t{7}, int64_t{7}}) zareva_close(iso.thread, handle);
}

TEST(Concurrency, ThreadsAttachCallAndDetachAtOnce) {
  Isolate iso;
  char* first = zareva_build_info(iso.thread, nullptr);
  std::vector<std::thread> workers;
  for (int t = 0; t < 6; ++t) {
    // t is captured by value because the loop goes on changing it while the workers run; first is
    // a pointer to a text they only read.
    workers.emplace_back([&iso, first, t] {
      zareva_thread* own = nullptr;
      ASSERT_EQ(zareva_thread_attach(iso.isolate, &own), ZAREVA_OK);
      for (int i = 0; i < 50; ++i) {
        char* info = zareva_build_info(own, nullptr);
        EXPECT_STREQ(info, first);
        zareva_free(own, info);
        // The numbers differ between workers, since i stays below 50: worker 2 in round 7 closes
        // 207. None was issued, so the calls only compete for the handle lookup.
        zareva_close(own, t * 100 + i);
      }
      EXPECT_EQ(zareva_thread_current(iso.isolate), own);
      EXPECT_EQ(zareva_thread_detach(own), ZAREVA_OK);
    });
  }
  for (auto& w : workers) w.join();
  // Freed only after all workers are joined, as they compare against this text.
  zareva_free(iso.thread, first);
}

}  // namespace
