// The order of one frame, and when components start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/recorder.h"
#include "tests/support/test_world.h"

namespace {

using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::RecordingSystem;
using testing_support::TestWorld;

// Steps the engine by chosen frame times and compares the journal that components and a per-scene
// system write with the expected order of phases. Components note their load, start, tick, delayed
// call, routine and destruction, while the system notes fixed steps, UI, animation and removals.
// Entities set up by hand are loaded with flush_loads before the step, and the journal is cleared
// wherever only later frames count. The copying helpers create entities in the middle of a frame,
// to show when such late arrivals start.
class RoutineRecorder : public engine::ComponentOf<RoutineRecorder, Recorder> {
 public:
  void on_start() override {
    Recorder::on_start();
    // Runs at once up to its first co_await, so "routine-1" is noted during start, ahead of the
    // fixed step.
    start_routine(run());
    // Even with no delay the call waits until after this frame's tick, and comes before the
    // routine resumes.
    invoke(&RoutineRecorder::delayed, 0);
  }
  engine::Routine run() {
    note("routine-1");
    co_await engine::wait_seconds(0);
    note("routine-2");
  }
};

struct FrameOrder : testing::Test {
  Journal journal;  // outlives the world, whose teardown still reports to it
  TestWorld w;
  void SetUp() override {
    w.engine.add_system_factory(
        [this](engine::Scene&) { return std::make_unique<RecordingSystem>(journal); });
  }
};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
  auto& e = w.scene().create("e");
  auto& r = e.add<RoutineRecorder>();
  r.journal = &journal;
  w.scene().flush_loads();
  // Requested before the frame, yet the entity still goes through every phase; its removal comes
  // last.
  w.scene().destroy(e);
  w.engine.step(0.02f);
  EXPECT_THAT(journal, ElementsAre("c:load", "c:start", "c:routine-1", "fixed", "ui", "c:tick",
                                   "c:call", "c:routine-2", "animate", "removed:e", "c:destroy"));
}

TEST_F(FrameOrder, FixedStepsComeFromAccumulatedTime) {
  int fixed = 0;
  for (int i = 0; i < 6; ++i) {
    // Cleared each time round, so the sum counts every fixed step once.
    journal.clear();
    w.engine.step(0.01f);
    fixed += static_cast<int>(std::count(journal.begin(), journal.end(), "fixed"));
  }
  // Six frames of 0.01 s make 0.06 s, which holds three fixed steps of 0.02 s; the 0.1 s frame
  // below holds five.
  EXPECT_EQ(fixed, 3);
  journal.clear();
  w.engine.step(0.1f);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "fixed"), 5);
}

TEST_F(FrameOrder, FrameTimeIsClampedAndGameTimeIsTheirSum) {
  w.engine.step(0.5f);
  EXPECT_FLOAT_EQ(w.engine.time().dt, 1.0f / 3.0f);
  w.engine.step(0.25f);
  // The first frame adds its clamped third of a second, not the 0.5 s asked for. The third is
  // taken as a float and then widened, since that is the value summed.
  EXPECT_DOUBLE_EQ(w.engine.time().now, double(1.0f / 3.0f) + 0.25);
  EXPECT_EQ(w.engine.time().frame, 2);
}

TEST_F(FrameOrder, AFrameTimeBelowZeroOrNotANumberCountsAsZero) {
  w.engine.step(0.25f);
  w.engine.step(-1);
  w.engine.step(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(w.engine.time().dt, 0.0f);
  // Neither bad frame moves the clock, though both are counted as frames.
  EXPECT_DOUBLE_EQ(w.engine.time().now, 0.25);
  EXPECT_EQ(w.engine.time().frame, 3);
}

// Copies the recorder's template during a frame tick, or during a fixed step through a system.
class Copier : public engine::ComponentOf<Copier> {
 public:
  engine::Ref<engine::Entity> templ;
  bool copy_in_tick = false;
  void update() override {
    if (copy_in_tick) {
      instantiate(*templ, {});
      // Cleared after one copy, so later ticks make no more.
      copy_in_tick = false;
    }
  }
};

TEST_F(FrameOrder, CopyMadeInATickStartsNextFrameBeforePhysics) {
  auto& templ = w.engine.templates().get_or_build("rec", [&](engine::Entity& t) {
    auto& r = t.add<Recorder>();
    r.journal = &journal;
    r.label = "copy";
  });
  auto& c = w.scene().create("copier").add<Copier>();
  c.templ = templ;
  c.copy_in_tick = true;
  w.scene().flush_loads();
  w.engine.step(0.001f);  // no fixed step this frame
  EXPECT_THAT(journal, ElementsAre("ui", "copy:load", "animate"));
  journal.clear();
  w.engine.step(0.02f);
  // Time adds up to 0.021 s, enough for one fixed step, and the copy has started before it runs.
  EXPECT_THAT(journal, ElementsAre("copy:start", "fixed", "ui", "copy:tick", "animate"));
}

class CopyingSystem : public engine::System {
 public:
  CopyingSystem(engine::Scene& s, engine::Entity& t) : scene(s), templ(t) {}
  void fixed_step(float) override {
    // A frame may hold several fixed steps; the flag keeps it to one copy.
    if (!done) scene.instantiate(templ, {});
    done = true;
  }
  engine::Scene& scene;
  engine::Entity& templ;
  bool done = false;
};

TEST_F(FrameOrder, CopyMadeDuringPhysicsStartsBeforeUiEvents) {
  auto& templ = w.engine.templates().get_or_build("rec2", [&](engine::Entity& t) {
    auto& r = t.add<Recorder>();
    r.journal = &journal;
    r.label = "copy";
  });
  w.engine.add_system_factory(
      [&](engine::Scene& s) { return std::make_unique<CopyingSystem>(s, templ); });
  w.engine.step(0.02f);
  // Unlike a copy made in a tick, this one starts and ticks in the same frame.
  EXPECT_THAT(journal,
              ElementsAre("fixed", "copy:load", "copy:start", "ui", "copy:tick", "animate"));
}

TEST_F(FrameOrder, InactiveEntitiesNeitherStartNorTick) {
  auto& parent = w.scene().create("parent");
  auto& child = parent.create_child("child");
  child.add<Recorder>().journal = &journal;
  w.scene().flush_loads();
  parent.set_active(false);
  // Drops the load entry, which was noted while the parent was still active.
  journal.clear();
  w.step(3, 0.001f);
  EXPECT_THAT(journal, ElementsAre("ui", "animate", "ui", "animate", "ui", "animate"));
  EXPECT_FALSE(child.active_in_hierarchy());
  EXPECT_TRUE(child.active_self());
  parent.set_active(true);
  journal.clear();
  w.step(1, 0.001f);
  // The start held back while inactive comes in the first active frame, ahead of that frame's
  // tick.
  EXPECT_THAT(journal, ElementsAre("c:start", "ui", "c:tick", "animate"));
}

}  // namespace
