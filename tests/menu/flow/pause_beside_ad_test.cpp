// The pause beside the death screen and the advertisement's stand-in, in the run: the pause
// button steps aside while either is up, from the very frame it comes, and the pause screen is
// drawn over the stand-in, so a pause during the video shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/dump/flow.h"
#include "engine/ads/local_ad_service.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"
#include "tests/menu/flow/flow_world.h"

namespace {

struct PauseBesideAd : testing::Test {
  flow_testing::FlowWorld f;
  engine::LocalAdService* local = &f.use_local_ads();
  void SetUp() override {
    f.start_run();
    f.w.run_for(local->timing().load_seconds + 0.1f);
  }
  engine::Entity& pause_button() { return *f.scene().find("Canvas/duraklat"); }
  bool pause_pressable() {
    std::string error;
    return f.scene().system<engine::UiSystem>()->resolve("duraklat", &error) != nullptr;
  }
  // Where `e` is drawn among the UI, back to front; -1 if it is not drawn.
  int drawn_at(const engine::Entity& e) {
    const std::vector<engine::UiRect*> order = engine::ui_draw_order(f.scene());
    const auto it = std::find(order.begin(), order.end(), e.get<engine::UiRect>());
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  }
  nlohmann::json dumped_pause() {
    nlohmann::json out;
    content::dump_flow(f.w.engine, out);
    return out["ads"]["pause"];
  }
};

TEST_F(PauseBesideAd, TheButtonIsGoneFromTheFrameTheDeathScreenComesUntilTheRunGoesOn) {
  EXPECT_TRUE(pause_pressable());
  f.player().damage(1000);
  // Frame by frame: in no frame is the death screen up with the pause button beside it.
  while (!f.player().ölümekrani->active_self()) {
    f.w.step();
    EXPECT_EQ(pause_button().active_self(), !f.player().ölümekrani->active_self());
  }
  EXPECT_FALSE(pause_pressable());
  EXPECT_EQ(dumped_pause()["button_shown"], false);
  EXPECT_EQ(dumped_pause()["button_pressable"], false);

  EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
  ASSERT_NE(local->stand_in(), nullptr);
  EXPECT_FALSE(pause_button().active_self()) << "nor while the video plays";
  f.w.run_for(local->timing().video_seconds + 0.1f);
  ASSERT_FALSE(f.player().öldümü);
  EXPECT_EQ(local->stand_in(), nullptr);
  EXPECT_TRUE(pause_pressable()) << "revived, the player can pause again";
  EXPECT_EQ(dumped_pause()["button_pressable"], true);
}

TEST_F(PauseBesideAd, ThePauseScreenIsDrawnOverTheVideo) {
  f.die();
  EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
  engine::Entity* stand_in = local->stand_in();
  ASSERT_NE(stand_in, nullptr);
  EXPECT_EQ(dumped_pause()["screen_over_ad"], nullptr) << "not paused";

  ASSERT_TRUE(engine::show_pause_screens(f.scene(), true));  // what the window does on Escape
  const engine::Entity& screen = f.scene().all<engine::PauseScreen>().front()->entity();
  ASSERT_GE(drawn_at(*stand_in), 0);
  EXPECT_GT(drawn_at(screen), drawn_at(*stand_in));
  EXPECT_GT(drawn_at(*screen.find("duraklatildi")), drawn_at(*stand_in->find("ad_countdown")));
  EXPECT_EQ(dumped_pause()["screen_shown"], true);
  EXPECT_EQ(dumped_pause()["screen_over_ad"], true);
  engine::show_pause_screens(f.scene(), false);
}

}  // namespace
