#include "engine/time/delayed_calls.h"

namespace engine {

void DelayedCalls::schedule(Component& owner, std::function<void()> fn, float delay) {
  // A negative delay means "as soon as possible", like 0; so does NaN, which would otherwise
  // break the queue's order for every other call.
  if (!(delay > 0)) delay = 0;
  queue_.push({time_.now + delay, next_seq_++, Ref<Component>(owner), std::move(fn)});
}

void DelayedCalls::run_due() {
  // Calls scheduled from here on belong to the next pass. They are all due no earlier than now,
  // so in (due, seq) order every older due call comes out before any of them.
  const std::uint64_t barrier = next_seq_;
  while (!queue_.empty()) {
    const Call& top = queue_.top();
    if (!time_.reached(top.due) || top.seq >= barrier) break;
    Call call = top;
    queue_.pop();
    if (call.owner) call.fn();
  }
}

}  // namespace engine
