// The scripted service: nothing by itself, each event when told, for the newest advertisement.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ads/ad_pump.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "tests/engine/ads/ad_recorder.h"

namespace {

using ads_testing::AdRecorder;
using engine::AdEvent;
using engine::AdStatus;
using Events = std::vector<AdEvent>;

// Checks that the scripted service acts only on what the test tells it, apart from answering
// show() itself. Events given to tell() are queued, and the next engine.step() hands them out and
// updates the advertisement's status. A told event goes to the newest advertisement, or waits if
// there is none yet. Recorders are subscribed after their scene's loads are flushed, and their
// lists are compared with the expected events.
struct ScriptedAds : testing::Test {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};
  engine::ScriptedAdService ads;

  void SetUp() override {
    engine::install_ads(engine, ads);
    engine.scenes().register_scene(0, [](engine::Scene&) {});
    engine.load_scene(0);
  }
  AdRecorder& listen(engine::RewardedAd ad) {
    auto& r = engine.scene().create("listener").add<AdRecorder>();
    engine.scene().flush_loads();
    r.listen(ad);
    return r;
  }
};

TEST_F(ScriptedAds, ALoadWaitsForTheScriptAndEachToldEventSetsTheStatus) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& r = listen(ad);
  ad.load(engine::AdRequest::Builder().build());
  // Two seconds of game time pass, and still the load neither succeeds nor fails by itself.
  for (int i = 0; i < 100; ++i) engine.step(0.02f);
  EXPECT_TRUE(r.got.empty());
  EXPECT_EQ(ads.ads().at(ad.id()).status, AdStatus::Loading);

  // The rows run in order on one advertisement and are no realistic sequence: each told event sets
  // the status whatever came before. EarnedReward is the exception, as the status stays Showing.
  const struct {
    AdEvent told;
    AdStatus status;
    bool loaded;
  } steps[] = {
      {AdEvent::Loaded, AdStatus::Loaded, true},
      {AdEvent::FailedToShow, AdStatus::ShowFailed, false},
      {AdEvent::Opening, AdStatus::Showing, false},
      {AdEvent::EarnedReward, AdStatus::Showing, false},
      {AdEvent::Closed, AdStatus::Closed, false},
      {AdEvent::FailedToLoad, AdStatus::LoadFailed, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(engine::ad_event_word(s.told)));
    ads.tell(s.told);
    engine.step(0.02f);
    EXPECT_EQ(r.got.back().event, s.told);
    EXPECT_EQ(ads.ads().at(ad.id()).status, s.status);
    EXPECT_EQ(ad.is_loaded(), s.loaded);
  }
  // The reward is remembered apart from the status, so it outlasts the Closed and FailedToLoad
  // rows that follow it.
  EXPECT_TRUE(ads.ads().at(ad.id()).rewarded);
}

TEST_F(ScriptedAds, ShowingALoadedAdOpensIt_TheRestIsTheScripts) {
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& r = listen(ad);
  ad.show();
  engine.step(0.02f);
  EXPECT_EQ(r.events(), Events{AdEvent::FailedToShow}) << "not loaded yet";
  // The earlier failed show does not spoil the advertisement: once Loaded arrives, the same handle
  // can be shown.
  ads.tell(AdEvent::Loaded);
  engine.step(0.02f);
  ad.show();
  engine.step(0.02f);
  EXPECT_EQ(r.events(), (Events{AdEvent::FailedToShow, AdEvent::Loaded, AdEvent::Opening}));
  EXPECT_FALSE(ad.is_loaded());
}

TEST_F(ScriptedAds, EventsToldBeforeAnyAdWaitForTheFirstAndGoToTheNewest) {
  ads.tell(AdEvent::Loaded);
  engine.step(0.02f);
  // The step finds no advertisement to give the event to, so it is kept, not dropped.
  EXPECT_EQ(ads.waiting(), 1u);
  engine::RewardedAd old_ad = ads.create_rewarded_ad("unit");
  // Both exist before the next step. The waiting event goes to this one, so its target is not
  // fixed when the first advertisement is created.
  engine::RewardedAd ad = ads.create_rewarded_ad("unit");
  AdRecorder& old_r = listen(old_ad);
  AdRecorder& r = listen(ad);
  engine.step(0.02f);
  EXPECT_EQ(ads.waiting(), 0u);
  EXPECT_TRUE(old_r.got.empty());
  EXPECT_EQ(r.events(), Events{AdEvent::Loaded});
}

}  // namespace
