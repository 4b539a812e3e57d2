// Purchases: the price test on the stored wallet, what is written and in which order, and the
// lines the handgun's purchases log.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/menu/shop/shop_world.h"

namespace {

using shop_test::ShopWorld;

// One purchase and all it is expected to do. The same rows serve the refused and the accepted
// case, which differ only in whether the wallet starts at price - 1 or at price.
struct Purchase {
  const char* name;
  // Calls the shop's method directly, without a click through the UI. The world is a parameter
  // because each row is run in a new one.
  std::function<void(ShopWorld&)> buy;
  int price;
  const char* key;
  // Chooses between get_float() and get_int() when the key is read back. The level itself is held
  // as a float either way and cast for the whole number keys.
  bool is_float;
  float level;
  // The writes and lines in order, with the price deducted from exactly the price held.
  std::vector<std::string> journal;
  // The field written into, read back.
  std::function<float(ShopWorld&)> field;
};

// Rows from all three shops, with first, middle and last levels and both kinds of key, so the
// shared tests cover the different write and log orders.
std::vector<Purchase> purchases() {
  using W = ShopWorld;
  // The place of the log line differs and is part of what is checked: tabancarangelvl1 logs after
  // both writes, tabancamagazinelvl1 between them, tabancarangelvl4 not at all. Float levels are
  // journalled with six decimals, so 7 appears as 7.000000.
  return {
      {"tabancarangelvl1",
       [](W& w) { w.handgun->tabancarangelvl1(); },
       20,
       "range",
       false,
       80,
       {"set range 80", "set totalbeyinSivisi 0", "log LEVELUP"},
       [](W& w) { return float(w.tabancamk->range); }},
      {"tabancarangelvl4",
       [](W& w) { w.handgun->tabancarangelvl4(); },
       95,
       "range",
       false,
       120,
       {"set range 120", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.tabancamk->range); }},
      {"tabancamagazinelvl1",
       [](W& w) { w.handgun->tabancamagazinelvl1(); },
       30,
       "magazine",
       false,
       10,
       {"set magazine 10", "log MAGAZÝNELVLUP", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.tabancamk->maxjarjör); }},
      {"tabancamagazinelvl5",
       [](W& w) { w.handgun->tabancamagazinelvl5(); },
       170,
       "magazine",
       false,
       19,
       {"set magazine 19", "log agabe", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.tabancamk->maxjarjör); }},
      {"tabancadamagelvl4",
       [](W& w) { w.handgun->tabancadamagelvl4(); },
       200,
       "damage",
       false,
       50,
       {"set damage 50", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.tabancamk->damage); }},
      {"criticallvl2",
       [](W& w) { w.handgun->criticallvl2(); },
       100,
       "tabancacritical",
       true,
       7,
       {"set tabancacritical 7.000000", "set totalbeyinSivisi 0"},
       [](W& w) { return w.tabancamk->critic; }},
      {"Scriticalupdatelvl4",
       [](W& w) { w.shotgun->Scriticalupdatelvl4(); },
       800,
       "Scritical",
       true,
       80,
       {"set Scritical 80.000000", "set totalbeyinSivisi 0"},
       [](W& w) { return w.pompaliates->critic; }},
      {"Smagazineupdatelvl2",
       [](W& w) { w.shotgun->Smagazineupdatelvl2(); },
       90,
       "Smagazine",
       false,
       7,
       {"set Smagazine 7", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.pompaliates->maxmermi); }},
      {"shotgunlucklvl3",
       [](W& w) { w.shotgun->shotgunlucklvl3(); },
       450,
       "shotgunluck",
       true,
       50,
       {"set shotgunluck 50.000000", "set totalbeyinSivisi 0"},
       [](W& w) { return w.spawner->shotgunluck; }},
      {"Urangeupdatelvl3",
       [](W& w) { w.uzi->Urangeupdatelvl3(); },
       200,
       "Urange",
       false,
       70,
       {"set Urange 70", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.uzicontroller->range); }},
      {"Udamagelvl1",
       [](W& w) { w.uzi->Udamagelvl1(); },
       200,
       "udamage",
       false,
       20,
       {"set udamage 20", "set totalbeyinSivisi 0"},
       [](W& w) { return float(w.uzicontroller->damage); }},
      {"Ucriticalupdatelvl4",
       [](W& w) { w.uzi->Ucriticalupdatelvl4(); },
       990,
       "Ucritical",
       true,
       18,
       {"set Ucritical 18.000000", "set totalbeyinSivisi 0"},
       [](W& w) { return w.uzicontroller->critic; }},
      {"Ulucklvl5",
       [](W& w) { w.uzi->Ulucklvl5(); },
       700,
       "Uluck",
       true,
       60,
       {"set Uluck 60.000000", "set totalbeyinSivisi 0"},
       [](W& w) { return w.spawner->uziluck; }},
  };
}

