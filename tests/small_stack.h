#pragma once
// Work run on a thread with a small stack, as a host's worker threads may have: deep documents
// must load and walk within it.
//
//   EXPECT_TRUE(test::runOnStack(1 << 20, [&] { depth = walkDeepest(); }));
#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>

namespace zareva::test {

// Runs `body` on a new thread whose stack holds `bytes` and waits for it; what `body` throws is
// thrown again here. False when no such thread can be started.
inline bool runOnStack(std::size_t bytes, const std::function<void()>& body) {
  struct Job {
    const std::function<void()>* body;
    std::exception_ptr thrown;
  } job{&body, nullptr};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_t thread;
  const bool started =
      pthread_attr_setstacksize(&attr, bytes) == 0 &&
      pthread_create(
          &thread, &attr,
          [](void* arg) -> void* {
            auto* j = static_cast<Job*>(arg);
            try {
              (*j->body)();
            } catch (...) {
              j->thrown = std::current_exception();
            }
            return nullptr;
          },
          &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return false;
  pthread_join(thread, nullptr);
  if (job.thrown) std::rethrow_exception(job.thrown);
  return true;
}

}  // namespace zareva::test
