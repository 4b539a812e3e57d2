// The uzi: automatic fire while held, its pause, its reload block and the damage upgrade that
// scales its hit amounts.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

// The flag uzivarmi must be set before shotgundegistirme(), which goes by it to bring out the uzi.
struct Uzi : testing::Test {
  WeaponRig r;
  Uzi() {
    r.player->uzivarmi = true;
    r.start();
    r.switching->shotgundegistirme();
    r.step();
  }
};

TEST_F(Uzi, HeldWithThreeBulletsItFiresExactlyThreeAPauseApart) {
  r.uzi->olanmermi = 3;
  r.uzi->onpointerdown();
  std::vector<float> shots;
  // A shot shows as a drop in the magazine across one frame. The loop runs longer than three shots
  // need, so a fourth would be caught.
  for (int i = 0; i < 60; ++i) {
    const int before = r.uzi->olanmermi;
    r.step();
    if (r.uzi->olanmermi != before) shots.push_back(r.now());
  }
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_NEAR(shots[1] - shots[0], 0.12f, 1e-4f);  // the first tick after the 0.1 s pause
  EXPECT_NEAR(shots[2] - shots[1], 0.12f, 1e-4f);
  EXPECT_EQ(r.lines("ates"), 3);
  EXPECT_EQ(r.sounds("uzi_shot"), 3);
  EXPECT_EQ(r.w.random.floats_drawn, 3);  // drawn only for shots fired
  r.uzi->onpointerup();
  r.uzi->onpointerdown();
  r.run_for(0.5f);
  EXPECT_EQ(r.uzi->olanmermi, 0);
  EXPECT_EQ(r.lines("ates"), 3);
}

TEST_F(Uzi, ItsPauseStartsWhetherOrNotTheRayStruck) {
  r.uzi->onpointerdown();
  r.step();
  EXPECT_EQ(r.lines("ates"), 1);
  EXPECT_FLOAT_EQ(r.uzi->shottimer, r.now() + 0.1f);
}

TEST_F(Uzi, ReleasedItStopsAndTheFlagKeepsWhileItIsPutAway) {
  r.uzi->onpointerdown();
  r.step();
  r.switching->silahdegistirme();
  r.run_for(1);
  EXPECT_EQ(r.lines("ates"), 1);  // not in hand: no firing step
  EXPECT_TRUE(r.uzi->ates);
  r.switching->shotgundegistirme();
  r.step(2);
  EXPECT_EQ(r.lines("ates"), 2);  // fires the moment it is back in hand
}

TEST_F(Uzi, ReloadCases) {
  struct Case {
    int magazine, pocket, magazine_after, pocket_after;
  };
  // A full magazine holds 25, so from 10 the shortfall is 15: a pocket of 40 covers it and keeps
  // 25, while a pocket of 6 gives all it has and leaves 16 loaded.
  for (const Case& c : {Case{10, 40, 25, 25}, Case{10, 6, 16, 0}}) {
    SCOPED_TRACE(std::to_string(c.magazine) + "/" + std::to_string(c.pocket));
    r.uzi->olanmermi = c.magazine;
    r.uzi->cebimdekitoplammermi = c.pocket;
    // Both cases share one rig, and each runs for only 2.2 s of the 2.3 s reload time, so without
    // this the second reload would be refused.
    r.uzi->reloadtimer = 0;
    const int lines = r.lines("reloading....");
    r.uzi->reload();
    EXPECT_EQ(r.lines("reloading...."), lines + 1);
    EXPECT_FALSE(r.uzi->canfire);
    EXPECT_TRUE(r.uzi->anim->get_bool("reload"));
    r.run_for(2.16f);
    EXPECT_EQ(r.uzi->olanmermi, c.magazine);
    r.run_for(0.04f);
    EXPECT_EQ(r.uzi->olanmermi, c.magazine_after);
    EXPECT_EQ(r.uzi->cebimdekitoplammermi, c.pocket_after);
    EXPECT_FALSE(r.uzi->anim->get_bool("reload"));
    EXPECT_TRUE(r.uzi->canfire);  // the end of the reload lifted the block
  }
}

TEST_F(Uzi, AReloadInsideTheReloadTimeOrWithNothingToMoveWritesNothing) {
  r.uzi->reloadtime = 3;
  r.uzi->olanmermi = 10;
  r.uzi->reload();
  r.run_for(1);
  r.uzi->olanmermi = 5;
  r.uzi->reload();
  EXPECT_EQ(r.lines("reloading...."), 1);
  r.run_for(3);
  r.uzi->olanmermi = 25;
  r.uzi->reload();  // full
  r.uzi->olanmermi = 5;
  r.uzi->cebimdekitoplammermi = 0;
  r.uzi->reload();  // empty pocket
  EXPECT_EQ(r.lines("reloading...."), 1);
}

TEST_F(Uzi, WithoutItsEndBindingTheBlockOutlastsTheReloadEvenHeld) {
  // The binding is what calls atesedebilir() when a reload ends. Without it the bullets still
  // move, but the block stays until the call below; the trigger is still held then, so the next
  // frame fires.
  r.uzi->reloadbitince = {};
  r.uzi->olanmermi = 10;
  r.uzi->reload();
  r.uzi->onpointerdown();
  r.run_for(4);
  EXPECT_EQ(r.uzi->olanmermi, 25);
  EXPECT_EQ(r.lines("ates"), 0);
  r.uzi->atesedebilir();
  r.step();
  EXPECT_EQ(r.lines("ates"), 1);
}

TEST(UziDamage, TheUpgradeScalesTheHitAmountsFromItsBaseValue) {
  struct Case {
    int damage;
    float body, head, knee;
  };
  // Each amount is its value at damage 15 times damage / 15: at 28 the body takes 20 * 28 / 15 =
  // 37.33 and the knee 10 * 28 / 15 = 18.67.
  for (const Case& c :
       {Case{15, 20, 25, 10}, Case{0, 0, 0, 0}, Case{28, 37.333332f, 46.666668f, 18.666666f}}) {
    SCOPED_TRACE(c.damage);
    // The damage is read while the rig is being built, so it has to go in through the
    // constructor's hook; the Uzi fixture's rig would already be complete here.
    WeaponRig r([&](engine::MemoryStore& store) { store.set_int(game::keys::kUdamage, c.damage); });
    r.player->uzivarmi = true;
    r.start();
    r.switching->shotgundegistirme();
    r.step();
    EXPECT_EQ(r.uzi->damage, c.damage);
    EXPECT_FLOAT_EQ(r.uzi->body_damage(), c.body);
    EXPECT_FLOAT_EQ(r.uzi->head_damage(), c.head);
    EXPECT_FLOAT_EQ(r.uzi->knee_damage(), c.knee);
  }
}

}  // namespace
