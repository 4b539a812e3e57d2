// The animation state machine: events at clip times, transitions, triggers and playback speed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/anim_controller.h"
#include "tests/support/recorder.h"
#include "tests/support/test_world.h"

namespace {

using engine::AnimController;
using Cond = AnimController::Condition;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Journal;

// Notes each event it gets, with the state and its clip time in hundredths of a second.
class Listener : public engine::ComponentOf<Listener> {
 public:
  Journal* journal = nullptr;
  AnimController* anim = nullptr;
  void step() {
    // Reads the controller's time when the handler runs, which is where the advance ended and not
    // the event's own time: an event at 0.5 passed by a step from 0.3 to 0.6 is noted as
    // "walk@60". Rounding to hundredths hides float error.
    journal->push_back(anim->state() + "@" + std::to_string(std::lround(anim->state_time() * 100)));
  }
  void hit() { journal->push_back("hit"); }
};

// The world, its entity and the components are built in declaration order, each from the one
// before. Tests add their events and transitions first and then call load(), which enters the
// first state.
struct Anim : testing::Test {
  testing_support::TestWorld w;
  Journal journal;
  engine::Entity& e = w.scene().create("zombie");
  AnimController& anim = e.add<AnimController>();
  Listener& listener = e.add<Listener>();

  void SetUp() override {
    listener.journal = &journal;
    listener.anim = &anim;
    // The first entry is the starting state. Only walk loops; attack and die stop at their ends.
    anim.edit_states() = {{"walk", 1.0f, true}, {"attack", 0.5f, false}, {"die", 2.0f, false}};
  }
  void load() { w.scene().flush_loads(); }
  void event(const std::string& state, float time, void (Listener::*m)() = &Listener::step) {
    anim.edit_events().push_back({state, time, engine::Binding(listener, m)});
  }
  // Drives the controller directly, without frames, so each test picks its own step length.
  void advance(int times, float dt) {
    for (int i = 0; i < times; ++i) anim.advance(dt);
  }
};

TEST_F(Anim, LoadEntersTheFirstStateAndItsStartEventFiresOnce) {
  event("walk", 0);
  load();
  EXPECT_EQ(anim.state(), "walk");
  // Entering a state by loading fires nothing yet. The start event comes with the first advance,
  // when the clip already stands at 0.25, hence "walk@25".
  EXPECT_THAT(journal, IsEmpty());
  advance(3, 0.25f);
  EXPECT_THAT(journal, ElementsAre("walk@25"));
}

TEST_F(Anim, EventsFireOncePerPassAcrossLoopWraps) {
  event("walk", 0.5f);
  event("walk", 0, &Listener::hit);
  load();
  // 0.3 s steps: passes of the 1 s loop end at 1.2 and 2.1 s.
  advance(9, 0.3f);
  // Clip times after the steps are 0.3, 0.6, 0.9, 0.2, 0.5, 0.8, 0.1, 0.4 and 0.7. The start event
  // fires on the first step and at both wraps, and the 0.5 event once in each of the three passes.
  EXPECT_THAT(journal, ElementsAre("hit", "walk@60", "hit", "walk@50", "hit", "walk@70"));
}

TEST_F(Anim, EventsOnStepBoundariesFireOnce) {
  event("walk", 0.5f);
  event("walk", 0, &Listener::hit);
  load();
  // Quarters are exact in binary, so the boundaries are truly hit. Eight steps make two passes:
  // the start event fires at the beginning and on both wraps, the last of which ends the run.
  advance(8, 0.25f);  // lands exactly on 0.5 and on each wrap
  EXPECT_THAT(journal, ElementsAre("hit", "walk@50", "hit", "walk@50", "hit"));
}

TEST_F(Anim, OneLongAdvancePassesEveryLoopItCovers) {
  event("walk", 0.5f, &Listener::hit);
  load();
  // 0.3 s at speed 10 is 3 s of clip time, so the event in the middle must fire three times within
  // one call.
  anim.speed = 10;
  anim.advance(0.3f);  // three whole loops
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hit"), 3);
  EXPECT_NEAR(anim.state_time(), 0, 1e-5);
}

TEST_F(Anim, PlaybackSpeedScalesClipTime) {
  struct Case {
    float speed;
    float state_time;
  };
  // A step of 0.2 s gives 0.4 at double speed and 0.1 at half. A negative speed holds the clip at
  // 0 and does not play it backwards.
  for (Case c : {Case{2, 0.4f}, Case{0.5f, 0.1f}, Case{0, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.speed);
    testing_support::TestWorld world;
    auto& a = world.scene().create("e").add<AnimController>();
    a.edit_states() = {{"walk", 1.0f, true}};
    a.speed = c.speed;
    world.scene().flush_loads();
    a.advance(0.2f);
    EXPECT_FLOAT_EQ(a.state_time(), c.state_time);
  }
}

TEST_F(Anim, TriggerIsConsumedOnlyByTheTransitionItCauses) {
  anim.edit_transitions() = {
      {"walk", "attack", {{Cond::Trigger, "attack"}, {Cond::BoolTrue, "near"}}},
      {"attack", "walk", {}, true},
  };
  load();
  anim.set_trigger("attack");
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "walk");  // not near yet: the trigger waits
  EXPECT_TRUE(anim.trigger_set("attack"));
  anim.set_bool("near", true);
  // Both conditions now hold, so the waiting trigger is used up. The new state starts at 0; the
  // 0.1 s of this advance is not carried into it.
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "attack");
  EXPECT_FALSE(anim.trigger_set("attack"));
  EXPECT_EQ(anim.state_time(), 0);
}

