#include "runtime/thread_end.h"

#include <pthread.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace zareva::runtime {
namespace {

struct Ends {
  std::vector<std::pair<void (*)(void*), void*>> calls;
  // Whether the list was there when the thread's thread_local destructors ran, so that its key
  // destructor rounds count from the first. A list made later, by a key destructor, cannot know
  // its round (it may be the last): it ends at the library's next key destructor call, later in
  // the same round or early in the next.
  bool countsRounds = false;
  int rounds = 0;
};

// Also what keeps a live thread's ends reachable for leak checkers, which do not read key values.
thread_local Ends* ends = nullptr;
thread_local bool ended = false;

// Made with the thread's list. The C library runs its destructor among the thread's thread_local
// destructors only when it was made before they ended (or by one of them); made by a key
// destructor, it is never run, and the C library keeps its 32-byte node for it.
struct ThreadLocalsEnd {
  ~ThreadLocalsEnd() {
    if (ends != nullptr) ends->countsRounds = true;
  }
};

void watchThreadLocalsEnd() noexcept {
  thread_local ThreadLocalsEnd watcher;
  (void)watcher;
}

void runEnds(void* value);

// The main thread runs its key destructors first (from pthread_exit) and its thread_local
// destructors after them, inside exit, or never: no point of its end comes after every handler
// that may use its handle. So its list never runs, and stays reachable from here for leak
// checkers, which do not read an ended thread's TLS (hence `used`: a store never read would go).
// A forked child's first thread passes for the main thread when its list is made there, which
// costs no more than keeping that list.
[[gnu::used]] Ends* mainThreadEnds = nullptr;

bool onMainThread() noexcept { return gettid() == getpid(); }

// The round of key destructors that a counting list ends in: every host destructor of the first
// round runs before it, whatever the order of the keys. The last round is left to runtimes that
// must end a thread after all else (the sanitizers end theirs there, and nothing of ours may run
// after).
constexpr int kEndRound = PTHREAD_DESTRUCTOR_ITERATIONS - 1;
static_assert(kEndRound >= 2);

const pthread_key_t* endKey() noexcept {
  static pthread_key_t key;
  static const bool made = pthread_key_create(&key, runEnds) == 0;
  return made ? &key : nullptr;
}

void runEnds(void* value) {
  auto* list = static_cast<Ends*>(value);
  if (list->countsRounds && ++list->rounds < kEndRound && pthread_setspecific(*endKey(), list) == 0) return;
  ended = true;
  ends = nullptr;
  while (!list->calls.empty()) {
    const auto [end, object] = list->calls.back();
    list->calls.pop_back();
    end(object);
  }
  delete list;
}

}  // namespace

bool atThreadEnd(void (*end)(void*), void* object) noexcept {
  if (ended) return false;
  const pthread_key_t* key = endKey();
  if (key == nullptr) return false;
  try {
    if (ends == nullptr && onMainThread()) {
      ends = mainThreadEnds = new Ends();
    } else if (ends == nullptr) {
      auto made = std::make_unique<Ends>();
      if (pthread_setspecific(*key, made.get()) != 0) return false;
      ends = made.release();
      watchThreadLocalsEnd();
    }
    ends->calls.emplace_back(end, object);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace zareva::runtime
