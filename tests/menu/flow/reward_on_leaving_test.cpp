// Brain juice earned just before the run is left: a critical head hit's reward is still waiting
// out its delay when the player taps restart or the main menu, or quits, and it is stored all
// the same, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/store/settings_store.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "tests/menu/flow/flow_world.h"

namespace {

struct RewardOnLeaving : testing::Test {
  flow_testing::FlowWorld f;
  void SetUp() override {
    // As the main menu leaves them, but with every head hit critical.
    f.w.store.set_int("range", 75);
    f.w.store.set_int("magazine", 8);
    f.w.store.set_int("damage", 25);
    f.w.store.set_float("tabancacritical", 100);
    f.w.store.set_int(game::keys::kTotalBeyinSivisi, 30);
    f.start_run();
  }
  game::ToplanabilirIcerik& wallet() { return *f.scene().all<game::ToplanabilirIcerik>().front(); }
  // A zombie point blank ahead, where the crosshair is on its head, shot with the handgun.
  void critical_head_hit() {
    const engine::Vec3 eye = f.player().fpsCamera->position();
    f.scene().instantiate(content::zombie_template(f.w.engine), {eye.x, 0, eye.z - 5});
    f.scene().flush_loads();
    ASSERT_EQ(f.click("sıkma"), "");
    ASSERT_EQ(wallet().owed(), 10) << "the shot was a critical head hit";
  }
};

TEST_F(RewardOnLeaving, ARewardOnItsWayIsStoredWhenTheRunIsLeft) {
  const std::pair<const char*, std::function<void(flow_testing::FlowWorld&)>> cases[] = {
      {"restart", [](flow_testing::FlowWorld& f) { EXPECT_EQ(f.click("tekrarbaþlat"), ""); }},
      {"main menu", [](flow_testing::FlowWorld& f) { EXPECT_EQ(f.click("anamenu"), ""); }},
      {"quit", [](flow_testing::FlowWorld& f) { f.w.engine.discard_scene(); }},
  };
  for (const auto& [how, leave] : cases) {
    SCOPED_TRACE(how);
    f.w.store.set_int(game::keys::kTotalBeyinSivisi, 30);
    f.start_run();
    critical_head_hit();
    f.die();  // the death screen is up 1.1 s after the hit, the reward due at 1.4 s
    ASSERT_EQ(wallet().owed(), 10);
    leave(f);
    EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 40);
    f.w.run_for(1.0f);
    EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 40) << "paid once";
  }
}

TEST_F(RewardOnLeaving, WhileTheRunGoesOnTheRewardStillWaitsItsDelay) {
  critical_head_hit();
  f.w.run_for(1.3f);
  EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 30);
  EXPECT_EQ(wallet().beyinSivisitext->text, "30");
  f.w.run_for(0.15f);
  EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 40);
  EXPECT_EQ(wallet().beyinSivisitext->text, "40");
  EXPECT_EQ(wallet().owed(), 0);
  f.w.engine.discard_scene();
  EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 40) << "nothing more on leaving";
}

}  // namespace
