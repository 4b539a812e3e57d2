// Deadlines that are a whole number of frames away fall on that frame, at the frame rates the
// game runs at, whatever the rounding of the frame time and of the delay.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

class Waiter : public engine::ComponentOf<Waiter> {
 public:
  float delay = 0;
  engine::Ref<engine::Entity> doomed;
  long long call_frame = -1, routine_frame = -1;
  void on_start() override {
    if (doomed) destroy(*doomed, delay);
    invoke(&Waiter::called, delay);
    start_routine(wait());
  }
  void called() { call_frame = time().frame; }
  engine::Routine wait() {
    co_await engine::wait_seconds(delay);
    routine_frame = time().frame;
  }
};

struct Case {
  int fps;
  float delay;
};

TEST(Deadlines, FallOnTheFrameTheyAreDueAtEveryFrameRate) {
  const Case cases[] = {{50, 2.2f}, {100, 2.2f}, {50, 3.0f},  {100, 3.0f}, {60, 2.2f},
                        {30, 0.1f}, {120, 1.5f}, {20, 80.0f}, {50, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.delay << " s");
    TestWorld w;
    const float dt = 1.0f / c.fps;
    // Some game time has already passed, as in a run.
    w.step(137, dt);
    engine::Entity& doomed = w.scene().create("doomed");
    engine::Ref<engine::Entity> gone(doomed);
    engine::Entity& e = w.scene().create("waiter");
    Waiter& waiter = e.add<Waiter>();
    waiter.delay = c.delay;
    waiter.doomed = doomed;
    // It starts, and sets its deadlines, in the next frame.
    const long long due = w.engine.time().frame + 1 + std::lround(c.delay * c.fps);
    long long removed_frame = -1;
    while (w.engine.time().frame < due + 3) {
      w.step(1, dt);
      if (!gone && removed_frame < 0) removed_frame = w.engine.time().frame;
    }
    EXPECT_EQ(waiter.call_frame, due);
    EXPECT_EQ(waiter.routine_frame, due);
    EXPECT_EQ(removed_frame, due);
  }
}

// The slack that lets a deadline meet its frame is far below a frame: a deadline half a frame
// away still waits for the next one.
TEST(Deadlines, ADeadlineBetweenTwoFramesWaitsForTheLaterOne) {
  TestWorld w;
  const float dt = 1.0f / 50;
  w.step(3, dt);
  engine::Entity& e = w.scene().create("waiter");
  e.add<Waiter>().delay = 0.03f;  // a frame and a half
  w.step(1, dt);                  // starts it, at frame 4
  w.step(1, dt);
  EXPECT_EQ(e.get<Waiter>()->call_frame, -1);
  w.step(1, dt);
  EXPECT_EQ(e.get<Waiter>()->call_frame, 6);
  EXPECT_EQ(e.get<Waiter>()->routine_frame, 6);
}

}  // namespace
