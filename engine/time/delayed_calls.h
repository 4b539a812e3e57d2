#pragma once
// Delayed calls of the scene: each runs once, when its game time comes, at a pass of delayed
// calls (phase 7 of the frame). A call scheduled during a pass waits for the next pass, so
// nothing runs inside the call that scheduled it.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/time.h"

namespace engine {

class DelayedCalls {
 public:
  explicit DelayedCalls(const Time& time) : time_(time) {}

  // Schedules `fn` on behalf of `owner`; it is dropped if the owner is destroyed first, and runs
  // even while the owner's entity is inactive.
  void schedule(Component& owner, std::function<void()> fn, float delay);
  // Runs every call that is due, earliest first, in the order of scheduling on ties.
  void run_due();
  // Calls not run yet, those of destroyed owners included until their time comes.
  std::size_t pending() const { return queue_.size(); }
  // Drops every call (scene discarded).
  void clear() { queue_ = {}; }

 private:
  struct Call {
    double due;
    std::uint64_t seq;
    Ref<Component> owner;
    std::function<void()> fn;
  };
  struct Later {
    bool operator()(const Call& a, const Call& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };

  const Time& time_;
  std::priority_queue<Call, std::vector<Call>, Later> queue_;
  std::uint64_t next_seq_ = 0;
};

}  // namespace engine
