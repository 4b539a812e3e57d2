// The brain juice a critical head hit earns: credited, shown and stored 1.4 s later, whatever
// became of the weapon in between.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

void critical_head_hit(WeaponRig& r) {
  r.zombie(10, "kafa");
  r.step();
  r.w.random.push_float(0);
  r.handgun->sıkma();
}

TEST(Reward, ACriticalHitPaysTenAfterOnePointFourSeconds) {
  WeaponRig r;
  r.w.store.set_int(game::keys::kTotalBeyinSivisi, 30);
  r.start();
  critical_head_hit(r);
  auto* display = r.reward_display->get<engine::AnimController>();
  EXPECT_TRUE(display->trigger_set("headshot"));
  r.run_for(1.38f);
  EXPECT_EQ(r.wallet->beyinSivisi, 30);
  r.run_for(0.04f);
  EXPECT_EQ(r.wallet->beyinSivisi, 40);
  EXPECT_EQ(r.wallet->beyinSivisitext->text, "40");
  EXPECT_EQ(r.w.store.get_int(game::keys::kTotalBeyinSivisi), 40);
  EXPECT_EQ(r.handgun->brainjuicereward->text, "10");
}

// A wallet near the int's limit is held there, on screen and in the store, never wrapped negative.
TEST(Reward, AFullWalletStaysAtTheIntsLimit) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  WeaponRig r;
  r.w.store.set_int(game::keys::kTotalBeyinSivisi, kMax - 4);
  r.start();
  critical_head_hit(r);
  r.run_for(1.42f);
  EXPECT_EQ(r.wallet->beyinSivisi, kMax);
  EXPECT_EQ(r.w.store.get_int(game::keys::kTotalBeyinSivisi), kMax);
  EXPECT_EQ(r.wallet->beyinSivisitext->text, std::to_string(kMax));
}

TEST(Reward, TwoCriticalHitsHalfASecondApartPayEachOnItsOwnTime) {
  WeaponRig r;
  r.start();
  critical_head_hit(r);
  auto* display = r.reward_display->get<engine::AnimController>();
  display->reset_trigger("headshot");
  r.run_for(0.5f);
  r.handgun->shottimer = 0;
  critical_head_hit(r);
  EXPECT_TRUE(display->trigger_set("headshot"));
  r.run_for(0.9f);  // 1.42 s after the first (the second hit came a frame after the 0.5 s)
  EXPECT_EQ(r.wallet->beyinSivisi, 10);
  r.run_for(0.52f);  // 1.42 s after the second
  EXPECT_EQ(r.wallet->beyinSivisi, 20);
  EXPECT_EQ(r.w.store.get_int(game::keys::kTotalBeyinSivisi), 20);
}

// The reward waits on the wallet, so putting the weapon away or dying in the meantime, which
// deactivates the weapon and would abandon a wait of its own, loses nothing.
TEST(Reward, NothingIsLostWhenTheWeaponGoesAwayMeanwhile) {
  const std::pair<const char*, std::function<void(WeaponRig&)>> cases[] = {
      {"switched away",
       [](WeaponRig& r) {
         r.player->pompalivarmi = true;
         r.switching->shotgundegistirme();
       }},
      {"died", [](WeaponRig& r) { r.player->damage(200); }},
  };
  for (const auto& [what, meanwhile] : cases) {
    SCOPED_TRACE(what);
    WeaponRig r;
    r.start();
    critical_head_hit(r);
    r.run_for(0.5f);
    meanwhile(r);
    r.run_for(1);
    EXPECT_FALSE(r.handgun_entity->active_self());
    EXPECT_EQ(r.wallet->beyinSivisi, 10);
    EXPECT_EQ(r.w.store.get_int(game::keys::kTotalBeyinSivisi), 10);
  }
}

TEST(Reward, TheShotgunAndTheUziPayFive) {
  for (bool uzi : {false, true}) {
    SCOPED_TRACE(uzi ? "uzi" : "shotgun");
    WeaponRig r;
    (uzi ? r.player->uzivarmi : r.player->pompalivarmi) = true;
    r.start();
    r.switching->shotgundegistirme();
    r.zombie(10, "kafa");
    r.step();
    r.w.random.push_float(0);
    if (uzi) {
      r.uzi->onpointerdown();
      r.step();
      r.uzi->onpointerup();
    } else {
      r.w.random.push_int(0);  // no scatter
      r.w.random.push_int(0);
      r.shotgun->atesetme();
    }
    r.run_for(1.45f);
    EXPECT_EQ(r.wallet->beyinSivisi, 5);
    EXPECT_EQ((uzi ? r.uzi->brainjuicereward : r.shotgun->brainjuicereward)->text, "5");
  }
}

}  // namespace
