#pragma once
// A compute-once cell for derived members of immutable values. Readers that arrive while the
// value is being computed wait for it; a computation that throws leaves the cell empty, so the
// next reader tries again (std::call_once can hang on throwing initialisers on some targets).
//
//   Lazy<std::string> text_;
//   const std::string& text() const { return text_.get([&] { return render(); }); }
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace zareva::runtime {

namespace lazy_detail {
// Waiting goes through a small shared pool of mutexes and condition variables, keyed by the
// cell's address, so that a cell costs one atomic; libstdc++'s atomic wait can miss wake-ups.
struct WaitSlot {
  std::mutex mutex;
  std::condition_variable cv;
};
WaitSlot& waitSlotFor(const void* cell);
}  // namespace lazy_detail

template <class T>
class Lazy {
 public:
  Lazy() = default;
  // A copy of a value starts with an empty cell: derived members are recomputed for it.
  Lazy(const Lazy&) {}
  Lazy& operator=(const Lazy&) { return *this; }

  template <class F>
  const T& get(F&& compute) const {
    if (state_.load(std::memory_order_acquire) == kReady) return *value_;
    auto& slot = lazy_detail::waitSlotFor(this);
    {
      std::unique_lock lock(slot.mutex);
      slot.cv.wait(lock, [&] { return state_.load(std::memory_order_relaxed) != kBusy; });
      if (state_.load(std::memory_order_relaxed) == kReady) return *value_;
      state_.store(kBusy, std::memory_order_relaxed);
    }
    try {
      value_.emplace(std::forward<F>(compute)());
    } catch (...) {
      publish(slot, kEmpty);
      throw;
    }
    publish(slot, kReady);
    return *value_;
  }

  bool ready() const { return state_.load(std::memory_order_acquire) == kReady; }
  // The value; only once ready() has returned true.
  const T& value() const { return *value_; }

 private:
  static constexpr std::uint8_t kEmpty = 0, kBusy = 1, kReady = 2;

  void publish(lazy_detail::WaitSlot& slot, std::uint8_t state) const {
    {
      std::lock_guard lock(slot.mutex);
      state_.store(state, std::memory_order_release);
    }
    slot.cv.notify_all();
  }

  mutable std::atomic<std::uint8_t> state_{kEmpty};
  mutable std::optional<T> value_;
};

// Compute-once members that few readers ask for, kept out of the value until one does: the
// value holds one pointer, and the first reader makes the T (default-constructed) that holds
// them. Two first readers may both make one; one of them is kept.
//
//   struct Rare { Lazy<std::string> text; };
//   LazyBox<Rare> rare_;
//   const std::string& text() const { return rare_.get().text.get([&] { return render(); }); }
template <class T>
class LazyBox {
 public:
  LazyBox() = default;
  // A copy starts empty, as a copied Lazy does.
  LazyBox(const LazyBox&) {}
  LazyBox& operator=(const LazyBox&) { return *this; }
  ~LazyBox() { delete box_.load(std::memory_order_acquire); }

  T& get() const {
    T* box = box_.load(std::memory_order_acquire);
    if (box != nullptr) return *box;
    auto fresh = std::make_unique<T>();
    if (box_.compare_exchange_strong(box, fresh.get(), std::memory_order_acq_rel, std::memory_order_acquire))
      return *fresh.release();
    return *box;
  }

 private:
  mutable std::atomic<T*> box_{nullptr};
};

}  // namespace zareva::runtime
