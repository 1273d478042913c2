#pragma once
// A compute-once cell for derived members of immutable values. Readers that arrive while the
// value is being computed wait for it; a computation that throws leaves the cell empty, so the
// next reader tries again (std::call_once can hang on throwing initialisers on some targets).
//
//   Lazy<std::string> text_;
//   const std::string& text() const { return text_.get([&] { return render(); }); }
#include <atomic>
#include <optional>
#include <utility>

namespace zareva::runtime {

template <class T>
class Lazy {
 public:
  Lazy() = default;
  // A copy of a value starts with an empty cell: derived members are recomputed for it.
  Lazy(const Lazy&) {}
  Lazy& operator=(const Lazy&) { return *this; }

  template <class F>
  const T& get(F&& compute) const {
    for (;;) {
      int s = state_.load(std::memory_order_acquire);
      if (s == kReady) return *value_;
      if (s == kEmpty && state_.compare_exchange_strong(s, kBusy, std::memory_order_acq_rel)) {
        try {
          value_.emplace(std::forward<F>(compute)());
        } catch (...) {
          state_.store(kEmpty, std::memory_order_release);
          state_.notify_all();
          throw;
        }
        state_.store(kReady, std::memory_order_release);
        state_.notify_all();
        return *value_;
      }
      if (s == kBusy) state_.wait(kBusy, std::memory_order_acquire);
    }
  }

  bool ready() const { return state_.load(std::memory_order_acquire) == kReady; }

 private:
  static constexpr int kEmpty = 0, kBusy = 1, kReady = 2;
  mutable std::atomic<int> state_{kEmpty};
  mutable std::optional<T> value_;
};

}  // namespace zareva::runtime
