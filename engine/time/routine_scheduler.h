#pragma once
// Runs the scene's timed routines: resumes those whose wait is over, abandons those whose owner
// is gone or inactive.
#include <functional>
#include <map>

#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Takes `routine`, owned by `owner`, and runs its first step now.
  RoutineId start(Component& owner, Routine routine);
  // True until routine `id` finishes or is abandoned; false for an unknown id.
  bool running(RoutineId id) const { return entries_.count(id) != 0; }
  // Abandons one routine; unknown ids are ignored.
  void stop(RoutineId id);
  // Resumes every routine whose wait is over (phase 8 of the frame).
  void run_due();
  // Abandons every routine whose owner is destroyed or not active in the hierarchy.
  void abandon_inactive();
  // Abandons everything (scene discarded).
  void clear();

  // Called by the awaiters.
  void wait_time(RoutineId id, float seconds);
  void wait_frame(RoutineId id);

 private:
  struct Entry {
    Ref<Component> owner;
    Routine::Handle handle;
    bool by_frame = false;
    double due_time = 0;
    long long due_frame = 0;
    std::uint64_t wait_pass = 0;  // the pass during which the wait began
  };
  void resume(RoutineId id);
  void kill(std::map<RoutineId, Entry>::iterator it);

  const Time& time_;
  std::map<RoutineId, Entry> entries_;
  RoutineId next_id_ = 1;
  RoutineId running_ = 0;  // the routine being resumed, which must not be destroyed under itself
  bool running_abandoned_ = false;
  std::uint64_t pass_ = 1;
};

}  // namespace engine
