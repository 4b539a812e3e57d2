// The shotgun: its scattered shot, its pause, and a reload that never blocks the fire button
// and moves whatever the shortfall is when its wait ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

struct Shotgun : testing::Test {
  WeaponRig r;
  Shotgun() {
    r.player->pompalivarmi = true;
    r.start();
    r.switching->shotgundegistirme();
    r.step();
  }
  void fire(int dx = 0, int dy = 0) {
    r.w.random.push_float(50);
    r.w.random.push_int(dx);
    r.w.random.push_int(dy);
    r.shotgun->atesetme();
  }
};

TEST_F(Shotgun, StartsFromTheStoreWithItsMarkerHidden) {
  EXPECT_EQ(r.shotgun->maxmermi, 5);
  EXPECT_EQ(r.shotgun->olanmermii, 5);
  EXPECT_EQ(r.shotgun->range, 35);
  EXPECT_FLOAT_EQ(r.shotgun->critic, 40);
  EXPECT_FALSE(r.shotgun->hitmarker->active_self());
}

TEST_F(Shotgun, AShotRacksThePumpFlashesAndIsHeard) {
  fire();
  EXPECT_EQ(r.shotgun->olanmermii, 4);
  EXPECT_TRUE(r.shotgun->reloadSound->active_self());
  EXPECT_TRUE(r.shotgun->effect->active_self());
  EXPECT_TRUE(r.shotgun->shotgunshotlight->active_self());
  EXPECT_TRUE(r.shotgun->anim->trigger_set("sekmeanim"));
  EXPECT_EQ(r.sounds("shotgun_shot"), 1);
  r.run_for(0.12f);
  EXPECT_FALSE(r.shotgun->shotgunshotlight->active_self());
  r.run_for(0.2f);
  EXPECT_FALSE(r.shotgun->reloadSound->active_self());
  EXPECT_TRUE(r.shotgun->effect->active_self());
  r.run_for(0.4f);
  EXPECT_FALSE(r.shotgun->effect->active_self());
}

// Two shots into nothing, no pause between them: the second is heard over the first.
TEST_F(Shotgun, AShotOverARingingOneIsHeardToo) {
  fire();
  fire();
  EXPECT_EQ(r.shotgun->olanmermii, 3);
  EXPECT_TRUE(r.shotgun->shottttt->playing());
  EXPECT_EQ(r.sounds("shotgun_shot"), 2);
}

// The scatter's draws are clamped into the range the shotgun asks for, so pushing far-off values
// shows its ends; where the blood lands on a head-tagged wall shows the pixel the ray took.
TEST_F(Shotgun, TheScatterRunsFromTwentyPixelsBeforeTheCentreToNineteenAfter) {
  r.wall(10, "kafa");
  r.step();
  const engine::Vec2 screen = r.w.engine.screen_size();
  const engine::Vec2 centre{screen.x / 2, screen.y / 2};
  for (auto [pushed, expected] : {std::pair{1000, 19}, std::pair{-1000, -20}}) {
    SCOPED_TRACE(pushed);
    fire(pushed, pushed);
    r.step();  // the copy is a root from the next frame's list
    const engine::Ray ray = r.shotgun->cam->screen_point_to_ray(
        {centre.x + static_cast<float>(expected), centre.y + static_cast<float>(expected)}, screen);
    const float t = (-9.5f - ray.origin.z) / ray.direction.z;  // the wall's near face
    engine::Entity* copy = nullptr;
    for (engine::Entity* e : r.w.scene().roots())
      if (e->name == "kan") copy = e;
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->position().x, ray.origin.x + ray.direction.x * t, 1e-3f);
    EXPECT_NEAR(copy->position().y, ray.origin.y + ray.direction.y * t, 1e-3f);
    r.w.scene().destroy(*copy);
    r.run_for(1);
  }
}

