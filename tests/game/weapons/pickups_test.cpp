// What the player picks up on the road: the weapons and their shells, handgun ammunition, and
// the shotgun ammunition pack that only goes away.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

struct Pickups : testing::Test {
  WeaponRig r;
  Pickups() { r.start(); }
  // Touches a fresh pick-up tagged `tag`; true if it is on its way out.
  bool touch(const std::string& tag) {
    engine::Entity& e = r.w.scene().create(tag);
    e.tag = tag;
    auto& c = e.add<engine::BoxCollider>();
    c.set_trigger(true);
    e.set_position({50, 0, 0});
    r.w.scene().flush_loads();
    r.player->on_trigger_enter(c);
    return r.w.scene().destroy_pending(e);
  }
  int pickup_sounds() { return r.audio.count("pick_up", engine::AudioDevice::Kind::OneShot); }
};

TEST_F(Pickups, TheFirstShotgunGivesTheWeaponAndTenShellsWithTheSoundTwice) {
  EXPECT_TRUE(touch("shotgun"));
  EXPECT_TRUE(r.player->pompalivarmi);
  EXPECT_EQ(r.shotgun->cebimdekimermisayisi, 10);
  EXPECT_EQ(pickup_sounds(), 2);
  EXPECT_TRUE(touch("shotgun"));
  EXPECT_EQ(r.shotgun->cebimdekimermisayisi, 20);
  EXPECT_EQ(pickup_sounds(), 3);
}

// A pocket near the int's limit is held there: signed overflow is undefined, and a wrapped
// pocket would be empty.
TEST_F(Pickups, AFullPocketStaysAtTheIntsLimit) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  touch("shotgun");
  const std::pair<const char*, std::function<std::int32_t&()>> cases[] = {
      {"shotgun", [&]() -> std::int32_t& { return r.shotgun->cebimdekimermisayisi; }},
      {"handgunammopack", [&]() -> std::int32_t& { return r.handgun->cebimizdekimermisayısı; }},
  };
  for (const auto& [tag, pocket] : cases) {
    SCOPED_TRACE(tag);
    pocket() = kMax - 3;
    touch(tag);
    EXPECT_EQ(pocket(), kMax);
  }
  r.handgun->cebimizdekimermisayısı = kMax - 1;
  r.handgun->ammmopack(40);
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, kMax);
  r.shotgun->cebimdekimermisayisi = kMax - 1;
  r.shotgun->ammopack(40);
  EXPECT_EQ(r.shotgun->cebimdekimermisayisi, kMax);
}

TEST_F(Pickups, TheUziTakesTheShotgunsPlaceUntilAnotherShotgunComes) {
  touch("shotgun");
  EXPECT_TRUE(touch("uzi"));
  EXPECT_TRUE(r.player->uzivarmi);
  EXPECT_FALSE(r.player->pompalivarmi);
  r.switching->shotgundegistirme();
  EXPECT_TRUE(r.uzi_entity->active_self());
  r.switching->silahdegistirme();
  touch("shotgun");  // a first pick-up again: two sounds
  EXPECT_EQ(pickup_sounds(), 2 + 1 + 2);
  EXPECT_TRUE(r.player->uzivarmi);
  r.switching->shotgundegistirme();
  EXPECT_TRUE(r.shotgun_entity->active_self());
}

TEST_F(Pickups, HandgunAmmunitionFillsThePocketAndFlashes) {
  EXPECT_TRUE(touch("handgunammopack"));
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 35);
  EXPECT_EQ(r.lines("ammoyacarptı"), 1);
  EXPECT_TRUE(r.player->handgunammoefekt->active_self());
  r.run_for(1.52f);
  EXPECT_FALSE(r.player->handgunammoefekt->active_self());
}

TEST_F(Pickups, AShotgunAmmunitionPackOnlyGoesAway) {
  EXPECT_TRUE(touch("shotgunammopack"));
  EXPECT_EQ(r.shotgun->cebimdekimermisayisi, 0);
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 20);
  EXPECT_EQ(pickup_sounds(), 0);
}

}  // namespace
