// UI elements posed by their animation controller: scale, tint and visibility over a state's
// clip, and hidden elements out of the canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_order.h"
#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using engine::AnimController;
using engine::Color;
using engine::UiAnimation;

struct Posed {
  testing_support::TestWorld w;
  engine::Entity& e = w.scene().create("element");
  AnimController& anim = e.add<AnimController>();
  UiAnimation& ui = e.add<UiAnimation>();

  // An idle state and `state` of `length` seconds, entered on trigger "go" and, unless it
  // loops, left at its end.
  Posed(const std::string& state, float length, bool loop = false) {
    anim.edit_states() = {{"idle", 1, true}, {state, length, loop}};
    anim.edit_transitions() = {{"*", state, {{AnimController::Condition::Trigger, "go"}}, false}};
    if (!loop) anim.edit_transitions().push_back({state, "idle", {}, true});
    w.scene().flush_loads();
  }
};

struct Moment {
  float advance;  // seconds, after the one before
  float scale;
  float alpha;
  bool visible;
};

void expect_moments(Posed& p, const std::vector<Moment>& moments) {
  for (std::size_t i = 0; i < moments.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "moment " << i << " in " << p.anim.state());
    const Moment& m = moments[i];
    p.anim.advance(m.advance);
    EXPECT_NEAR(p.ui.scale(), m.scale, 1e-5f);
    EXPECT_NEAR(p.ui.tint().a, m.alpha, 1e-5f);
    EXPECT_FLOAT_EQ(p.ui.tint().r, 1);
    EXPECT_EQ(p.ui.visible(), m.visible);
  }
}

TEST(UiAnimationPose, TheCrosshairPulsesOnItsTrigger) {
  Posed p("vur", 0.15f);
  p.ui.clips = {{"vur", 1.6f, 1.0f}};
  expect_moments(p, {{0, 1, 1, true}});  // idle: as authored
  p.anim.set_trigger("go");
  expect_moments(p, {{0, 1.6f, 1, true},  // entered: the start of the clip
                     {0.075f, 1.3f, 1, true},
                     {0.0375f, 1.15f, 1, true},
                     {0.0375f, 1, 1, true},  // the clip is over: idle again
                     {0.5f, 1, 1, true}});
}

TEST(UiAnimationPose, TheRewardShowsOnlyDuringItsStateGrowingAndFading) {
  Posed p("headshot", 0.5f);
  UiAnimation::Clip hidden;
  hidden.state = "idle";
  hidden.visible = false;
  UiAnimation::Clip shown{"headshot", 0.6f, 1.2f, {1, 1, 1, 1}, {1, 1, 1, 0}};
  p.ui.clips = {hidden, shown};
  expect_moments(p, {{0.2f, 1, 1, false}});
  p.anim.set_trigger("go");
  expect_moments(p, {{0, 0.6f, 1, true},
                     {0.25f, 0.9f, 0.5f, true},
                     {0.125f, 1.05f, 0.25f, true},
                     {0.125f, 1, 1, false}});
}

TEST(UiAnimationPose, ALoopingStateEasesAnewEachLoop) {
  Posed p("blink", 1, /*loop=*/true);
  p.ui.clips = {{"blink", 1, 2, {1, 1, 1, 0}, {1, 1, 1, 1}}};
  p.anim.set_trigger("go");
  expect_moments(p, {{0, 1, 0, true}, {0.5f, 1.5f, 0.5f, true}, {0.75f, 1.25f, 0.25f, true}});
}

TEST(UiAnimationPose, WithoutAControllerTheElementIsAsAuthored) {
  testing_support::TestWorld w;
  auto& ui = w.scene().create("element").add<UiAnimation>();
  ui.clips = {{"", 3, 3, {0, 0, 0, 0}, {0, 0, 0, 0}, false}};
  w.scene().flush_loads();
  EXPECT_EQ(ui.scale(), 1);
  EXPECT_EQ(ui.tint().a, 1);
  EXPECT_TRUE(ui.visible());
}

// A hidden reward panel is left out of the canvas with its children: its button takes no touch,
// and what lies beneath does.
TEST(UiAnimationPose, AHiddenElementAndItsChildrenAreOutOfTheCanvas) {
  ui_test::Canvas c;
  c.button("under", {0, 0}, {100, 100});
  auto& panel = c.button("panel", {0, 0}, {200, 200});
  c.button("inside", {0, 0}, {100, 100}, &panel.entity());
  auto& anim = panel.entity().add<AnimController>();
  anim.edit_states() = {{"hidden", 1, true}};
  auto& ui = panel.entity().add<UiAnimation>();
  UiAnimation::Clip hidden;
  hidden.state = "hidden";
  hidden.visible = false;
  ui.clips = {hidden};
  c.w.scene().flush_loads();
  EXPECT_EQ(engine::ui_draw_order(c.w.scene()).size(), 1u);
  c.down(0, {50, 50});
  c.up(0, {50, 50});
  EXPECT_THAT(c.journal, testing::ElementsAre("under:press", "under:release", "under:click"));
}

}  // namespace
