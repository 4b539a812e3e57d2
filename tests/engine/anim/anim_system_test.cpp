// Controllers advance in phase 9 of the frame, active ones only.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/anim/anim_system.h"
#include "tests/support/recorder.h"
#include "tests/support/test_world.h"

namespace {

using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

// Checks how the installed animation system drives a controller within whole frames. A looping
// one-second clip calls the recorder at 0.5 s, and the journal then shows whether that call came
// after the frame's tick.
struct AnimFrames : testing::Test {
  Journal journal;  // outlives the world: the recorder notes its destruction
  testing_support::TestWorld w;
  engine::Entity& e = w.scene().create("door");
  engine::AnimController& anim = e.add<engine::AnimController>();
  Recorder& rec = e.add<Recorder>();

  void SetUp() override {
    engine::AnimSystem::install(w.engine);
    anim.edit_states() = {{"shut", 1.0f, true}};
    anim.edit_events().push_back({"shut", 0.5f, engine::Binding(rec, &Recorder::delayed)});
    rec.journal = &journal;
    w.scene().flush_loads();
    // Drops what the recorder noted while loading, so the tests see only entries from their own
    // frames.
    journal.clear();
  }
};

TEST_F(AnimFrames, EventsRunAfterTheFrameTicks) {
  // Thirty frames make 0.5 s, so the event falls due in the last one, and its call must directly
  // follow that frame's tick.
  w.step(30);
  EXPECT_FLOAT_EQ(anim.state_time(), 0.5f);
  EXPECT_EQ(journal.back(), "c:call");
  EXPECT_EQ(journal[journal.size() - 2], "c:tick");
}

TEST_F(AnimFrames, InactiveControllersHoldStill) {
  w.step(6);
  e.set_active(false);
  w.step(60);
  EXPECT_FLOAT_EQ(anim.state_time(), 0.1f);
  // The clip goes on from where it stood: six more frames add 0.1 to the held 0.1. A restart would
  // give 0.1 again.
  e.set_active(true);
  w.step(6);
  EXPECT_FLOAT_EQ(anim.state_time(), 0.2f);
}

}  // namespace