TEST(Purchase, OneLessThanThePriceChangesNothing) {
  for (const Purchase& p : purchases()) {
    SCOPED_TRACE(p.name);
    ShopWorld w;
    // The nearest amount that must be refused: 19 for tabancarangelvl1, which costs 20.
    w.store.set_int("totalbeyinSivisi", p.price - 1);
    w.start();
    // The snapshot comes after start(), which fills in the missing base values. Taken earlier, it
    // would make those look like changes caused by the purchase.
    const auto before = w.store.all();
    const float field = p.field(w);
    p.buy(w);
    // An empty journal also rules out writing a value equal to the one already stored, which
    // comparing the store before and after would miss.
    EXPECT_TRUE(w.journal.empty());
    const auto after = w.store.all();
    // The sizes must match before the loop, since it indexes both lists with the same i.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
      EXPECT_TRUE(engine::same_stored_value(after[i], before[i])) << after[i].key;
    EXPECT_EQ(p.field(w), field);
    EXPECT_EQ(w.wallet->beyinSivisi, p.price - 1);
  }
}

TEST(Purchase, ExactlyThePriceBuysTheLevelAndLeavesNothing) {
  for (const Purchase& p : purchases()) {
    SCOPED_TRACE(p.name);
    ShopWorld w;
    // The price itself is enough, so the test is "at least": 20 held for tabancarangelvl1 pays 20
    // and leaves 0. The uzi unlock, in contrast, needs more than its price.
    w.store.set_int("totalbeyinSivisi", p.price);
    w.start();
    p.buy(w);
    // The journal mixes writes and log lines in the order they happen. The write group below is
    // compared without the log lines, so for tabancarangelvl1 it is "set range 80" and "set
    // totalbeyinSivisi 0".
    EXPECT_EQ(w.journal, p.journal);
    // The level and the wallet are one write: a commit of the store between them would leave a
    // paid level uncharged.
    EXPECT_EQ(w.store.groups, std::vector<shop_test::Journal>{shop_test::writes_of(p.journal)});
    if (p.is_float)
      EXPECT_EQ(w.store.get_float(p.key), p.level);
    else
      EXPECT_EQ(w.store.get_int(p.key), static_cast<int>(p.level));
    // No tick has run since the purchase, so the level must have reached the field, and the charge
    // the wallet in memory, through the purchase itself.
    EXPECT_EQ(p.field(w), p.level);
    EXPECT_EQ(w.wallet->beyinSivisi, 0);
    // A charge shows the stored amount on the shop's own label only.
    EXPECT_EQ(w.wallet->beyinSivisitext->text, std::to_string(p.price));
  }
}

// The three shops spend from one stored balance, each showing the result on its own label: 1000 -
// 60 = 940, then 940 - 50 = 890, then 890 - 60 = 830. A shop that charged from its own label would
// go wrong here, as the handgun's still reads 1000 when its turn comes.
TEST(Purchase, ShowsTheStoredAmountOnTheBuyingShopsLabel) {
  ShopWorld w;
  w.store.set_int("totalbeyinSivisi", 1000);
  w.start();
  w.shotgun->Srangeupdatelvl1();
  EXPECT_EQ(w.shotgun->beyinSivisitxt->text, "940");
  EXPECT_EQ(w.handgun->beyinSivisi->text, "1000");
  w.uzi->Urangeupdatelvl1();
  EXPECT_EQ(w.uzi->beyinSivisitxt->text, "890");
  w.handgun->tabancadamagelvl1();
  EXPECT_EQ(w.handgun->beyinSivisi->text, "830");
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 830);
}

// The level already held is not compared: range goes from 100 down to 80 and the full price is
// charged, 50 - 20 = 30.
TEST(Purchase, StoresItsLevelOverAHigherOne) {
  ShopWorld w;
  w.store.set_int("totalbeyinSivisi", 50);
  w.store.set_int("range", 100);
  w.start();
  w.handgun->tabancarangelvl1();
  EXPECT_EQ(w.store.get_int("range"), 80);
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 30);
  EXPECT_EQ(w.handgun->beyinSivisi->text, "30");
}

TEST(Purchase, ABoughtLevelShowsOnTheNextTick) {
  ShopWorld w;
  w.store.set_int("totalbeyinSivisi", 500);
  w.start();
  w.handgun->tabancarangelvl1();
  // The row is read after a tick because the shop's tick is what shows stored levels. At range 80
  // the first button is bought and the second enabled, hence "be--".
  w.step();
  EXPECT_EQ(shop_test::row_state(w.handgun->rbuttons, shop_test::kRed), "be--");
}

}  // namespace
