// The weapons seen alike in the real run: each one's names find its parts on the screen and
// under the camera, and the shared view follows the weapon in hand and its fire rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/weapons/weapon_view.h"
#include "tests/content/weapons_scene.h"

namespace {

struct WeaponView : testing_support::WeaponsScene {};

TEST_F(WeaponView, EachWeaponsNamesFindItsPartsInTheRun) {
  const std::vector<game::WeaponView> weapons = game::weapons_of(player->entity());
  ASSERT_EQ(weapons.size(), 3u);
  const game::WeaponNames* order[] = {&game::kHandgunNames, &game::kShotgunNames, &game::kUziNames};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    const game::WeaponView& v = weapons[i];
    const game::WeaponNames& n = *v.names;
    SCOPED_TRACE(n.entity);
    EXPECT_EQ(&n, order[i]);
    EXPECT_EQ(&v.weapon->entity(), camera->find(n.entity));
    EXPECT_TRUE(v.cam);
    for (const char* part : {n.crosshair, n.ammo, n.panel}) EXPECT_TRUE(canvas(part)) << part;
    for (const char* button : {n.fire, "reload"})
      EXPECT_TRUE(canvas(v.button(button).c_str())) << v.button(button);
  }
}

TEST_F(WeaponView, TheViewFollowsTheWeaponInHandAndItsFireRule) {
  const auto held = [&] {
    const std::vector<game::WeaponView> weapons = game::weapons_of(player->entity());
    const game::WeaponView* v = game::in_hand(weapons);
    return v ? std::string(v->names->entity) : std::string("none");
  };
  const auto would_fire = [&] {
    const std::vector<game::WeaponView> weapons = game::weapons_of(player->entity());
    return game::in_hand(weapons)->would_fire(*player, w.engine.time().game_time());
  };
  EXPECT_EQ(held(), "handgun");
  EXPECT_TRUE(would_fire());
  click("tabanca/reload");  // a full magazine: nothing to reload, nothing blocked
  EXPECT_TRUE(would_fire());
  h().olanmermi = 0;
  EXPECT_FALSE(would_fire());

  player->pompalivarmi = true;
  click("shotgundegistirme");
  EXPECT_EQ(held(), "shotgun");
  EXPECT_EQ(would_fire(), s().olanmermii >= 1);

  player->uzivarmi = true;
  player->pompalivarmi = false;
  click("silahdegistirme");
  click("shotgundegistirme");
  EXPECT_EQ(held(), "uzi");
  player->damage(200);
  w.step();
  EXPECT_FALSE(would_fire());
}

}  // namespace
