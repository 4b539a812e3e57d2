// Timed routines: the first step runs at once, waits resume in later frames, and deactivation
// or destruction abandons them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_world.h"

namespace {

using testing::ElementsAre;
using testing_support::TestWorld;

// Each step is logged as a label and the frame it ran in, so one comparison checks both the order
// and the timing.
class Runner : public engine::ComponentOf<Runner> {
 public:
  std::vector<std::string> steps;
  engine::RoutineId id = 0;
  bool start_one_frame_wait_in_tick = false;

  engine::Routine timed(float seconds) {
    steps.push_back("first@" + std::to_string(time().frame));
    co_await engine::wait_seconds(seconds);
    steps.push_back("second@" + std::to_string(time().frame));
  }
  engine::Routine frames() {
    steps.push_back("a@" + std::to_string(time().frame));
    co_await engine::next_frame();
    steps.push_back("b@" + std::to_string(time().frame));
    co_await engine::next_frame();
    steps.push_back("c@" + std::to_string(time().frame));
  }
  // Starts the routine from inside a tick and not between two frames, where a one-frame wait could
  // wrongly end in the frame that began it.
  void update() override {
    if (start_one_frame_wait_in_tick) {
      start_one_frame_wait_in_tick = false;
      id = start_routine(frames());
    }
  }
};

struct Routines : testing::Test {
  TestWorld w;
  // Initialised by make(), which steps w, so w has to be declared first. The step leaves each test
  // at frame 1.
  Runner& runner = make();
  Runner& make() {
    auto& r = w.scene().create("runner").add<Runner>();
    w.scene().flush_loads();
    w.step();  // frame 1: started
    return r;
  }
};

// There is no step between the start and the check: the body runs up to its first co_await before
// start_routine returns, and stays running because the wait is not over.
TEST_F(Routines, FirstStepRunsInsideTheStartingCall) {
  runner.id = runner.start_routine(runner.timed(1));
  EXPECT_THAT(runner.steps, ElementsAre("first@1"));
  EXPECT_TRUE(runner.routine_running(runner.id));
}

TEST_F(Routines, WaitOfSecondsResumesWhenGameTimeHasPassed) {
  runner.id = runner.start_routine(runner.timed(0.09f));
  w.step(4, 0.025f);  // due at 0.1067: frame 4 is at 0.0917, frame 5 at 0.1167
  EXPECT_THAT(runner.steps, ElementsAre("first@1", "second@5"));
  EXPECT_FALSE(runner.routine_running(runner.id));
}

// The wait still gives up the current frame: the second step comes in frame 2, not inside the
// starting call in frame 1.
TEST_F(Routines, AWaitThatIsNotANumberIsNoWait) {
  runner.id = runner.start_routine(runner.timed(std::numeric_limits<float>::quiet_NaN()));
  w.step();
  EXPECT_THAT(runner.steps, ElementsAre("first@1", "second@2"));
}

// The flag is seen in the update of frame 2, so "a" is logged there, and each wait then moves on
// by exactly one frame.
TEST_F(Routines, OneFrameWaitBegunInATickResumesNextFrame) {
  runner.start_one_frame_wait_in_tick = true;
  w.step(3);
  EXPECT_THAT(runner.steps, ElementsAre("a@2", "b@3", "c@4"));
}

// Abandoning happens in set_active(false) itself, with no step between, so reactivating finds
// nothing to resume. The 0.2 seconds run well past the 0.05 wait and show that it was not merely
// paused.
TEST_F(Routines, DeactivationAbandonsEvenIfReactivated) {
  runner.id = runner.start_routine(runner.timed(0.05f));
  runner.entity().set_active(false);
  runner.entity().set_active(true);
  EXPECT_FALSE(runner.routine_running(runner.id));
  w.run_for(0.2f);
  EXPECT_THAT(runner.steps, ElementsAre("first@1"));
}

// The runner's own active flag is never touched here. Being under an inactive parent is enough to
// end the routine, even though no frame passes before it moves back.
TEST_F(Routines, MovingUnderAnInactiveParentAbandonsEvenIfMovedBack) {
  engine::Entity& hidden = w.scene().create("hidden");
  hidden.set_active(false);
  runner.id = runner.start_routine(runner.timed(0.05f));
  runner.entity().set_parent(&hidden);
  runner.entity().set_parent(nullptr);
  EXPECT_FALSE(runner.routine_running(runner.id));
  w.run_for(0.2f);
  EXPECT_THAT(runner.steps, ElementsAre("first@1"));
}

TEST_F(Routines, DestructionAbandons) {
  runner.id = runner.start_routine(runner.timed(0.05f));
  // Copied because runner may be gone after the step; the scene is then asked about the id
  // directly.
  engine::RoutineId id = runner.id;
  w.scene().destroy(runner.entity());
  w.step();
  EXPECT_FALSE(w.scene().routines().running(id));
}

// A routine that deactivates its own entity mid-step must not be destroyed under itself.
class SelfStopper : public engine::ComponentOf<SelfStopper> {
 public:
  int after = 0;
  engine::Routine run() {
    co_await engine::next_frame();
    // This abandons the routine while its own body is still running. The lines up to the next
    // co_await still use the coroutine's state, so it may be freed only once the step has ended.
    entity().set_active(false);
    ++after;
    co_await engine::next_frame();
    ++after;
  }
};

TEST(RoutineSafety, DeactivatingItsOwnEntityEndsItAfterTheCurrentStep) {
  TestWorld w;
  auto& s = w.scene().create("s").add<SelfStopper>();
  w.scene().flush_loads();
  w.step();
  auto id = s.start_routine(s.run());
  // Three frames would be enough for both increments. A count of 1 shows that the step in progress
  // was finished and the second wait never resumed.
  w.step(3);
  EXPECT_EQ(s.after, 1);
  EXPECT_FALSE(s.routine_running(id));
}

}  // namespace
