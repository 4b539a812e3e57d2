// The run's pause button asks the window for its pause, and the pause screen is the run's own.
#include <gtest/gtest.h>

#include "content/hud/hud.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace {

// The UI system is installed before the run's screen is built, and the flushed loads complete the
// scene before a test touches it. A tap clicks the button by its name and then steps a frame; the
// result it hands back is that of the click itself, taken before the step.
struct HudPause : testing::Test {
  testing_support::TestWorld w;
  content::RunHud hud;
  void SetUp() override {
    engine::UiSystem::install(w.engine);
    hud = content::add_run_hud(w.scene());
    w.scene().flush_loads();
  }
  engine::UiResult tap() {
    const engine::UiResult r = w.scene().system<engine::UiSystem>()->click("duraklat");
    w.step();
    return r;
  }
};

TEST_F(HudPause, TheButtonAsksForThePauseOncePerTap) {
  engine::PauseRequest request;
  w.engine.provide(&request);
  // take() hands a request out once and clears it, so it is false before the tap, true after it
  // and false again.
  EXPECT_FALSE(request.take());
  ASSERT_TRUE(tap());
  EXPECT_TRUE(request.take());
  EXPECT_FALSE(request.take()) << "one tap, one pause";
  // The engine holds a pointer to a local of this test, while the world belongs to the fixture and
  // outlives it, so the pointer is withdrawn here.
  w.engine.provide<engine::PauseRequest>(nullptr);
}

TEST_F(HudPause, WithoutAWindowTheButtonDoesNothing) {
  const double before = w.engine.time().now;
  ASSERT_TRUE(tap());
  // No PauseRequest was provided, so the click must still succeed while the clock runs on.
  w.step();
  EXPECT_GT(w.engine.time().now, before);
  EXPECT_FALSE(hud.pause_screen->active_self());
}

TEST_F(HudPause, ThePauseScreenSpeaksTheGamesLanguage) {
  ASSERT_NE(hud.pause, nullptr);
  EXPECT_EQ(hud.pause->entity().name, "duraklat");
  EXPECT_FALSE(hud.pause_screen->active_self());
  // The result tells whether the scene has a pause screen to switch; the last test gets false from
  // a scene without one.
  EXPECT_TRUE(engine::show_pause_screens(w.scene(), true));
  EXPECT_TRUE(hud.pause_screen->active_in_hierarchy());
  EXPECT_EQ(w.scene().find("duraklatmaekrani/duraklatildi")->get<engine::Label>()->text,
            "DURAKLATILDI");
  EXPECT_EQ(
      w.scene().find("duraklatmaekrani/duraklatmadugmeleri/devam")->get<engine::Label>()->text,
      "DEVAM");
  // Over everything else, the death screen included.
  EXPECT_GT(hud.pause_screen->get<engine::UiRect>()->order,
            hud.death_screen->get<engine::UiRect>()->order);
  EXPECT_TRUE(engine::show_pause_screens(w.scene(), false));
  EXPECT_FALSE(hud.pause_screen->active_self());
}

TEST(PauseScreens, ASceneWithoutOneLeavesThePauseToTheWindow) {
  testing_support::TestWorld w;
  w.scene().create("dunya");
  EXPECT_FALSE(engine::show_pause_screens(w.scene(), true));
}

}  // namespace
