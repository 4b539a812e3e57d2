// Fingers across a change of scene: a finger that went down on the screen before, or on a new
// screen before it settled, presses none of its buttons, but the game still sees it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/touch_ownership.h"
#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60;
constexpr engine::Vec2 kOnButton{50, 50};

// Scenes 0 and 1, each with a button "b<index>" over the same pixels (0..100), their buttons
// settling for `settle` seconds.
struct TwoScreens {
  ui_test::Journal journal;
  testing_support::TestWorld w;
  float settle = 0;

  TwoScreens() {
    engine::UiSystem::install(w.engine);
    for (int index : {0, 1}) {
      w.engine.scenes().register_scene(index, [this, index](engine::Scene& s) {
        s.system<engine::UiSystem>()->set_settle_time(settle);
        engine::Entity& e = s.create("b" + std::to_string(index));
        auto& rect = e.add<engine::UiRect>();
        rect.anchor_min = rect.anchor_max = {0, 0};
        rect.offset_max = {100, 100};
        auto& probe = e.add<ui_test::Probe>();
        probe.journal = &journal;
        auto& b = e.add<engine::Button>();
        b.on_press = engine::Binding(probe, &ui_test::Probe::pressed);
        b.on_release = engine::Binding(probe, &ui_test::Probe::released);
        b.on_click = engine::Binding(probe, &ui_test::Probe::clicked);
      });
    }
  }
  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  engine::Input& input() { return w.engine.input(); }
  // A tap on the button, one frame down and one frame up.
  void tap(float dt = kFrame) {
    input().touch_down(0, kOnButton);
    w.step(1, dt);
    input().touch_up(0, kOnButton);
    w.step(1, kFrame);
  }
};

TEST(FingersAcrossSceneChange, AFingerGoingDownBeforeTheNewScreenSettledPressesNothing) {
  struct Case {
    const char* name;
    float settle;
    float after;  // game time from the load to the frame the finger goes down in, at 60 fps
    float first_frame = kFrame;
    bool presses;
  };
  const Case cases[] = {
      {"no settle time: the first frame already", 0, kFrame, kFrame, true},
      {"the first frame", 0.3f, kFrame, kFrame, false},
      {"a fifth of a second in", 0.3f, 0.2f, kFrame, false},
      {"the last frame before it settles", 0.3f, 0.3f - kFrame, kFrame, false},
      {"the frame it settles in", 0.3f, 0.3f, kFrame, true},
      // The platform gathered the finger while the screen was being made, however long it took.
      {"a first frame longer than the settle time", 0.3f, 1.0f / 3, 1.0f / 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoScreens t;
    t.settle = c.settle;
    ASSERT_TRUE(t.w.engine.load_scene(1));
    EXPECT_FLOAT_EQ(t.ui().settle_time(), c.settle);
    const double loaded = t.w.engine.time().now;
    // The frames before the one the finger goes down in.
    if (c.after > c.first_frame) {
      t.w.step(1, c.first_frame);
      while (!t.w.engine.time().reached(loaded + c.after - kFrame)) t.w.step(1, kFrame);
    }
    t.tap(t.w.engine.time().now == loaded ? c.first_frame : kFrame);
    if (c.presses)
      EXPECT_THAT(t.journal, ElementsAre("b1:press", "b1:release", "b1:click"));
    else
      EXPECT_THAT(t.journal, IsEmpty());
  }
}

TEST(FingersAcrossSceneChange, AFingerDownAcrossTheLoadPressesNothingThereAndIsTheGames) {
  TwoScreens t;  // no settle time: a finger from the screen before is held back regardless
  ASSERT_TRUE(t.w.engine.load_scene(0));
  t.input().touch_down(0, kOnButton);
  t.w.step();
  ASSERT_TRUE(t.w.engine.load_scene(1));
  t.w.step();
  EXPECT_FALSE(t.ui().owns_touch(0));
  const engine::Touch* steering = engine::first_free_touch(t.w.scene());
  ASSERT_NE(steering, nullptr);
  EXPECT_EQ(steering->id, 0);
  t.input().touch_up(0, kOnButton);
  t.w.step();
  EXPECT_THAT(t.journal, ElementsAre("b0:press"));
  // The next finger is the new screen's.
  t.journal.clear();
  t.tap();
  EXPECT_THAT(t.journal, ElementsAre("b1:press", "b1:release", "b1:click"));
}

TEST(FingersAcrossSceneChange, AFingerHeldBackStaysTheGamesAndScriptRequestsAreNotFingers) {
  TwoScreens t;
  t.settle = 0.3f;
  ASSERT_TRUE(t.w.engine.load_scene(1));
  t.input().touch_down(0, kOnButton);
  t.input().pointer_move({0, -20}, 0);
  t.w.step();
  EXPECT_FALSE(t.ui().settled());
  // Steering, the view tilt and the axe's press all see it, as they see a finger off the buttons.
  const engine::Touch* steering = engine::first_free_touch(t.w.scene());
  ASSERT_NE(steering, nullptr);
  EXPECT_EQ(steering->id, 0);
  EXPECT_TRUE(engine::pointer_free(t.w.scene()));
  EXPECT_TRUE(engine::press_free(t.w.scene()));
  // A script's click in the same frames is carried out.
  ASSERT_TRUE(t.ui().click("b1"));
  t.w.step();
  EXPECT_THAT(t.journal, ElementsAre("b1:press", "b1:release", "b1:click"));
  // Held past the settle time, the finger still presses nothing and lifts without a click.
  t.journal.clear();
  t.w.run_for(0.5f);
  EXPECT_TRUE(t.ui().settled());
  EXPECT_FALSE(t.ui().owns_touch(0));
  t.input().touch_up(0, kOnButton);
  t.w.step();
  EXPECT_THAT(t.journal, IsEmpty());
}

}  // namespace
