// The shops' level display: base values on a fresh device, which buttons a stored level shows
// bought and enabled, exact equality, and the stored value reaching the fields written into.
#include <gtest/gtest.h>

#include <string>

#include "menu/shop/progress/progress_keys.h"
#include "tests/menu/shop/shop_world.h"

namespace {

using shop_test::kCyan;
using shop_test::kRed;
using shop_test::kViolet;
using shop_test::row_state;
using shop_test::ShopWorld;

TEST(LevelDisplay, AFreshDeviceGetsTheThirteenBaseValuesAfterOneTick) {
  ShopWorld w;
  w.build();
  w.step();
  const float base[] = {75, 8, 25, 4, 35, 5, 40, 35, 55, 25, 15, 8, 30};
  for (std::size_t i = 0; i < game::keys::kUpgradeKeys.size(); ++i) {
    const auto& key = game::keys::kUpgradeKeys[i];
    SCOPED_TRACE(std::string(key.key));
    ASSERT_TRUE(w.store.has(key.key));
    if (key.is_float)
      EXPECT_EQ(w.store.get_float(key.key), base[i]);
    else
      EXPECT_EQ(w.store.get_int(key.key), static_cast<int>(base[i]));
  }
  EXPECT_FALSE(w.store.has("uzikilit"));
  EXPECT_EQ(w.wallet->beyinSivisitext->text, "0");
  EXPECT_EQ(w.handgun->beyinSivisi->text, "0");
  EXPECT_EQ(w.shotgun->beyinSivisitxt->text, "0");
  EXPECT_EQ(w.uzi->beyinSivisitxt->text, "authored");  // the uzi's label is not set on start
  for (const auto* row :
       {&w.handgun->rbuttons, &w.handgun->mbuttons, &w.shotgun->lbuttons, &w.uzi->cbuttons})
    EXPECT_EQ(row_state(*row, kRed).substr(0, 2), "e-");
  // The base values went into the fields the shops sell for.
  EXPECT_EQ(w.tabancamk->range, 75);
  EXPECT_EQ(w.tabancamk->maxjarjör, 8);
  EXPECT_EQ(w.tabancamk->damage, 25);
  EXPECT_EQ(w.tabancamk->critic, 4);
  EXPECT_EQ(w.pompaliates->range, 35);
  EXPECT_EQ(w.pompaliates->maxmermi, 5);
  EXPECT_EQ(w.pompaliates->critic, 40);
  EXPECT_EQ(w.spawner->shotgunluck, 35);
  EXPECT_EQ(w.uzicontroller->range, 55);
  EXPECT_EQ(w.uzicontroller->maxmermisayisi, 25);
  EXPECT_EQ(w.uzicontroller->damage, 15);
  EXPECT_EQ(w.uzicontroller->critic, 8);
  EXPECT_EQ(w.spawner->uziluck, 30);
  // The base is below level 1, so every tick writes it again.
  w.journal.clear();
  w.step();
  EXPECT_EQ(w.journal.size(), 13u);
}

TEST(LevelDisplay, EveryStoredLevelOfAFourAndAFiveButtonRow) {
  // One stored level for both rows at once: range levels 80..120, magazine 10..19.
  const struct {
    int range;
    int magazine;
    const char* four;
    const char* five;
  } cases[] = {
      {75, 8, "e---", "e----"},   {80, 10, "be--", "be---"},  {90, 12, "bbe-", "bbe--"},
      {100, 14, "bbbe", "bbbe-"}, {120, 16, "bbbb", "bbbbe"}, {120, 19, "bbbb", "bbbbb"},
      {85, 11, "e---", "e----"},  // values no purchase stores show nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.range) + "/" + std::to_string(c.magazine));
    ShopWorld w;
    w.store.set_int("range", c.range);
    w.store.set_int("magazine", c.magazine);
    w.build();
    w.step(2);
    EXPECT_EQ(row_state(w.handgun->rbuttons, kRed), c.four);
    EXPECT_EQ(row_state(w.handgun->mbuttons, kRed), c.five);
    // 85 and 11 are not below level 1: no base value is written over them.
    EXPECT_EQ(w.store.get_int("range"), c.range < 80 ? 75 : c.range);
  }
}

TEST(LevelDisplay, EachShopShowsItsRowsInItsOwnColour) {
  ShopWorld w;
  w.store.set_float("shotgunluck", 55);
  w.store.set_float("Uluck", 60);
  w.store.set_int("Smagazine", 10);
  w.build();
  w.step();
  EXPECT_EQ(row_state(w.shotgun->lbuttons, kCyan), "bbbbe");
  EXPECT_EQ(row_state(w.shotgun->mbuttons, kCyan), "bbbb");
  EXPECT_EQ(row_state(w.uzi->lbuttons, kViolet), "bbbbb");
}

TEST(LevelDisplay, LevelsMatchByExactFloatEquality) {
  const struct {
    float stored;
    const char* row;
    float after;
  } cases[] = {
      {7.0f, "bbe--", 7.0f},
      {7.000001f, "e----", 7.000001f},  // no level, and not below level 1: left alone
      {4.999999f, "e----", 4.0f},       // below level 1: the base value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ShopWorld w;
    w.store.set_float("tabancacritical", c.stored);
    w.build();
    w.step();
    EXPECT_EQ(row_state(w.handgun->cbuttons, kRed), c.row);
    EXPECT_EQ(w.store.get_float("tabancacritical"), c.after);
  }
}

TEST(LevelDisplay, AStoredLevelReachesTheFieldsItIsSoldFor) {
  // A chance bought in an earlier launch must reach the spawner every run is copied from.
  ShopWorld w;
  w.store.set_float("shotgunluck", 70);
  w.store.set_float("Uluck", 45);
  w.store.set_int("damage", 50);
  w.store.set_float("Ucritical", 14);
  w.build();
  w.step();
  EXPECT_EQ(w.spawner->shotgunluck, 70);
  EXPECT_EQ(w.spawner->uziluck, 45);
  EXPECT_EQ(w.tabancamk->damage, 50);
  EXPECT_EQ(w.uzicontroller->critic, 14);
}

TEST(LevelDisplay, AFourButtonRowAtLevelFourEnablesNothingPastItsEnd) {
  ShopWorld w;
  w.start();
  w.handgun->show_bought(w.handgun->rbuttons, 4, 1, 0, 0, 1);
  EXPECT_EQ(row_state(w.handgun->rbuttons, {1, 0, 0, 1}), "bbbb");
  // The row operations repeat without changing anything further.
  w.handgun->show_bought(w.handgun->mbuttons, 4, 1, 0, 0, 1);
  w.handgun->show_bought(w.handgun->mbuttons, 4, 1, 0, 0, 1);
  EXPECT_EQ(row_state(w.handgun->mbuttons, {1, 0, 0, 1}), "bbbbe");
}

}  // namespace
