#pragma once
// Step routines: C++20 coroutines that a component starts by name and that
// pause on one of four waits. Write them as member functions returning
// Routine and `co_await eng::waitSeconds(0.5)` inside.
#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
};

class Routine {
public:
  struct promise_type {
    WaitRequest wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return static_cast<bool>(h_); }

private:
  Handle h_;
};

struct Wait {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
  void await_resume() const noexcept {}
};

inline Wait waitNextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline Wait waitEndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }
// Game time: frozen while the time scale is 0.
inline Wait waitSeconds(double s) { return {{WaitKind::GameSeconds, s}}; }
// Real time: runs on whatever the time scale.
inline Wait waitRealSeconds(double s) { return {{WaitKind::RealSeconds, s}}; }

}  // namespace eng