TEST_F(Shotgun, TheSecondOfTwoPressesHalfASecondApartFiresOnlyIfTheFirstStruckNothing) {
  fire();
  r.run_for(0.5f);
  fire();
  EXPECT_EQ(r.shotgun->olanmermii, 3);

  r.wall(10);
  r.run_for(1);
  fire();
  r.run_for(0.5f);
  fire();
  EXPECT_EQ(r.shotgun->olanmermii, 2);
}

TEST_F(Shotgun, ReloadCases) {
  struct Case {
    int magazine, pocket, shots_during_wait, magazine_after, pocket_after;
  };
  for (const Case& c : {Case{2, 10, 0, 5, 7}, Case{2, 2, 0, 4, 0}, Case{3, 10, 1, 4, 8}}) {
    SCOPED_TRACE(std::to_string(c.magazine) + "/" + std::to_string(c.pocket));
    r.shotgun->olanmermii = c.magazine;
    r.shotgun->cebimdekimermisayisi = c.pocket;
    r.shotgun->reloadtimer = 0;
    r.shotgun->shottimer = 0;
    r.shotgun->reload();
    EXPECT_EQ(r.shotgun->alinacakmermisayisi, std::min(5 - c.magazine, c.pocket));
    for (int i = 0; i < c.shots_during_wait; ++i) fire();  // no block while it waits
    r.run_for(2.28f);
    EXPECT_EQ(r.shotgun->olanmermii, c.magazine - c.shots_during_wait);
    r.run_for(0.04f);
    EXPECT_EQ(r.shotgun->olanmermii, c.magazine_after);
    EXPECT_EQ(r.shotgun->cebimdekimermisayisi, c.pocket_after);
    r.run_for(0.2f);  // past the reload time
  }
  EXPECT_EQ(r.lines("shotgun reloading..."), 3);
}

TEST_F(Shotgun, ARefusedReloadStillWorksOutTheShortfall) {
  r.shotgun->olanmermii = 3;
  r.shotgun->cebimdekimermisayisi = 10;
  r.shotgun->reload();
  fire();
  r.step();
  r.shotgun->reload();  // refused by the reload time, but counts the shot just fired
  EXPECT_EQ(r.shotgun->alinacakmermisayisi, 3);
  r.run_for(2.4f);
  EXPECT_EQ(r.shotgun->olanmermii, 5);
  EXPECT_EQ(r.shotgun->cebimdekimermisayisi, 7);
}

TEST_F(Shotgun, AFullMagazineOrAnEmptyPocketStartsNoReload) {
  r.shotgun->cebimdekimermisayisi = 10;
  r.shotgun->reload();  // full
  r.shotgun->olanmermii = 1;
  r.shotgun->cebimdekimermisayisi = 0;
  r.shotgun->reload();  // empty pocket
  r.run_for(2.5f);
  EXPECT_EQ(r.shotgun->olanmermii, 1);
  EXPECT_EQ(r.shotgun->reloadtimer, 0);
  EXPECT_EQ(r.lines("shotgun reloading..."), 2);
}

}  // namespace

namespace {

TEST_F(Shotgun, ARefusedPressStillDrawsTheRollAndTheScatter) {
  for (const char* why : {"empty magazine", "pause"}) {
    SCOPED_TRACE(why);
    r.shotgun->olanmermii = std::string(why) == "pause" ? 5 : 0;
    r.shotgun->shottimer = std::string(why) == "pause" ? r.now() : 0;
    const int floats = r.w.random.floats_drawn, ints = r.w.random.ints_drawn;
    fire();
    EXPECT_EQ(r.w.random.floats_drawn, floats + 1);
    EXPECT_EQ(r.w.random.ints_drawn, ints + 2);
    EXPECT_EQ(r.shotgun->olanmermii, std::string(why) == "pause" ? 5 : 0);
    EXPECT_FALSE(r.shotgun->effect->active_self());
  }
}

}  // namespace
