// The rewarded-ad revive: set up as the run starts, each event's text on the status label, the
// revive on the earned reward and nothing else, and a revive button that says when it is spent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/local_ad_service.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button_names.h"
#include "engine/ui/ui_rect.h"
#include "tests/menu/flow/flow_world.h"

namespace {

using engine::AdEvent;
using engine::AdStatus;

// Runs the revive through two advertising services. The Revive tests use the scripted service
// inside FlowWorld, where tell() sends one event and steps a frame, so a test decides the exact
// order of events. They then read the result back from the status label, the revive button and the
// player. LocalRevive replaces that service with LocalAdService and lets simulated time pass, so
// load and video length decide what happens. Both need start_run() first, because the manager, the
// label and the button are looked up in the loaded scene.
struct Revive : testing::Test {
  flow_testing::FlowWorld f;
  void SetUp() override { f.start_run(); }
  // Finds the advertisement by the id the manager holds. at() throws on an id the service does not
  // know, so a manager without a requested advertisement fails the test loudly.
  engine::AdStatus status() { return f.ads.ads().at(f.manager().ad().id()).status; }
};

TEST_F(Revive, TheRunAsksForOneAdvertisementAsItStarts) {
  EXPECT_TRUE(f.ads.initialized());
  ASSERT_EQ(f.ads.ads().size(), 1u);
  const auto& [id, ad] = *f.ads.ads().begin();
  EXPECT_EQ(id, f.manager().ad().id());
  EXPECT_EQ(ad.status, AdStatus::Loading);
  // The same number is expected after a restart in the scene flow tests, where handlers left over
  // from the old run would raise it.
  EXPECT_EQ(f.ads.subscriptions(), 6u);
  EXPECT_FALSE(f.player().öldümü) << "no death needed for the set-up";
}

// The label speaks plain Turkish, while the game keeps each event's own text for its records.
TEST_F(Revive, EachEventPutsItsTextOnTheLabel) {
  f.die();
  const struct {
    AdEvent event;
    const char* recorded;
    const char* shown;
  } cases[] = {
      {AdEvent::Loaded, "baþarýlý", "başarılı"},
      {AdEvent::FailedToLoad, "Reklam yüklenirken bir hata oluþtu ",
       "Reklam yüklenirken bir hata oluştu"},
      {AdEvent::Opening, "reklam açýk", "reklam açık"},
      {AdEvent::FailedToShow, "Reklam gösterilirken bir hata oluþtu",
       "Reklam gösterilirken bir hata oluştu"},
      {AdEvent::Closed, "Reklamý kapattýðýnýz için ödül yüklenmedi",
       "Reklamı kapattığınız için ödül yüklenmedi"},
      {AdEvent::EarnedReward, "reklam baþarýyla izlendi", "reklam başarıyla izlendi"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    f.tell(c.event);
    EXPECT_EQ(f.kontrol().text, c.shown);
    EXPECT_EQ(f.manager().last_status(), c.recorded);
  }
  EXPECT_FALSE(f.player().öldümü) << "the reward came to a dead player";
}

// Once the revive is used, the label says so whatever the service sends after it, so a second
// death does not read that the advertisement was closed before its reward.
TEST_F(Revive, AfterTheReviveTheLabelSaysItIsUsed) {
  f.tell(AdEvent::Loaded);
  f.die();
  EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
  f.w.step();
  f.tell(AdEvent::EarnedReward);
  EXPECT_EQ(f.kontrol().text, "reklam başarıyla izlendi");
  f.tell(AdEvent::Closed);
  f.w.run_for(3.5f);
  f.die();
  ASSERT_TRUE(f.player().ölümekrani->active_self());
  EXPECT_EQ(f.kontrol().text, "Canlanma hakkını bu koşuda kullandın");
  EXPECT_EQ(f.revive().entity().get<engine::Label>()->text, "CANLANMA YOK");
  EXPECT_EQ(f.manager().last_status(), "Reklamý kapattýðýnýz için ödül yüklenmedi");
}

TEST_F(Revive, OnlyTheEarnedRewardRevives) {
  f.die();
  // The player stays dead through all five events, so the reward sent afterwards is the only thing
  // that can explain the revive.
  for (AdEvent e : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::FailedToShow,
                    AdEvent::Closed}) {
    SCOPED_TRACE(std::string(engine::ad_event_word(e)));
    f.tell(e);
    EXPECT_TRUE(f.player().öldümü);
    EXPECT_EQ(f.player().currenthp, 0);
    EXPECT_TRUE(f.player().ölümekrani->active_self());
  }
  f.tell(AdEvent::EarnedReward);
  game::karakterözellikleri& k = f.player();
  EXPECT_FALSE(k.öldümü);
  EXPECT_EQ(k.currenthp, 100);
  EXPECT_FALSE(k.ölümekrani->active_self());
  EXPECT_TRUE(k.handgun->active_self());
  EXPECT_EQ(k.get<engine::RigidBody>()->axis_locks(), 116);
}

TEST_F(Revive, UntilTheLoadTheButtonSaysSoAndAPressDoesNothingNowOrLater) {
  f.die();
  EXPECT_FALSE(f.revive().interactable);
  EXPECT_EQ(f.revive().entity().get<engine::Label>()->text, "REKLAM YÜKLENİYOR");
  f.click("UserChoseToWatchAd");
  f.manager().UserChoseToWatchAd();  // even called straight, nothing is shown or remembered
  f.w.step();
  f.tell(AdEvent::Loaded);
  f.w.run_for(1.0f);
  EXPECT_EQ(status(), AdStatus::Loaded) << "not shown: the early press was not remembered";
  EXPECT_EQ(f.kontrol().text, "başarılı");
  EXPECT_TRUE(f.revive().interactable);
  EXPECT_EQ(f.revive().entity().get<engine::Label>()->text, "REKLAMLA CANLAN");

  EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
  f.w.step();
  EXPECT_EQ(status(), AdStatus::Showing);
  EXPECT_EQ(f.kontrol().text, "reklam açık");
}

// Whatever the service sends, a reward revives only a dead player, and only once a run; one that
// comes while the player is alive is ignored and leaves the revive for a death.
TEST_F(Revive, ARewardRevivesOnlyTheDeadAndOnlyOnceARun) {
  f.tell(AdEvent::Loaded);
  f.tell(AdEvent::EarnedReward);
  EXPECT_EQ(f.manager().rewards_ignored(), 1);
  EXPECT_FALSE(f.manager().revive_spent());
  EXPECT_TRUE(f.revive().interactable);
  EXPECT_EQ(f.kontrol().text, "başarılı") << "an ignored reward says nothing";

  f.die();
  EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
  f.w.step();
  f.tell(AdEvent::EarnedReward);
  EXPECT_FALSE(f.player().öldümü) << "the revive was still there for the death";
  EXPECT_TRUE(f.manager().revived());
  f.tell(AdEvent::Closed);
  f.w.run_for(3.5f);

  f.die();
  for (AdEvent e : {AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward}) f.tell(e);
  EXPECT_TRUE(f.player().öldümü) << "no second revive in one run";
  EXPECT_EQ(f.player().currenthp, 0);
  EXPECT_TRUE(f.player().ölümekrani->active_self());
  EXPECT_EQ(f.manager().rewards_ignored(), 2);
  EXPECT_FALSE(f.revive().interactable);
}

TEST_F(Revive, ASpentOrFailedAdvertisementLeavesNoReviveButton) {
  const engine::Color normal = f.revive().normal_color;
  const std::string caption = f.revive().entity().get<engine::Label>()->text;
  struct Case {
    const char* name;
    std::vector<AdEvent> events;
  };
  const Case cases[] = {
      {"load failed", {AdEvent::FailedToLoad}},
      {"show failed", {AdEvent::Loaded, AdEvent::FailedToShow}},
      {"watched", {AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward, AdEvent::Closed}},
      {"closed early", {AdEvent::Loaded, AdEvent::Opening, AdEvent::Closed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.start_run();
    EXPECT_FALSE(f.manager().revive_spent());
    for (AdEvent e : c.events) f.tell(e);
    EXPECT_FALSE(f.revive().interactable);
    EXPECT_TRUE(f.manager().revive_spent());
    EXPECT_EQ(f.revive().entity().get<engine::Label>()->text, "CANLANMA YOK");
    EXPECT_NE(f.revive().entity().get<engine::Label>()->text, caption);
    const engine::Color spent = f.revive().disabled_color;
    EXPECT_FALSE(spent.r == normal.r && spent.g == normal.g && spent.a == normal.a)
        << "the spent button has a look of its own";
  }
  // After a watched revive a second death shows the spent button, and pressing it does nothing.
  f.start_run();
  for (AdEvent e : {AdEvent::Loaded, AdEvent::Opening, AdEvent::EarnedReward, AdEvent::Closed})
    f.tell(e);
  f.w.run_for(3.5f);
  f.die();
  ASSERT_TRUE(f.player().ölümekrani->active_self());
  EXPECT_FALSE(f.revive().interactable);
  const std::size_t delivered = f.ads.delivered();
  f.click("UserChoseToWatchAd");
  f.w.step();
  EXPECT_EQ(f.ads.delivered(), delivered);
  EXPECT_TRUE(f.player().öldümü);
}

TEST_F(Revive, AnEventAfterTheRunWasLeftReachesNothing) {
  f.die();
  f.tell(AdEvent::Loaded);
  f.click("anamenu");
  ASSERT_EQ(f.w.engine.scenes().active_index(), 1);
  const std::size_t delivered = f.ads.delivered();
  f.tell(AdEvent::EarnedReward);
  f.tell(AdEvent::Closed);
  // Both events still count as delivered, so their lack of effect comes from the dropped
  // subscriptions and not from events waiting in a queue.
  EXPECT_EQ(f.ads.delivered(), delivered + 2);
  EXPECT_EQ(f.ads.subscriptions(), 0u);
}

// The local stand-in in the run: the player dies, the advertisement has loaded by then, and the
// revive button puts the video over the death screen, whose buttons cannot be reached under it.
struct LocalRevive : testing::Test {
  flow_testing::FlowWorld f;
  engine::LocalAdService* local = &f.use_local_ads();
};

TEST_F(LocalRevive, WatchedToTheEndItRevives_ClosedEarlyItDoesNot) {
  for (bool watch : {true, false}) {
    SCOPED_TRACE(watch ? "watched" : "closed early");
    f.start_run();
    f.w.run_for(local->timing().load_seconds + 0.1f);
    EXPECT_EQ(f.kontrol().text, "başarılı");
    f.die();
    EXPECT_EQ(f.click("UserChoseToWatchAd"), "");
    ASSERT_NE(local->stand_in(), nullptr);
    f.w.step();
    EXPECT_EQ(f.kontrol().text, "reklam açık");
    // The stand-in covers the restart button: a finger there presses nothing of the run.
    const auto* ui = f.scene().system<engine::UiSystem>();
    const auto px = engine::buttons_named(f.scene(), "tekrarbaþlat")
                        .front()
                        ->entity()
                        .get<engine::UiRect>()
                        ->pixels(f.w.engine.screen_size());
    EXPECT_EQ(ui->button_at((px.min + px.max) * 0.5f), nullptr);
    if (watch) {
      f.w.run_for(local->timing().video_seconds + 0.1f);
      EXPECT_FALSE(f.player().öldümü);
      EXPECT_EQ(f.player().currenthp, 100);
    } else {
      EXPECT_EQ(f.click("close_ad"), "");
      f.w.run_for(local->timing().video_seconds + 0.1f);
      EXPECT_TRUE(f.player().öldümü);
    }
    EXPECT_EQ(f.kontrol().text, watch ? "Canlanma hakkını bu koşuda kullandın"
                                      : "Reklamı kapattığınız için ödül yüklenmedi");
    EXPECT_EQ(local->stand_in(), nullptr);
    EXPECT_FALSE(f.revive().interactable);
  }
}

}  // namespace