TEST_F(Anim, ClipEndTransitionWaitsForTheEndOfTheClip) {
  anim.edit_states()[0].loop = false;
  anim.edit_transitions() = {{"walk", "die", {}, true}};
  event("die", 0);
  load();
  // Three steps reach 0.9 of the one-second clip; the fourth passes its end and lets the
  // transition go.
  advance(3, 0.3f);
  EXPECT_EQ(anim.state(), "walk");
  EXPECT_FLOAT_EQ(anim.normalized_time(), 0.9f);
  anim.advance(0.3f);
  EXPECT_EQ(anim.state(), "die");
  EXPECT_THAT(journal, ElementsAre("die@0"));  // entering fires the start event at once
}

TEST_F(Anim, LoopingClipEndsAtEachWrap) {
  anim.edit_transitions() = {{"walk", "attack", {{Cond::BoolTrue, "near"}}, true}};
  load();
  // Clip time is now 0.2. The wrap that went by does not count later: the next step reaches 0.5
  // and stays in walk, and only the following wrap leads to attack.
  advance(2, 0.6f);  // a wrap while not near
  anim.set_bool("near", true);
  anim.advance(0.3f);
  EXPECT_EQ(anim.state(), "walk");  // near, but mid-loop
  anim.advance(0.6f);
  EXPECT_EQ(anim.state(), "attack");
}

TEST_F(Anim, AtMostOneTransitionPerAdvance) {
  // Neither transition has a condition or waits for the clip's end, so both are ready at once;
  // still, the chain needs one advance for each.
  anim.edit_transitions() = {{"walk", "attack", {}}, {"attack", "die", {}}};
  load();
  anim.advance(0.01f);
  EXPECT_EQ(anim.state(), "attack");
  anim.advance(0.01f);
  EXPECT_EQ(anim.state(), "die");
}

TEST_F(Anim, AnyStateTransitionRestartsAStateOnlyOnATrigger) {
  // Both "*" and an empty source name match any current state, including the target itself.
  anim.edit_transitions() = {{"*", "die", {{Cond::FloatLess, "hp", 1}}},
                             {"", "attack", {{Cond::Trigger, "hit"}}}};
  // An unwritten float reads 0, which would already satisfy "hp below 1", so a higher value is set
  // before loading.
  anim.set_float("hp", 5);
  load();
  anim.set_float("hp", 0);
  anim.advance(0.1f);
  anim.advance(0.5f);
  EXPECT_EQ(anim.state(), "die");
  EXPECT_FLOAT_EQ(anim.state_time(), 0.5f);  // the held condition does not restart it
  // Raising hp again keeps the die transition from competing with the hit trigger.
  anim.set_float("hp", 5);
  anim.set_trigger("hit");
  anim.advance(0.1f);
  anim.advance(0.1f);
  anim.set_trigger("hit");
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "attack");
  EXPECT_EQ(anim.state_time(), 0);  // the second trigger restarted it
}

TEST_F(Anim, ParametersReadZeroUntilWritten) {
  // Reading a name that was never set is allowed and gives false or 0, even before the scene's
  // loads are flushed.
  EXPECT_FALSE(anim.get_bool("x"));
  EXPECT_EQ(anim.get_float("x"), 0);
  EXPECT_FALSE(anim.trigger_set("x"));
  anim.set_trigger("x");
  anim.reset_trigger("x");
  EXPECT_FALSE(anim.trigger_set("x"));
}

}  // namespace
