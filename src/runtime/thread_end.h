#pragma once
// What the library keeps for a host thread ends when the thread ends, after the host's own
// thread-exit handlers, which may still call in: C++ thread_local destructors (the C library runs
// them all before any pthread key destructor) and pthread key destructors (the library's key
// sets itself again until the next to last of the PTHREAD_DESTRUCTOR_ITERATIONS rounds, so
// that the host's run first unless they too set their keys again). A thread_local of the
// library's own with a destructor would end before a host's handler made earlier than it, and
// take what the handler uses with it. What a thread first asks for from a key destructor ends at
// the library key's next call instead, since the round it came in is unknown. The main thread's
// handlers may come after either kind of end, so what it asks for stays until the process ends.
//
//   T* cache = perThread<T>();   // null once the thread has ended, or when none could be made
//   if (cache == nullptr) { T own; ... }
namespace zareva::runtime {

// Calls `end(object)` on the calling thread when it ends, before the ends registered earlier; on
// the main thread, never. False when that cannot be arranged (no memory or no pthread key, or the
// thread's ends have run already); the caller then keeps nothing for the thread.
bool atThreadEnd(void (*end)(void*), void* object) noexcept;

// The calling thread's T, made on first use and destroyed at the thread's end. Null when the
// thread has ended or no T could be made.
template <class T>
T* perThread() noexcept {
  // A plain pointer: nothing is destroyed with the thread_locals.
  thread_local T* object = nullptr;
  if (object != nullptr) return object;
  T* made = nullptr;
  try {
    made = new T();
  } catch (...) {
    return nullptr;
  }
  const auto end = [](void* p) {
    delete static_cast<T*>(p);
    object = nullptr;
  };
  if (!atThreadEnd(end, made)) {
    delete made;
    return nullptr;
  }
  object = made;
  return object;
}

}  // namespace zareva::runtime
