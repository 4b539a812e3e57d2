// Delayed calls: when they run, and what survives them.
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// A negative delay_in_tick means there is nothing to schedule. A test sets it to zero or more, and
// the next update schedules one call and puts it back to -1, so later frames add no more.
class Caller : public engine::ComponentOf<Caller> {
 public:
  int calls = 0;
  std::vector<double> call_times;
  float delay_in_tick = -1;
  bool reschedule_from_call = false;
  void update() override {
    if (delay_in_tick >= 0) {
      invoke(&Caller::call, delay_in_tick);
      // Never inside the call that schedules it, even with delay 0.
      EXPECT_EQ(calls, 0);
      delay_in_tick = -1;
    }
  }
  void call() {
    ++calls;
    call_times.push_back(time().now);
    if (reschedule_from_call) {
      // Cleared before scheduling again, so the chain ends with the second call.
      reschedule_from_call = false;
      invoke(&Caller::call, 0);
    }
  }
};

struct DelayedCalls : testing::Test {
  TestWorld w;
  // Initialised by make(), which uses w, so w has to be declared first.
  Caller& caller = make();
  Caller& make() {
    auto& c = w.scene().create("caller").add<Caller>();
    w.scene().flush_loads();
    return c;
  }
};

TEST_F(DelayedCalls, DelayZeroRunsAtTheNextPassOfTheSameFrame) {
  caller.delay_in_tick = 0;
  w.step();
  EXPECT_EQ(caller.calls, 1);
}

// A call that schedules itself with delay 0 must not run again in the same pass, or a chain of
// such calls would never let the frame end.
TEST_F(DelayedCalls, ACallScheduledByACallWaitsForTheNextFrame) {
  caller.reschedule_from_call = true;
  caller.delay_in_tick = 0;
  w.step();
  EXPECT_EQ(caller.calls, 1);
  w.step();
  EXPECT_EQ(caller.calls, 2);
}

TEST_F(DelayedCalls, RunsWhenItsGameTimeHasCome) {
  caller.delay_in_tick = 0.1f;
  w.step(1, 0.05f);  // scheduled at 0.05, due at 0.15
  w.step(1, 0.05f);
  EXPECT_EQ(caller.calls, 0);
  w.step(1, 0.05f);
  EXPECT_EQ(caller.calls, 1);
  // Five more frames show that a call runs once and does not repeat.
  w.step(5, 0.05f);
  EXPECT_EQ(caller.calls, 1);
}

// Scheduling the same method again neither replaces nor merges the earlier calls: the 0.2 call
// runs within the first 0.3 seconds, both 0.5 calls within 0.6.
TEST_F(DelayedCalls, EachSchedulingIsIndependent) {
  w.step();
  caller.invoke(&Caller::call, 0.5f);
  caller.invoke(&Caller::call, 0.5f);
  caller.invoke(&Caller::call, 0.2f);
  w.run_for(0.3f);
  EXPECT_EQ(caller.calls, 1);
  w.run_for(0.3f);
  EXPECT_EQ(caller.calls, 3);
}

TEST_F(DelayedCalls, KeepRunningWhileTheEntityIsInactive) {
  caller.invoke(&Caller::call, 0.1f);
  caller.entity().set_active(false);
  w.run_for(0.2f);
  EXPECT_EQ(caller.calls, 1);
}

TEST_F(DelayedCalls, AreDroppedWithTheComponent) {
  caller.invoke(&Caller::call, 0.1f);
  w.scene().destroy(caller.entity());
  w.step();
  w.run_for(0.2f);
  // The component may be gone by now, so the check asks the scene's queue and does not read
  // caller.
  EXPECT_EQ(w.scene().delayed_calls().pending(), 0u);
}

// NaN compares false with any number, so as a due time it would upset an ordered queue. Here it
// runs in the next step, and the 0.1, 0.2 and 0.3 calls then come due one per run, though they
// were scheduled out of order.
TEST_F(DelayedCalls, ADelayThatIsNotANumberCountsAsZeroAndLeavesTheOthersInOrder) {
  w.step();
  caller.invoke(&Caller::call, 0.2f);
  caller.invoke(&Caller::call, std::numeric_limits<float>::quiet_NaN());
  caller.invoke(&Caller::call, 0.1f);
  caller.invoke(&Caller::call, 0.3f);
  w.step();
  EXPECT_EQ(caller.calls, 1);
  w.run_for(0.12f);
  EXPECT_EQ(caller.calls, 2);
  w.run_for(0.1f);
  EXPECT_EQ(caller.calls, 3);
  w.run_for(0.1f);
  EXPECT_EQ(caller.calls, 4);
}

}  // namespace
