// The brain-juice wallet and the keys it and every other reader and writer share.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/ui/label.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "menu/shop/wallet_label_mirror.h"
#include "tests/menu/shop/shop_world.h"
#include "tests/support/test_world.h"

namespace {

// Checks that the stored brain-juice total reaches the screen and that the saved keys can't
// collide. The first test seeds a store, runs one frame with a lone wallet and reads back its
// number and its label. The second runs the whole shop world with a mirror over four labels,
// spends between two frames and compares the texts after the second. The last needs no world and
// walks the key table.
struct WalletCase {
  const char* name;
  bool stored;
  // Written to the store only when `stored` is true; in either case it is the value the wallet
  // must hold after the first frame.
  std::int32_t amount;
  const char* shown;
};

TEST(Wallet, StartLoadsTheStoredAmountAndShowsIt) {
  const WalletCase cases[] = {
      {"fresh device", false, 0, "0"},
      {"some juice", true, 1530, "1530"},
      {"a negative amount, unchecked", true, -5, "-5"},
  };
  for (const WalletCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld w;
    if (c.stored) w.store.set_int("totalbeyinSivisi", c.amount);
    w.store.set_float("totalbeyinsivisi", 99);  // another key: the capital S is part of the name
    auto& label = w.scene().create("beyinSivisitext").add<engine::Label>();
    auto& wallet = w.scene().create("top").add<game::ToplanabilirIcerik>();
    wallet.beyinSivisitext = label;
    w.scene().flush_loads();
    w.step();
    EXPECT_EQ(wallet.beyinSivisi, c.amount);
    EXPECT_EQ(label.text, c.shown);
  }
}

TEST(WalletLabels, EveryLabelShowsTheStoredTotalAfterTheFrame) {
  struct Case {
    const char* name;
    std::function<void(shop_test::ShopWorld&)> between_ticks;
    const char* shown;
  };
  // All start from 1000: the first two purchases cost 80 together, the uzi's range 50 more (920 to
  // 870), and the unlock 600.
  const Case cases[] = {
      {"purchases in two shops",
       [](shop_test::ShopWorld& w) {
         w.handgun->tabancarangelvl1();
         w.shotgun->Srangeupdatelvl1();
       },
       "920"},
      {"purchases in all three shops, the uzi's last",
       [](shop_test::ShopWorld& w) {
         w.shotgun->Srangeupdatelvl1();
         w.handgun->tabancarangelvl1();
         w.uzi->Urangeupdatelvl1();
       },
       "870"},
      {"the uzi unlocked", [](shop_test::ShopWorld& w) { w.uzi->unluckuzibutton(); }, "400"},
      {"the brain juice removed", [](shop_test::ShopWorld& w) { w.handgun->parasil(); }, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop_test::ShopWorld w;
    w.store.set_int("totalbeyinSivisi", 1000);
    w.build();
    auto& mirror = w.scene().create("aynalar").add<game::WalletLabelMirror>();
    // The four labels start with different texts, so they can't agree unless something writes to
    // them.
    mirror.labels = {w.wallet->beyinSivisitext, w.handgun->beyinSivisi, w.shotgun->beyinSivisitxt,
                     w.uzi->beyinSivisitxt};
    // build() has already flushed once, but the mirror was created after that.
    w.scene().flush_loads();
    // The first frame runs the shops' start, so the purchases below work on the loaded total.
    w.step();
    c.between_ticks(w);
    w.step();
    for (const auto& label : mirror.labels) EXPECT_EQ(label->text, c.shown);
  }
}

TEST(ProgressKeys, EveryKeyIsDistinctAndTheUpgradeLevelsClimbAboveTheirBase) {
  using namespace game::keys;
  // A set drops duplicates, so a key used twice leaves the final count short.
  std::set<std::string_view> names = {kTotalBeyinSivisi, kUzikilit, kHighscore, kIlkziplamaa};
  for (const UpgradeKey& u : kUpgradeKeys) {
    SCOPED_TRACE(std::string(u.key));
    names.insert(u.key);
    // Fatal on failure, because levels[0] is read next.
    ASSERT_GT(u.level_count, 0);
    // A shop tells the bought level by exact equality and writes the base while below level 1.
    EXPECT_LT(u.base, u.levels[0]);
    for (int i = 1; i < u.level_count; ++i) EXPECT_LT(u.levels[i - 1], u.levels[i]);
  }
  EXPECT_EQ(names.size(), kUpgradeKeys.size() + 4);
}

}  // namespace
