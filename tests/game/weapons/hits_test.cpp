// What a shot that strikes does, weapon by weapon and zone by zone: the zombie's loss or knee,
// the blood left behind, the lines written and the pause that follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

enum class Weapon { Handgun, Shotgun, Uzi };

// Puts `weapon` in hand and fires it once at what is straight ahead, with `roll` as its draw.
void fire(WeaponRig& r, Weapon weapon, float roll) {
  r.w.random.push_float(roll);
  switch (weapon) {
    case Weapon::Handgun:
      r.handgun->sıkma();
      break;
    case Weapon::Shotgun:
      r.player->pompalivarmi = true;
      r.switching->shotgundegistirme();
      r.step();
      r.w.random.push_int(0);  // no scatter
      r.w.random.push_int(0);
      r.shotgun->atesetme();
      break;
    case Weapon::Uzi:
      r.player->uzivarmi = true;
      r.switching->shotgundegistirme();
      r.uzi->onpointerdown();
      r.step();
      r.uzi->onpointerup();
      break;
  }
}

struct HitCase {
  Weapon weapon;
  std::string zone;
  float roll;
  float hp_after;  // of 100
  int blood;
  const char* line;  // written once, or ""
  bool knee_off;     // the struck knee shrunk away
};

TEST(Hits, EachZoneOfEachWeapon) {
  // Base values: handgun damage 25, critical 4; shotgun critical 40; uzi damage 15, critical 8.
  const HitCase cases[] = {
      {Weapon::Handgun, "enemybody", 50, 75, 1, "efekolustu", false},
      {Weapon::Handgun, "kafa", 50, 75, 1, "efekolustu", false},
      {Weapon::Handgun, "kafa", 4, 75, 1, "efekolustu",
       false},  // equal to the chance: not critical
      {Weapon::Handgun, "diz", 50, 75, 0, "", false},
      {Weapon::Handgun, "soldiz", 50, 75, 0, "", false},
      {Weapon::Shotgun, "enemybody", 50, 50, 0, "cARPTI", false},
      {Weapon::Shotgun, "kafa", 50, 0, 1, "NORMAL VURUŞ", false},
      {Weapon::Shotgun, "diz", 50, 100, 0, "dizecarptı", true},
      {Weapon::Shotgun, "soldiz", 50, 100, 0, "soldizecarptı", true},
      {Weapon::Uzi, "enemybody", 50, 80, 1, "", false},
      {Weapon::Uzi, "kafa", 50, 75, 1, "", false},
      {Weapon::Uzi, "diz", 50, 90, 0, "", false},
      {Weapon::Uzi, "soldiz", 50, 90, 0, "", false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.zone + " roll " + std::to_string(c.roll) + " weapon " +
                 std::to_string(static_cast<int>(c.weapon)));
    WeaponRig r;
    WeaponRig::Zombie z = r.zombie(10, c.zone);
    r.start();
    fire(r, c.weapon, c.roll);
    EXPECT_FLOAT_EQ(z.c->enemycurrenthp, c.hp_after);
    EXPECT_EQ(r.blood_copies(), c.blood);
    if (*c.line) {
      EXPECT_EQ(r.lines(c.line), 1);
    }
    engine::Entity* knee = c.zone == "diz" ? z.c->diz.get() : z.c->soldiz.get();
    EXPECT_EQ(knee->local_scale() == engine::Vec3{}, c.knee_off);
    EXPECT_TRUE(z.root->active_self());
    EXPECT_EQ(z.c->head->local_scale(), engine::Vec3::one());  // no head taken
  }
}

TEST(Hits, CriticalHeadHitsKillWithoutBloodAndMarkTheShotgunLonger) {
  for (Weapon weapon : {Weapon::Handgun, Weapon::Shotgun, Weapon::Uzi}) {
    SCOPED_TRACE(static_cast<int>(weapon));
    WeaponRig r;
    WeaponRig::Zombie z = r.zombie(10, "kafa");
    r.start();
    fire(r, weapon, 0);
    EXPECT_EQ(z.c->head->local_scale(), engine::Vec3{});
    EXPECT_FLOAT_EQ(z.c->enemycurrenthp, 100);  // no body damage
    EXPECT_EQ(r.blood_copies(), 0);
    if (weapon == Weapon::Shotgun) {
      EXPECT_EQ(r.lines("CRİTİCAL VURUŞ"), 1);
      EXPECT_EQ(r.lines("AMK"), 1);
      EXPECT_TRUE(r.shotgun->hitmarker->active_self());
      r.run_for(0.4f);
      EXPECT_TRUE(r.shotgun->hitmarker->active_self());
      r.run_for(0.12f);
      EXPECT_FALSE(r.shotgun->hitmarker->active_self());
    }
  }
}

