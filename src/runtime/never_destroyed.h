#pragma once
// A static that is made once and kept for the life of the process. A host may exit while its
// threads are inside calls; a static whose destructor ran at exit would be torn down under them.
// The holder's own destructor is trivial, so nothing is registered to run at exit, and the object
// lives in the holder's storage, where leak checkers find what it owns as reachable.
//
//   static const NeverDestroyed<RE2> re(pattern);   // thread-safe first use, as any static
//   return RE2::FullMatch(text, *re);
#include <new>
#include <utility>

namespace zareva::runtime {

template <class T>
class NeverDestroyed {
 public:
  template <class... Args>
  explicit NeverDestroyed(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;

  T& operator*() { return *get(); }
  const T& operator*() const { return *get(); }
  T* operator->() { return get(); }
  const T* operator->() const { return get(); }

 private:
  T* get() { return std::launder(reinterpret_cast<T*>(storage_)); }
  const T* get() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace zareva::runtime
