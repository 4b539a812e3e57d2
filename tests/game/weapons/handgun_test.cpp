// The handgun: refused presses, its reloads with their magazine and pocket, and the reload
// block that only the end of a reload lifts.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

TEST(Handgun, StartsWithAFullMagazineOfTheStoredSize) {
  WeaponRig r;
  r.start();
  EXPECT_EQ(r.handgun->maxjarjör, 8);
  EXPECT_EQ(r.handgun->olanmermi, 8);
  EXPECT_EQ(r.handgun->range, 75);
  EXPECT_EQ(r.handgun->damage, 25);
  EXPECT_FLOAT_EQ(r.handgun->critic, 4);
  EXPECT_EQ(r.handgun->txt->text, "8");
  EXPECT_EQ(r.handgun->txt2->text, "20");
}

TEST(Handgun, AShotShowsItsFlashLightAndPulseAndIsHeard) {
  WeaponRig r;
  r.start();
  r.handgun->sıkma();
  r.handgun->sıkma();  // into nothing: no pause, so this one fires too
  EXPECT_EQ(r.handgun->olanmermi, 6);
  EXPECT_EQ(r.sounds("handgun_shot"), 2);
  EXPECT_TRUE(r.handgun->effect->active_self());
  EXPECT_TRUE(r.handgun->handgunshotlight->active_self());
  EXPECT_TRUE(r.handgun->anim->trigger_set("shot"));
  EXPECT_TRUE(r.handgun->crosshairAnim->trigger_set("VURAMK"));
  r.run_for(0.12f);
  EXPECT_FALSE(r.handgun->handgunshotlight->active_self());
  EXPECT_TRUE(r.handgun->effect->active_self());
  r.run_for(0.6f);
  EXPECT_FALSE(r.handgun->effect->active_self());
}

// Every press draws its roll, also the refused ones, and a refused press shows nothing.
TEST(Handgun, RefusedPressesDrawTheRollAndDoNothingElse) {
  struct Case {
    const char* why;
    int magazine;
    bool blocked;
    bool paused;
  };
  for (const Case& c : {Case{"empty magazine", 0, false, false},
                        Case{"reload block", 8, true, false}, Case{"pause", 8, false, true}}) {
    SCOPED_TRACE(c.why);
    WeaponRig r;
    r.start();
    r.handgun->olanmermi = c.magazine;
    r.handgun->canfire = c.blocked;
    if (c.paused) r.handgun->shottimer = r.now();  // not yet greater
    r.w.random.push_float(33);
    r.handgun->sıkma();
    EXPECT_EQ(r.w.random.floats_drawn, 1);
    EXPECT_FLOAT_EQ(r.handgun->randvalue, 33);
    EXPECT_EQ(r.handgun->olanmermi, c.magazine);
    EXPECT_FALSE(r.handgun->effect->active_self());
    EXPECT_EQ(r.sounds("handgun_shot"), 0);
    EXPECT_EQ(r.lines("reloading..."), 0);  // no reload of its own
  }
}

TEST(Handgun, ReloadCases) {
  struct Case {
    int magazine, pocket;
    const char* line;  // "" when refused
    const char* anim_bool;
    int magazine_after, pocket_after;
  };
  const Case cases[] = {
      {0, 20, "reloada ulastın ake", "reload0", 8, 12},
      {0, 3, "reloada ulastın loo", "reload", 3, 0},
      {5, 10, "reloada ulastın loo", "reload", 8, 7},
      {8, 10, "", "", 8, 10},  // full magazine
      {5, 0, "", "", 5, 0},    // empty pocket
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magazine) + " in the magazine, " + std::to_string(c.pocket) +
                 " in the pocket");
    WeaponRig r;
    r.start();
    r.handgun->olanmermi = c.magazine;
    r.handgun->cebimizdekimermisayısı = c.pocket;
    r.step();  // the frame tick works out the shortfall
    r.handgun->reload();
    EXPECT_EQ(r.lines("reloading..."), 1);
    const bool accepted = *c.line != 0;
    if (accepted) {
      EXPECT_EQ(r.lines(c.line), 1);
      EXPECT_TRUE(r.handgun->canfire);
      EXPECT_TRUE(r.handgun->anim->get_bool(c.anim_bool));
      r.run_for(1.28f);
      EXPECT_EQ(r.handgun->olanmermi, c.magazine);  // still waiting
    }
    r.run_for(0.04f);
    EXPECT_EQ(r.handgun->olanmermi, c.magazine_after);
    EXPECT_EQ(r.handgun->cebimizdekimermisayısı, c.pocket_after);
    EXPECT_FALSE(r.handgun->canfire);  // the end of the reload lifted the block
    if (accepted) {
      EXPECT_FALSE(r.handgun->anim->get_bool(c.anim_bool));
    }
  }
}

TEST(Handgun, AReloadMovesTheCountFixedWhenItWasAccepted) {
  WeaponRig r;
  r.start();
  r.handgun->olanmermi = 5;
  r.handgun->cebimizdekimermisayısı = 10;
  r.step();
  r.handgun->reload();
  r.handgun->ammmopack(15);  // a pick-up during the wait
  r.run_for(1.32f);
  EXPECT_EQ(r.handgun->olanmermi, 8);
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 22);
}

TEST(Handgun, ASecondReloadBeforeTheCooldownOnlyWritesItsLine) {
  WeaponRig r;
  r.start();
  r.handgun->olanmermi = 2;
  r.step();
  r.handgun->reload();
  r.run_for(1.36f);  // done, but the cooldown of 1.4 s is not over
  r.handgun->olanmermi = 2;
  r.step();
  r.handgun->reload();
  EXPECT_EQ(r.lines("reloading..."), 2);
  EXPECT_EQ(r.lines("reloada ulastın loo"), 1);
  EXPECT_FALSE(r.handgun->canfire);
}

TEST(Handgun, WithoutItsEndBindingTheBlockOutlastsTheReload) {
  WeaponRig r;
  r.handgun->reloadbitince = {};
  r.start();
  r.handgun->olanmermi = 0;
  r.step();
  r.handgun->reload();
  r.run_for(5);
  EXPECT_EQ(r.handgun->olanmermi, 8);
  r.handgun->sıkma();
  EXPECT_EQ(r.handgun->olanmermi, 8);
  r.handgun->atesedebilir();
  r.handgun->sıkma();
  EXPECT_EQ(r.handgun->olanmermi, 7);
}

TEST(Handgun, AnEmptyStoreLeavesAHarmlessHandgunWhoseReloadStillBlocks) {
  WeaponRig r;
  r.w.store.remove(game::keys::kMagazine);
  r.handgun->reloadbitince = {};
  r.start();
  EXPECT_EQ(r.handgun->olanmermi, 0);
  r.handgun->reload();
  EXPECT_EQ(r.lines("reloada ulastın ake"), 1);  // moves nothing, but blocks
  r.run_for(1.4f);
  EXPECT_EQ(r.handgun->olanmermi, 0);
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 20);
  EXPECT_TRUE(r.handgun->canfire);
}

}  // namespace