TEST(Hits, TheShotgunsMarkerShowsForAThirdOfASecondOnOtherZombieHits) {
  WeaponRig r;
  r.zombie(10, "enemybody");
  r.start();
  fire(r, Weapon::Shotgun, 50);
  EXPECT_TRUE(r.shotgun->hitmarker->active_self());
  r.run_for(0.28f);
  EXPECT_TRUE(r.shotgun->hitmarker->active_self());
  r.run_for(0.04f);
  EXPECT_FALSE(r.shotgun->hitmarker->active_self());
}

// A zone on something with no zombie behind it: nothing to hurt and nothing to pay, but the
// bullet, the blood and the pause go as for any struck collider, and nothing breaks. The roll
// of 0 would make a head hit critical, so no head leaves blood.
TEST(Hits, AZoneWithNoZombieSpendsTheShotAndActsOnNothing) {
  struct Case {
    Weapon weapon;
    const char* tag;
    int blood;
  };
  const Case cases[] = {
      {Weapon::Handgun, "enemybody", 1}, {Weapon::Handgun, "kafa", 0},  {Weapon::Handgun, "diz", 0},
      {Weapon::Shotgun, "enemybody", 0}, {Weapon::Shotgun, "kafa", 0},  {Weapon::Shotgun, "diz", 0},
      {Weapon::Shotgun, "soldiz", 0},    {Weapon::Uzi, "enemybody", 1}, {Weapon::Uzi, "kafa", 0},
      {Weapon::Uzi, "soldiz", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " weapon " + std::to_string(static_cast<int>(c.weapon)));
    WeaponRig r;
    r.wall(10, c.tag);
    r.start();
    fire(r, c.weapon, 0);
    switch (c.weapon) {
      case Weapon::Handgun:
        EXPECT_EQ(r.handgun->olanmermi, 7);
        EXPECT_FLOAT_EQ(r.handgun->shottimer, r.now() + 0.4f);
        break;
      case Weapon::Shotgun:
        EXPECT_EQ(r.shotgun->olanmermii, 4);
        EXPECT_FLOAT_EQ(r.shotgun->shottimer, r.now() + 0.9f);
        break;
      case Weapon::Uzi:
        EXPECT_EQ(r.uzi->olanmermi, 24);
        EXPECT_GT(r.uzi->shottimer, 0);
        break;
    }
    EXPECT_EQ(r.blood_copies(), c.blood);
    r.run_for(1.5f);
    EXPECT_EQ(r.wallet->beyinSivisi, 0);
  }
}

TEST(Hits, AWallSpendsTheShotAndStartsThePauseWithNoBlood) {
  WeaponRig r;
  r.wall(10);
  r.start();
  r.handgun->sıkma();
  EXPECT_EQ(r.handgun->olanmermi, 7);
  EXPECT_EQ(r.blood_copies(), 0);
  r.run_for(0.2f);
  r.handgun->sıkma();
  EXPECT_EQ(r.handgun->olanmermi, 7);  // refused: inside the pause
}

TEST(Hits, TheShotStopsAtTheWeaponsRange) {
  WeaponRig r;
  r.w.store.set_int(game::keys::kRange, 9);
  WeaponRig::Zombie z = r.zombie(10, "enemybody");
  r.start();
  r.handgun->sıkma();
  EXPECT_FLOAT_EQ(z.c->enemycurrenthp, 100);
  EXPECT_FLOAT_EQ(r.handgun->shottimer, 0);  // struck nothing: no pause
}

}  // namespace

namespace {

TEST(Hits, BloodFacesOutOfTheSurfaceItStruck) {
  WeaponRig r;
  engine::Entity& slab = r.wall(10, "enemybody");
  slab.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 30));
  r.start();
  r.handgun->sıkma();
  r.step();
  engine::Entity* copy = nullptr;
  for (engine::Entity* e : r.w.scene().roots())
    if (e->name == "kan") copy = e;
  ASSERT_NE(copy, nullptr);
  const engine::Vec3 normal = slab.rotation() * engine::Vec3::forward();  // its face towards us
  const engine::Vec3 facing = copy->forward();
  EXPECT_NEAR(facing.x, normal.x, 1e-4f);
  EXPECT_NEAR(facing.y, normal.y, 1e-4f);
  EXPECT_NEAR(facing.z, normal.z, 1e-4f);
  EXPECT_EQ(r.lines("efekolustu"), 1);
}

}  // namespace
