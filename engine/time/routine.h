#pragma once
// Timed routines as C++20 coroutines. A routine is a member function returning Routine that
// co_awaits wait_seconds(t) (game time) or next_frame(). Start it with
// Component::start_routine(); its first step runs inside that call.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class RoutineScheduler;
using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id = 0;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  // Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Suspends the routine for `seconds` of game time (at least until the next pass of routines); a
// negative or NaN time waits for that pass only.
inline WaitSeconds wait_seconds(float seconds) {
  return {seconds};
}
// Suspends the routine until the next frame, whatever phase of this frame it is in.
inline NextFrame next_frame() {
  return {};
}

}  // namespace engine
