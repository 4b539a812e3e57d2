// The weapons through a death and a revive: nothing fires, switches or reloads for a dead
// player, a revive puts the handgun in hand with its whole screen, and a reload cut short by a
// switch, a death or a revive leaves its weapon ready when it comes back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

// Each weapon in hand, full, at the death: from then on its fire button does nothing, though a
// press still draws what any press draws (the uzi draws only for a shot it fires), and the uzi
// held through the death stops.
TEST(Death, ADeadPlayersWeaponsFireNoMore) {
  struct Case {
    const char* weapon;
    int floats, ints;
  };
  for (const Case& c : {Case{"handgun", 1, 0}, Case{"shotgun", 1, 2}, Case{"uzi", 0, 0}}) {
    SCOPED_TRACE(c.weapon);
    const std::string weapon = c.weapon;
    WeaponRig r;
    r.player->pompalivarmi = weapon == "shotgun";
    r.player->uzivarmi = weapon == "uzi";
    r.start();
    if (weapon != "handgun") r.switching->shotgundegistirme();
    r.step();
    auto magazine = [&] {
      return weapon == "handgun"   ? r.handgun->olanmermi
             : weapon == "shotgun" ? r.shotgun->olanmermii
                                   : r.uzi->olanmermi;
    };
    const int full = magazine();
    ASSERT_GT(full, 0);
    if (weapon == "uzi") r.uzi->onpointerdown();  // held through the death
    r.player->damage(200);
    const int floats = r.w.random.floats_drawn, ints = r.w.random.ints_drawn;
    if (weapon == "handgun") r.handgun->sıkma();  // a press from a button still shown
    if (weapon == "shotgun") r.shotgun->atesetme();
    r.run_for(1);
    EXPECT_EQ(magazine(), full);
    EXPECT_EQ(r.w.random.floats_drawn, floats + c.floats);
    EXPECT_EQ(r.w.random.ints_drawn, ints + c.ints);
    EXPECT_EQ(r.lines("ates"), 0);
    for (const char* clip : {"handgun_shot", "shotgun_shot", "uzi_shot"})
      EXPECT_EQ(r.sounds(clip), 0) << clip;
    EXPECT_FALSE(r.handgun_entity->active_self());
    EXPECT_FALSE(r.shotgun_entity->active_self());
    EXPECT_EQ(r.uzi_entity->active_self(), weapon == "uzi");  // left in view
  }
}

// The second before the death screen: the switch buttons bring back nothing the death hid, the
// reload buttons start nothing, and the revive's own switch still puts the handgun in hand.
TEST(Death, ADeadPlayersSwitchAndReloadButtonsDoNothing) {
  WeaponRig r;
  r.player->pompalivarmi = true;
  r.start();
  r.handgun->olanmermi = 3;
  r.step();
  r.player->damage(200);
  r.switching->shotgundegistirme();
  r.switching->silahdegistirme();
  r.handgun->reload();
  r.shotgun->reload();
  r.uzi->reload();
  r.run_for(0.6f);
  EXPECT_FALSE(r.handgun_entity->active_self());
  EXPECT_FALSE(r.shotgun_entity->active_self());
  EXPECT_FALSE(r.switching->shotgunses->active_self());
  EXPECT_TRUE(r.switching->shotgunbutton->active_self());
  EXPECT_FALSE(r.handgun->canfire);
  EXPECT_EQ(r.lines("reloading..."), 0);
  EXPECT_EQ(r.lines("shotgun reloading..."), 0);
  r.player->videoizlendi();
  EXPECT_TRUE(r.handgun_entity->active_self());
  EXPECT_TRUE(r.switching->handgunshotbutton->active_self());
  r.handgun->sıkma();
  EXPECT_EQ(r.handgun->olanmermi, 2);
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

// Each way a reload can be cut short: the weapon comes back as a finished reload leaves it,
// with the bullets where the cut left them, and its next reload runs as any other.
TEST(ReloadCutShort, TheHandgunComesBackReady) {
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
    r.handgun->olanmermi = 2;
    r.step();
    r.handgun->reload();
    r.run_for(0.5f);
    interrupt(r);
    r.step();
    EXPECT_FALSE(r.handgun->canfire);
    EXPECT_FALSE(r.handgun->anim->get_bool("reload"));
    r.run_for(1.5f);
    EXPECT_EQ(r.handgun->olanmermi, 2);  // the cut reload moved nothing
    EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 20);
    r.handgun->sıkma();
    EXPECT_EQ(r.handgun->olanmermi, 1);
    r.step();
    r.handgun->reload();
    r.run_for(1.35f);
    EXPECT_EQ(r.handgun->olanmermi, 8);
    EXPECT_FALSE(r.handgun->canfire);
  }
}

// The uzi stays in hand through a death, so there it is the revive, which puts the handgun in
// hand, that cuts its reload.
TEST(ReloadCutShort, TheUziComesBackReady) {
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
    EXPECT_EQ(r.uzi->cebimdekitoplammermi, 40);
    EXPECT_TRUE(r.uzi->canfire);
    EXPECT_FALSE(r.uzi->anim->get_bool("reload"));
    r.uzi->onpointerdown();
    r.step();
    r.uzi->onpointerup();
    EXPECT_EQ(r.uzi->olanmermi, 4);
    r.uzi->reload();
    r.run_for(2.2f);
    EXPECT_EQ(r.uzi->olanmermi, 25);
    EXPECT_TRUE(r.uzi->canfire);
  }
}

}  // namespace
