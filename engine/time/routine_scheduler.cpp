/*
 * Keeps each suspended coroutine in a map under its id and resumes it when its wait is over.
 * Starting a routine runs it to its first co_await, whose awaiter calls back to record the time or
 * frame waited for; the pass over due routines then picks it up. Since a resumed routine can start
 * or stop others, entries are looked up again by id after each resume.
 */
#include "engine/time/routine_scheduler.h"

#include <vector>

#include "engine/core/entity.h"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->wait_time(h.promise().id, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->wait_frame(h.promise().id);
}

RoutineScheduler::~RoutineScheduler() {
  clear();
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
  RoutineId id = next_id_++;
  Routine::Handle h = routine.release();
  // Set before the first resume, because the awaiters reach the scheduler through the promise.
  h.promise().scheduler = this;
  h.promise().id = id;
  Entry e;
  e.owner = Ref<Component>(owner);
  e.handle = h;
  // Until its first wait, a routine counts as waiting for nothing; resume() fixes that.
  e.wait_pass = pass_;
  entries_.emplace(id, e);
  resume(id);
  return id;
}

void RoutineScheduler::resume(RoutineId id) {
  auto it = entries_.find(id);
  // Saved because resumes nest: when routine 1 starts routine 2, the running id goes 1, 2, 1, and
  // each keeps its own abandoned flag.
  RoutineId outer = running_;
  bool outer_abandoned = running_abandoned_;
  running_ = id;
  running_abandoned_ = false;
  it->second.handle.resume();
  bool abandoned = running_abandoned_;
  running_ = outer;
  running_abandoned_ = outer_abandoned;
  it = entries_.find(id);
  // The running id is already restored, so kill destroys this routine now instead of putting it
  // off again.
  if (it != entries_.end() && (abandoned || it->second.handle.done())) kill(it);
}

void RoutineScheduler::kill(std::map<RoutineId, Entry>::iterator it) {
  if (it->first == running_) {
    // Destroying a coroutine from inside itself is undefined; finish the job after it suspends.
    running_abandoned_ = true;
    return;
  }
  it->second.handle.destroy();
  entries_.erase(it);
}

void RoutineScheduler::stop(RoutineId id) {
  auto it = entries_.find(id);
  if (it != entries_.end()) kill(it);
}

void RoutineScheduler::wait_time(RoutineId id, float seconds) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.by_frame = false;
  it->second.due_time = time_.now + (seconds > 0 ? seconds : 0.0f);  // NaN: no wait, not forever
  it->second.wait_pass = pass_;
}

void RoutineScheduler::wait_frame(RoutineId id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  it->second.by_frame = true;
  // A wait begun in frame 10 is due in frame 11, even if frame 10 still has its pass to come.
  it->second.due_frame = time_.frame + 1;
  it->second.wait_pass = pass_;
}

void RoutineScheduler::run_due() {
  std::uint64_t pass = pass_++;
  // Collected first, so routines started or waiting again in the loop below are not resumed twice
  // in one pass.
  std::vector<RoutineId> due;
  for (auto& [id, e] : entries_) {
    if (e.wait_pass > pass) continue;  // began waiting during this pass
    bool ready = e.by_frame ? time_.frame >= e.due_frame : time_.reached(e.due_time);
    if (ready) due.push_back(id);
  }
  for (RoutineId id : due) {
    auto it = entries_.find(id);
    // A routine resumed earlier in this pass may have stopped this one.
    if (it == entries_.end()) continue;
    Component* owner = it->second.owner.get();
    if (!owner || !owner->entity().active_in_hierarchy()) {
      kill(it);
      continue;
    }
    resume(id);
  }
}

void RoutineScheduler::abandon_inactive() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before kill, which may erase the current entry and invalidate its iterator.
    auto next = std::next(it);
    Component* owner = it->second.owner.get();
    if (!owner || !owner->entity().active_in_hierarchy()) kill(it);
    it = next;
  }
}

void RoutineScheduler::clear() {
  // A coroutine handle does not free its frame by itself.
  for (auto& [id, e] : entries_) e.handle.destroy();
  entries_.clear();
}

}  // namespace engine
