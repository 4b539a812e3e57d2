/*
 * Sells the uzi's unlock, its four weapon stats and its pick-up chance. The unlock has its own
 * path, with a wallet check in this class and a single key, while the levels go through `satinal`
 * and the shared shop helpers. `update` turns the stored keys into what is seen: it hides the lock
 * once the unlock is stored and repaints the five rows through the handgun shop's row operations.
 * `on_start` finds that component and the wallet, so it has to run before either is used.
 */
#include "menu/shop/anamenuuziupdate.h"

#include <array>

#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/weapons/uzicontroller.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "menu/shop/progress/upgrade_prices.h"
#include "menu/shop/shop_level.h"

namespace game {

namespace {

constexpr std::size_t kRange = keys::upgrade_index(keys::kUrange);
constexpr std::size_t kMagazine = keys::upgrade_index(keys::kUmagazine);
constexpr std::size_t kDamage = keys::upgrade_index(keys::kUdamage);
constexpr std::size_t kCritical = keys::upgrade_index(keys::kUcritical);
constexpr std::size_t kLuck = keys::upgrade_index(keys::kUluck);

constexpr engine::Color kBought{0.5104849f, 0.06808474f, 0.8490566f, 1};  // violet

}  // namespace

void anamenuuziupdate::on_start() {
  buttoncontroller = get<anamenugelistirmebutonu>();
  top = get<ToplanabilirIcerik>();
}

void anamenuuziupdate::update() {
  // The purchase only sets the key; the lock object disappears here, on the next update. The rows
  // below are refreshed whether or not the uzi is unlocked.
  if (store().get_int(keys::kUzikilit) == 1) {
    kilit->set_active(false);
    log("UNLOCKbro");
  }
  const std::array<std::pair<std::size_t, const Row*>, 5> rows{{{kRange, &rbuttons},
                                                                {kMagazine, &mbuttons},
                                                                {kDamage, &dbuttons},
                                                                {kCritical, &cbuttons},
                                                                {kLuck, &lbuttons}}};
  for (const auto& [stat, row] : rows) {
    // The index is copied as `s` since C++17 lambdas cannot capture the structured binding `stat`
    // itself.
    const int level = shop::keep_base_and_find_level(store(), keys::kUpgradeKeys[stat],
                                                     [&, s = stat](float v) { write(s, v); });
    if (level > 0)
      buttoncontroller->show_bought(*row, level, kBought.r, kBought.g, kBought.b, kBought.a);
  }
}

// Luck goes to the spawner and returns early, so it does not need the uzi entity. Range, magazine
// and damage are cut to whole numbers, and critical is passed on unchanged.
void anamenuuziupdate::write(std::size_t stat, float value) {
  if (stat == kLuck) {
    luck->get<SpawnerBaBa>()->uziluck = value;
    return;
  }
  uzicontroller& u = *uzi->get<uzicontroller>();
  const auto whole = static_cast<std::int32_t>(value);
  if (stat == kRange) u.range = whole;
  if (stat == kMagazine) u.maxmermisayisi = whole;
  if (stat == kDamage) u.damage = whole;
  if (stat == kCritical) u.critic = value;
}

// Level 1 reads price column 0, level 5 column 4, so a stat's price row must reach as far as its
// highest button.
void anamenuuziupdate::satinal(std::size_t stat, int level) {
  const std::int32_t price = keys::kUpgradePrices[stat][level - 1];
  // The level and the wallet reach the disk together: a paid level is never left uncharged.
  store().write_together([&] {
    // Returning here skips the charge when the level was not stored.
    if (!shop::store_level(store(), keys::kUpgradeKeys[stat], level, price,
                           [&](float v) { write(stat, v); }))
      return;
    shop::charge(store(), *top, *beyinSivisitxt, price);
  });
}

void anamenuuziupdate::unluckuzibutton() {
  // The comparison is strict: a wallet holding exactly the price buys nothing, and one unit more
  // is enough.
  if (store().get_int(keys::kTotalBeyinSivisi) <= keys::kUziUnlockPrice) return;
  // Unlock and charge form one group, for the same reason as in `satinal`: the uzi must not reach
  // the disk unlocked but unpaid.
  store().write_together([&] {
    store().set_int(keys::kUzikilit, 1);
    log("unlock");
    shop::charge(store(), *top, *beyinSivisitxt, keys::kUziUnlockPrice);
  });
}

void anamenuuziupdate::Urangeupdatelvl1() {
  satinal(kRange, 1);
}
void anamenuuziupdate::Urangeupdatelvl2() {
  satinal(kRange, 2);
}
void anamenuuziupdate::Urangeupdatelvl3() {
  satinal(kRange, 3);
}
void anamenuuziupdate::Urangeupdatelvl4() {
  satinal(kRange, 4);
}
void anamenuuziupdate::Umagazineupdatelvl1() {
  satinal(kMagazine, 1);
}
void anamenuuziupdate::Umagazineupdatelvl2() {
  satinal(kMagazine, 2);
}
void anamenuuziupdate::Umagazineupdatelvl3() {
  satinal(kMagazine, 3);
}
void anamenuuziupdate::Umagazineupdatelvl4() {
  satinal(kMagazine, 4);
}
void anamenuuziupdate::Udamagelvl1() {
  satinal(kDamage, 1);
}
void anamenuuziupdate::Udamagelvl2() {
  satinal(kDamage, 2);
}
void anamenuuziupdate::Udamagelvl3() {
  satinal(kDamage, 3);
}
void anamenuuziupdate::Udamagelvl4() {
  satinal(kDamage, 4);
}
void anamenuuziupdate::Ucriticalupdatelvl1() {
  satinal(kCritical, 1);
}
void anamenuuziupdate::Ucriticalupdatelvl2() {
  satinal(kCritical, 2);
}
void anamenuuziupdate::Ucriticalupdatelvl3() {
  satinal(kCritical, 3);
}
void anamenuuziupdate::Ucriticalupdatelvl4() {
  satinal(kCritical, 4);
}
// Luck runs to level 5, the other uzi stats to level 4, as their rows have five and four handlers.
void anamenuuziupdate::Ulucklvl1() {
  satinal(kLuck, 1);
}
void anamenuuziupdate::Ulucklvl2() {
  satinal(kLuck, 2);
}
void anamenuuziupdate::Ulucklvl3() {
  satinal(kLuck, 3);
}
void anamenuuziupdate::Ulucklvl4() {
  satinal(kLuck, 4);
}
void anamenuuziupdate::Ulucklvl5() {
  satinal(kLuck, 5);
}

}  // namespace game
