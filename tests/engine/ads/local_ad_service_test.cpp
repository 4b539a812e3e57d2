// The local stand-in: a load that succeeds after a moment of game time, and a video stand-in
// over the scene that pays the reward only when watched to the end, once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ads/ad_pump.h"
#include "engine/ads/local_ad_service.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "tests/engine/ads/ad_recorder.h"

namespace {

using ads_testing::AdRecorder;
using engine::AdEvent;
using Events = std::vector<AdEvent>;

constexpr float kFrame = 0.02f;

struct LocalAds : testing::Test {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};
  engine::LocalAdService ads{engine, {/*load_seconds=*/1.0f, /*video_seconds=*/3.0f}};
  engine::RewardedAd ad;
  // Owned by scene 0, so it dangles once another scene is loaded; the test that leaves the scene
  // reads the service's records instead.
  AdRecorder* heard = nullptr;

  void SetUp() override {
    engine::install_ads(engine, ads);
    engine.scenes().register_scene(0, [](engine::Scene&) {});
    engine.scenes().register_scene(1, [](engine::Scene&) {});
    engine.load_scene(0);
    ad = ads.create_rewarded_ad("unit");
    heard = &engine.scene().create("listener").add<AdRecorder>();
    engine.scene().flush_loads();
    heard->listen(ad);
  }
  void run_for(float seconds) {
    // The small tolerance stops an extra frame. Fifty steps of 0.02f add up to slightly less than
    // 1, and a plain comparison would then run a 51st.
    const double end = engine.time().now + seconds;
    while (engine.time().now < end - 1e-6) engine.step(kFrame);
  }
  void load_now() {
    ad.load(engine::AdRequest::Builder().build());
    run_for(1.0f);
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
    ASSERT_TRUE(ad.is_loaded());
  }
  engine::Button* close_button() const {
    engine::Entity* s = ads.stand_in();
    engine::Entity* close = s ? s->find("close_ad") : nullptr;
    return close ? close->get<engine::Button>() : nullptr;
  }
};

TEST_F(LocalAds, LoadsAfterItsDelayInGameTime) {
  bool initialised = false;
  ads.initialize([&](const engine::AdInitStatus& s) { initialised = s.ready; });
  ad.load(engine::AdRequest::Builder().build());
  EXPECT_EQ(ads.ads().at(ad.id()).status, engine::AdStatus::Loading);
  // 49 frames, one short of the one-second delay; the single step below is the 50th and brings the
  // load.
  run_for(0.98f);
  EXPECT_TRUE(initialised);
  EXPECT_FALSE(ad.is_loaded());
  EXPECT_TRUE(heard->got.empty());
  engine.step(kFrame);
  EXPECT_TRUE(ad.is_loaded());
  EXPECT_EQ(heard->events(), Events{AdEvent::Loaded});
}

TEST_F(LocalAds, AShowBeforeTheLoadFails) {
  ad.show();
  engine.step(kFrame);
  EXPECT_EQ(heard->events(), Events{AdEvent::FailedToShow});
  EXPECT_EQ(ads.stand_in(), nullptr);
}

TEST_F(LocalAds, WatchedToTheEndItPaysOnceThenCloses) {
  load_now();
  ad.show();
  // The advertisement stops being loaded within show() itself, before any frame has run.
  EXPECT_FALSE(ad.is_loaded()) << "a shown advertisement is used";
  engine::Entity* stand_in = ads.stand_in();
  ASSERT_NE(stand_in, nullptr);
  const auto* rect = stand_in->get<engine::UiRect>();
  EXPECT_TRUE(rect->blocks_touches);
  EXPECT_GE(rect->order, 1000) << "drawn over every canvas";
  ASSERT_NE(close_button(), nullptr);
  const auto* close = close_button()->entity().get<engine::UiRect>();
  // With equal vertical anchors the height is just the difference of the offsets, whatever the
  // parent's size, which makes the next check meaningful.
  ASSERT_EQ(close->anchor_min.y, close->anchor_max.y);
  EXPECT_GE(close->offset_max.y - close->offset_min.y, 64) << "a thumb can hit the close button";

  run_for(2.9f);
  EXPECT_EQ(heard->events(), (Events{AdEvent::Loaded, AdEvent::Opening}));
  EXPECT_GT(ads.seconds_left(), 0);
  // About 0.1 s is left, yet the text says 1, so the remaining time is not rounded down to 0.
  EXPECT_EQ(stand_in->find("ad_countdown")->get<engine::Label>()->text, "Ödül 1 sn sonra");
  run_for(0.2f);
  EXPECT_EQ(heard->events(),
            (Events{AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward, AdEvent::Closed}));
  // Reward and close arrive in the same frame, in that order.
  EXPECT_EQ(heard->got[2].frame, heard->got[3].frame);
  EXPECT_EQ(ads.stand_in(), nullptr) << "the stand-in is gone";
  EXPECT_TRUE(ads.ads().at(ad.id()).rewarded);

  // Used up: it neither shows again nor loads again.
  ad.show();
  ad.load(engine::AdRequest::Builder().build());
  // Twice the load delay, so a load wrongly started would have had time to succeed.
  run_for(2.0f);
  EXPECT_EQ(heard->events().size(), 6u);
  EXPECT_EQ(heard->events()[4], AdEvent::FailedToShow);
  EXPECT_EQ(heard->events()[5], AdEvent::FailedToLoad);
}

TEST_F(LocalAds, ClosedEarlyItPaysNothing) {
  load_now();
  ad.show();
  run_for(1.0f);
  ASSERT_NE(close_button(), nullptr);
  // Calls the button's handler directly, without going through touch input.
  close_button()->on_click();
  // Runs well past the video's three seconds, so a reward still pending after the close would show
  // up.
  run_for(5.0f);
  EXPECT_EQ(heard->events(), (Events{AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed}));
  EXPECT_FALSE(ads.ads().at(ad.id()).rewarded);
  EXPECT_EQ(ads.showing(), 0u);
}

TEST_F(LocalAds, LeavingTheSceneMidVideoEndsTheShowWithoutReward) {
  load_now();
  ad.show();
  engine.load_scene(1);
  // Longer than the whole video, so a show that survived the scene change would have paid by now.
  run_for(4.0f);
  EXPECT_EQ(ads.showing(), 0u);
  EXPECT_EQ(ads.ads().at(ad.id()).status, engine::AdStatus::Closed);
  EXPECT_FALSE(ads.ads().at(ad.id()).rewarded);
}

}  // namespace
