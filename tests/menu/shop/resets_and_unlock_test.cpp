// The resets, the uzi unlock and its lock, the preview selection and play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/engine.h"
#include "menu/shop/reset_confirm.h"
#include "tests/menu/shop/shop_world.h"

namespace {

using shop_test::ShopWorld;

// Reduces the store to its key names, so tests can compare what is present whatever the values or
// their order.
std::set<std::string> keys_of(const engine::MemoryStore& store) {
  std::set<std::string> keys;
  for (const auto& v : store.all()) keys.insert(v.key);
  return keys;
}

TEST(Resets, EachRemovesExactlyItsKeys) {
  // The 13 upgrade keys and the uzi's lock, 14 names in all.
  const std::set<std::string> upgrades = {"range",  "magazine",  "damage",    "tabancacritical",
                                          "Srange", "Smagazine", "Scritical", "shotgunluck",
                                          "Urange", "Umagazine", "udamage",   "Ucritical",
                                          "Uluck",  "uzikilit"};
  // The two resets are complements: kayýtsil removes all 14 of these and spares the wallet,
  // parasil removes the wallet and spares them. Neither may touch the other three keys.
  const struct {
    const char* name;
    void (game::anamenugelistirmebutonu::*reset)();
    std::set<std::string> left;
  } cases[] = {
      {"kayýtsil",
       &game::anamenugelistirmebutonu::kayýtsil,
       {"totalbeyinSivisi", "highscore", "ilkziplamaa", "other"}},
      {"parasil", &game::anamenugelistirmebutonu::parasil,
       [&] {
         std::set<std::string> s = upgrades;
         s.insert({"highscore", "ilkziplamaa", "other"});
         return s;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShopWorld w;
    w.store.set_int("totalbeyinSivisi", 300);
    w.store.set_int("highscore", 900);
    // Set by hand because start() writes base values for the upgrades only, and a key that was
    // absent from the beginning could not show that the reset removes it.
    w.store.set_int("uzikilit", 1);
    w.store.set_int("ilkziplamaa", 1);
    w.store.set_int("other", 1);
    w.start();
    // 14 + 4 = 18 keys must exist before the reset, otherwise one that was never there would pass
    // as removed.
    ASSERT_EQ(keys_of(w.store).size(), upgrades.size() + 4);
    const std::string label = w.handgun->beyinSivisi->text;
    (w.handgun->*c.reset)();
    EXPECT_EQ(keys_of(w.store), c.left);
    // Labels and the wallet in memory stay as they were.
    EXPECT_EQ(w.handgun->beyinSivisi->text, label);
    EXPECT_EQ(w.wallet->beyinSivisi, 300);
  }
}

TEST(Resets, KayitsilRemovesInItsOrderAndTheNextTickWritesTheBaseValuesAgain) {
  ShopWorld w;
  // Range 120 is the fourth and last level, so the whole row shows as bought before the reset and
  // can be seen to stay that way after it.
  w.store.set_int("range", 120);
  w.start();
  w.handgun->kayýtsil();
  const std::vector<std::string> order = {
      "remove range",     "remove magazine",  "remove damage",          "remove Srange",
      "remove Smagazine", "remove Scritical", "remove tabancacritical", "remove shotgunluck",
      "remove Uluck",     "remove udamage",   "remove Urange",          "remove Umagazine",
      "remove Ucritical", "remove uzikilit"};
  EXPECT_EQ(w.journal, order);
  EXPECT_EQ(w.store.groups, std::vector<shop_test::Journal>{order}) << "one write, or none";
  // With its key gone, range counts as below level 1, so this tick stores the base value 75 and
  // not the former 120.
  w.step();
  EXPECT_EQ(w.store.get_int("range"), 75);
  // The bought buttons stay bought until the scene is loaded again.
  EXPECT_EQ(shop_test::row_state(w.handgun->rbuttons, shop_test::kRed), "bbbb");
}

// The comparison is strict: 600 is refused, while 601 unlocks and leaves 1.
TEST(Unlock, NeedsMoreThan600AndThenTheLockStaysDown) {
  const struct {
    int owned;
    bool unlocks;
  } cases[] = {{600, false}, {601, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.owned);
    ShopWorld w;
    w.store.set_int("totalbeyinSivisi", c.owned);
    w.start();
    w.uzi->unluckuzibutton();
    if (!c.unlocks) {
      EXPECT_TRUE(w.journal.empty());
      // The uzi's label is not set on start, so the authored text still being there means no
      // charge has written to it.
      EXPECT_EQ(w.uzi->beyinSivisitxt->text, "authored");
      w.step(3);
      EXPECT_TRUE(w.kilit->active_self());
      EXPECT_EQ(w.log.count("UNLOCKbro"), 0);
      continue;
    }
    // The log line falls between the two writes in the journal, yet both writes belong to one
    // group, so the unlock cannot be stored without its charge.
    EXPECT_EQ(w.journal,
              (std::vector<std::string>{"set uzikilit 1", "log unlock", "set totalbeyinSivisi 1"}));
    EXPECT_EQ(w.store.groups,
              (std::vector<shop_test::Journal>{{"set uzikilit 1", "set totalbeyinSivisi 1"}}));
    EXPECT_EQ(w.uzi->beyinSivisitxt->text, "1");
    EXPECT_EQ(w.wallet->beyinSivisi, 1);
    // The lock is handled again on every tick while uzikilit is 1, logging a line each time, so
    // the number of lines equals the number of ticks.
    for (int tick = 1; tick <= 3; ++tick) {
      w.step();
      EXPECT_FALSE(w.kilit->active_self());
      EXPECT_EQ(w.log.count("UNLOCKbro"), tick);
    }
  }
}

TEST(Unlock, OnlyExactlyOneCountsAsUnlocked) {
  ShopWorld w;
  // Any value but 1 leaves the lock up, even one that would count as true.
  w.store.set_int("uzikilit", 2);
  w.start();
  w.step();
  EXPECT_TRUE(w.kilit->active_self());
  EXPECT_EQ(w.log.count("UNLOCKbro"), 0);
}

TEST(Preview, EachSelectionShowsOnePreview) {
  using H = game::anamenugelistirmebutonu;
  // The order must be that of w.previews, since the loop expects selection i to show preview i.
  void (H::*ops[])() = {&H::selecthandgun, &H::selectshotgun, &H::selecetuzi,
                        &H::selectgatling, &H::selectm4,      &H::selectak};
  ShopWorld w;
  w.start();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    (w.handgun->*ops[i])();
    // All six are checked after each selection, so the preview shown before must have been hidden
    // again.
    for (int j = 0; j < 6; ++j) EXPECT_EQ(w.previews[j]->active_self(), i == j);
  }
}

TEST(ResetConfirm, AsksFirstThenResetsAndLoadsTheMainMenu) {
  ShopWorld w;
  int built = 0;
  w.engine.scenes().register_scene(1, [&](engine::Scene&) { ++built; });
  w.store.set_int("totalbeyinSivisi", 77);
  w.start();
  auto& confirm = w.handgun->entity().add<game::ResetConfirm>();
  confirm.shop = *w.handgun;
  confirm.kayitsilpencere = w.scene().create("kayitsilpencere");
  confirm.parasilpencere = w.scene().create("parasilpencere");
  // Cancelling first hides both windows whatever state they were created in, so the next checks
  // show what kayitsilsor() alone opens.
  confirm.vazgec();
  confirm.kayitsilsor();
  EXPECT_TRUE(confirm.kayitsilpencere->active_self());
  EXPECT_FALSE(confirm.parasilpencere->active_self());
  confirm.vazgec();
  EXPECT_FALSE(confirm.kayitsilpencere->active_self());
  // Asking and cancelling must leave the store as it was and load nothing.
  EXPECT_TRUE(w.store.has("range"));
  EXPECT_EQ(built, 0);

  confirm.parasilsor();
  confirm.parasil();
  EXPECT_FALSE(w.store.has("totalbeyinSivisi"));
  EXPECT_TRUE(w.store.has("range"));
  // The step gives the requested scene change a frame to happen in. The old scene goes with it, so
  // neither confirm nor the shop pointers may be used from here on.
  w.step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(w.engine.scenes().active_index(), 1);
}

}  // namespace
