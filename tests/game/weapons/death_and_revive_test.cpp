// The weapons through a death and a revive: nothing fires from a dead player, a revive puts the
// handgun in hand with its whole screen, and a reload cut short by a switch, a death or a revive
// is mended by the next reload press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

TEST(Death, ADeadPlayersWeaponsFireNoMoreEvenWithTheUziHeld) {
  WeaponRig r;
  r.player->uzivarmi = true;
  r.start();
  r.switching->shotgundegistirme();
  r.uzi->onpointerdown();
  r.step();
  const int fired = r.lines("ates");
  const int shells = r.shotgun->olanmermii;
  r.player->damage(200);
  r.run_for(1);
  EXPECT_EQ(r.lines("ates"), fired);
  EXPECT_TRUE(r.uzi_entity->active_self());  // left in view
  r.handgun->sıkma();                        // a press from a button still shown
  r.shotgun->atesetme();
  EXPECT_EQ(r.handgun->olanmermi, 8);
  EXPECT_EQ(r.shotgun->olanmermii, shells);
  EXPECT_FALSE(r.handgun_entity->active_self());
  EXPECT_FALSE(r.shotgun_entity->active_self());
}

TEST(Revive, PutsTheHandgunInHandWithItsOwnScreen) {
  for (bool uzi : {false, true}) {
    SCOPED_TRACE(uzi ? "died with the uzi" : "died with the shotgun");
    WeaponRig r;
    (uzi ? r.player->uzivarmi : r.player->pompalivarmi) = true;
    r.start();
    r.switching->shotgundegistirme();
    r.player->damage(200);
    r.run_for(1.1f);
    EXPECT_TRUE(r.death_screen->active_self());
    r.player->videoizlendi();
    EXPECT_TRUE(r.handgun_entity->active_self());
    EXPECT_FALSE(r.shotgun_entity->active_self());
    EXPECT_FALSE(r.uzi_entity->active_self());
    EXPECT_TRUE(r.switching->hgcrosshair->active_self());
    EXPECT_TRUE(r.switching->hgammo->active_self());
    EXPECT_TRUE(r.switching->handgunshotbutton->active_self());
    EXPECT_FALSE(r.switching->uzishotbutton->active_self());
    EXPECT_FALSE(r.switching->sgammo->active_self());
    EXPECT_FALSE(r.death_screen->active_self());
    EXPECT_FLOAT_EQ(r.player->currenthp, 100);
    EXPECT_FALSE(r.player->öldümü);
    EXPECT_EQ(r.body->axis_locks(), 116);
  }
}

TEST(Revive, TheDeathScreenDueBeforeItStaysAway) {
  WeaponRig r;
  r.start();
  r.player->damage(200);
  r.run_for(0.5f);
  r.player->videoizlendi();
  r.run_for(1);
  EXPECT_FALSE(r.death_screen->active_self());
}

TEST(Revive, PassesThroughWhatIsSolidForThreeSeconds) {
  WeaponRig r;
  r.start();
  r.player->damage(200);
  r.step();
  r.player->videoizlendi();
  EXPECT_TRUE(r.capsule->is_trigger());
  r.run_for(2.98f);
  EXPECT_TRUE(r.capsule->is_trigger());
  r.run_for(0.04f);
  EXPECT_FALSE(r.capsule->is_trigger());
}

// Each way a reload can be cut short, and what the next reload press finds.
TEST(ReloadCutShort, TheNextReloadPressMendsIt) {
  const std::pair<const char*, std::function<void(WeaponRig&)>> interruptions[] = {
      {"switched away and back",
       [](WeaponRig& r) {
         r.switching->shotgundegistirme();
         r.step();
         r.switching->silahdegistirme();
       }},
      {"died and revived",
       [](WeaponRig& r) {
         r.player->damage(200);
         r.step();
         r.player->videoizlendi();
       }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    SCOPED_TRACE(what);
    WeaponRig r;
    r.player->pompalivarmi = true;
    r.player->uzivarmi = true;
    r.start();
    // The handgun.
    r.handgun->olanmermi = 2;
    r.step();
    r.handgun->reload();
    r.run_for(0.5f);
    interrupt(r);
    r.run_for(1.5f);
    EXPECT_EQ(r.handgun->olanmermi, 2);  // the cut reload moved nothing
    r.handgun->reload();
    r.run_for(1.35f);
    EXPECT_EQ(r.handgun->olanmermi, 8);
    EXPECT_FALSE(r.handgun->canfire);
    r.handgun->sıkma();
    EXPECT_EQ(r.handgun->olanmermi, 7);
  }
}

// The uzi stays in hand through a death, so there it is the revive, which puts the handgun in
// hand, that cuts its reload.
TEST(ReloadCutShort, TheUziToo) {
  const std::pair<const char*, std::function<void(WeaponRig&)>> interruptions[] = {
      {"switched away", [](WeaponRig& r) { r.switching->silahdegistirme(); }},
      {"revived",
       [](WeaponRig& r) {
         r.player->damage(200);
         r.step();
         r.player->videoizlendi();
       }},
  };
  for (const auto& [what, interrupt] : interruptions) {
    SCOPED_TRACE(what);
    WeaponRig r;
    r.player->uzivarmi = true;
    r.start();
    r.switching->shotgundegistirme();
    r.step();
    r.uzi->olanmermi = 5;
    r.uzi->reload();
    r.run_for(1);
    interrupt(r);
    r.run_for(2);
    r.switching->shotgundegistirme();
    r.step();
    EXPECT_EQ(r.uzi->olanmermi, 5);
    EXPECT_FALSE(r.uzi->canfire);
    r.uzi->reload();
    r.run_for(2.2f);
    EXPECT_EQ(r.uzi->olanmermi, 25);
    EXPECT_TRUE(r.uzi->canfire);
  }
}

}  // namespace
