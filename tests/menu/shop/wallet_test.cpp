// The brain-juice wallet and the keys it and every other reader and writer share.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/label.h"
#include "menu/shop/progress_keys.h"
#include "menu/shop/toplanabilir_icerik.h"
#include "tests/support/test_world.h"

namespace {

struct WalletCase {
  const char* name;
  bool stored;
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

TEST(ProgressKeys, EveryKeyIsDistinctAndTheUpgradeLevelsClimbAboveTheirBase) {
  using namespace game::keys;
  std::set<std::string_view> names = {kTotalBeyinSivisi, kUzikilit, kHighscore, kIlkziplamaa};
  for (const UpgradeKey& u : kUpgradeKeys) {
    SCOPED_TRACE(std::string(u.key));
    names.insert(u.key);
    ASSERT_GT(u.level_count, 0);
    // A shop tells the bought level by exact equality and writes the base while below level 1.
    EXPECT_LT(u.base, u.levels[0]);
    for (int i = 1; i < u.level_count; ++i) EXPECT_LT(u.levels[i - 1], u.levels[i]);
  }
  EXPECT_EQ(names.size(), kUpgradeKeys.size() + 4);
}

}  // namespace
