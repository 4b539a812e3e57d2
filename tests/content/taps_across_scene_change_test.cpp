// Taps across a change of screen in the game's own scenes: the second tap of a quick double tap
// that went from the death screen's main-menu button to the main menu, landing there before it has
// settled, must buy nothing; a finger that goes down on a new run's thumb button steers all the
// same.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/tabancamk.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec2;

struct TapsAcrossSceneChange : testing::Test {
  testing_support::RunWorld w;

  void SetUp() override {
    // Enough for any level, the uzi unlocked and every upgrade at its base value, as after a
    // first visit to the main menu.
    for (const game::keys::UpgradeKey& u : game::keys::kUpgradeKeys) {
      if (u.is_float)
        w.store.set_float(u.key, u.base);
      else
        w.store.set_int(u.key, static_cast<std::int32_t>(u.base));
    }
    w.store.set_int(game::keys::kUzikilit, 1);
    w.store.set_int(game::keys::kTotalBeyinSivisi, 1000);
  }
  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  engine::UiRect::Pixels rect_of(const std::string& button) {
    std::string error;
    engine::Button* b = ui().resolve(button, &error);
    EXPECT_NE(b, nullptr) << error;
    return b ? b->get<engine::UiRect>()->pixels(w.engine.screen_size()) : engine::UiRect::Pixels{};
  }
  void tap(Vec2 at) {
    w.engine.input().touch_down(0, at);
    w.step();
    w.engine.input().touch_up(0, at);
    w.step();
  }
  game::karakterözellikleri& player() {
    return *w.scene().all<game::karakterözellikleri>().front();
  }
};

TEST_F(TapsAcrossSceneChange, ADoubleTapOnTheDeathScreensMainMenuButtonBuysNothingThere) {
  // The second tap lands on a level of the handgun's range (the layout keeps the two buttons
  // apart, but a quick finger moves as it taps).
  ASSERT_TRUE(w.engine.load_scene(1));
  w.step();
  const engine::UiRect::Pixels level = rect_of("tabancarangelvl1");
  const Vec2 on_level = (level.min + level.max) * 0.5f;
  const int range = w.store.get_int(game::keys::kRange);

  ASSERT_TRUE(w.engine.load_scene(2));
  w.step();
  player().damage(1000);
  w.run_for(1.1f);
  const engine::UiRect::Pixels menu = rect_of("anamenu");

  tap((menu.min + menu.max) * 0.5f);
  ASSERT_EQ(w.engine.scenes().active_index(), 1);
  w.step(2);
  engine::Button* under = ui().button_at(on_level);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->entity().name, "tabancarangelvl1");
  EXPECT_TRUE(under->interactable);
  tap(on_level);
  w.step();
  EXPECT_EQ(w.store.get_int(game::keys::kTotalBeyinSivisi), 1000);
  EXPECT_EQ(w.store.get_int(game::keys::kRange), range);

  // Once the menu has settled, the same tap buys the level.
  w.run_for(0.3f);
  tap(on_level);
  EXPECT_EQ(w.store.get_int(game::keys::kTotalBeyinSivisi), 980);
  EXPECT_EQ(w.store.get_int(game::keys::kRange), 80);
}

TEST_F(TapsAcrossSceneChange, AFingerOnANewRunsFireButtonSteersAndDoesNotFire) {
  ASSERT_TRUE(w.engine.load_scene(2));
  w.step();
  player().touchSensivity = 1;
  const engine::UiRect::Pixels fire = rect_of("sıkma");
  const Vec2 at = (fire.min + fire.max) * 0.5f;
  const auto* handgun = w.scene().all<game::tabancamk>().front();
  const int magazine = handgun->olanmermi;
  ASSERT_GT(magazine, 0);

  w.engine.input().touch_down(0, at);
  w.step();
  w.engine.input().touch_move(0, at + Vec2{-40, 0});
  w.step();
  EXPECT_EQ(player().anim->get_float("YatayHareket"), -40);
  w.engine.input().touch_up(0, at + Vec2{-40, 0});
  w.step();
  EXPECT_EQ(handgun->olanmermi, magazine);
}

}  // namespace
