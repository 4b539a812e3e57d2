/*
 * Sells the shotgun's upgrades and its pick-up chance by the same path as the handgun shop:
 * `satinal` stores a level and charges the wallet, and `update` later reads the levels back and
 * repaints the rows. The painting is borrowed from the handgun shop component on the same entity,
 * so `on_start` has to find it before `update` shows a bought level. Values go to two different
 * entities, the shotgun and the map spawner, and `write` chooses between them.
 */
#include "menu/shop/anamenushotgunupdate.h"

#include <array>

#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/weapons/pompaliates.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "menu/shop/progress/upgrade_prices.h"
#include "menu/shop/shop_level.h"

namespace game {

namespace {

constexpr std::size_t kRange = keys::upgrade_index(keys::kSrange);
constexpr std::size_t kMagazine = keys::upgrade_index(keys::kSmagazine);
constexpr std::size_t kCritical = keys::upgrade_index(keys::kScritical);
constexpr std::size_t kLuck = keys::upgrade_index(keys::kShotgunluck);

// Cyan, passed as authored: the canvas clamps it to opaque cyan.
constexpr engine::Color kBought{0, 149, 255, 255};

}  // namespace

void anamenushotgunupdate::on_start() {
  tope = get<ToplanabilirIcerik>();
  buttoncontrol = get<anamenugelistirmebutonu>();
  beyinSivisitxt->text = engine::int_text(store().get_int(keys::kTotalBeyinSivisi));
}

void anamenushotgunupdate::update() {
  // Each stat is paired with its row explicitly, so these keys need not be neighbours in
  // `kUpgradeKeys`.
  const std::array<std::pair<std::size_t, const Row*>, 4> rows{
      {{kRange, &rbuttons}, {kMagazine, &mbuttons}, {kCritical, &cbuttons}, {kLuck, &lbuttons}}};
  for (const auto& [stat, row] : rows) {
    // `s = stat` copies the index into the closure, because C++17 does not let a lambda capture a
    // structured binding by name.
    const int level = shop::keep_base_and_find_level(store(), keys::kUpgradeKeys[stat],
                                                     [&, s = stat](float v) { write(s, v); });
    if (level > 0)
      buttoncontrol->show_bought(*row, level, kBought.r, kBought.g, kBought.b, kBought.a);
  }
}

// The pick-up chance belongs to the spawner, so that case returns before the shotgun is looked up.
// For the rest, range and magazine lose any fraction in the cast and critical stays a float.
void anamenushotgunupdate::write(std::size_t stat, float value) {
  if (stat == kLuck) {
    luck->get<SpawnerBaBa>()->shotgunluck = value;
    return;
  }
  pompaliates& p = *shotgun->get<pompaliates>();
  if (stat == kRange) p.range = static_cast<std::int32_t>(value);
  if (stat == kMagazine) p.maxmermi = static_cast<std::int32_t>(value);
  if (stat == kCritical) p.critic = value;
}

// Levels start at 1, so level 4 takes its price from column 3.
void anamenushotgunupdate::satinal(std::size_t stat, int level) {
  const std::int32_t price = keys::kUpgradePrices[stat][level - 1];
  // The level and the wallet reach the disk together: a paid level is never left uncharged.
  store().write_together([&] {
    // Storing comes first because its result decides whether the charge happens at all.
    if (!shop::store_level(store(), keys::kUpgradeKeys[stat], level, price,
                           [&](float v) { write(stat, v); }))
      return;
    shop::charge(store(), *tope, *beyinSivisitxt, price);
  });
}

void anamenushotgunupdate::Srangeupdatelvl1() {
  satinal(kRange, 1);
}
void anamenushotgunupdate::Srangeupdatelvl2() {
  satinal(kRange, 2);
}
void anamenushotgunupdate::Srangeupdatelvl3() {
  satinal(kRange, 3);
}
void anamenushotgunupdate::Srangeupdatelvl4() {
  satinal(kRange, 4);
}
void anamenushotgunupdate::Smagazineupdatelvl1() {
  satinal(kMagazine, 1);
}
void anamenushotgunupdate::Smagazineupdatelvl2() {
  satinal(kMagazine, 2);
}
void anamenushotgunupdate::Smagazineupdatelvl3() {
  satinal(kMagazine, 3);
}
void anamenushotgunupdate::Smagazineupdatelvl4() {
  satinal(kMagazine, 4);
}
void anamenushotgunupdate::Scriticalupdatelvl1() {
  satinal(kCritical, 1);
}
void anamenushotgunupdate::Scriticalupdatelvl2() {
  satinal(kCritical, 2);
}
void anamenushotgunupdate::Scriticalupdatelvl3() {
  satinal(kCritical, 3);
}
void anamenushotgunupdate::Scriticalupdatelvl4() {
  satinal(kCritical, 4);
}
// The pick-up chance is the one stat here with a fifth level, matching the five buttons of
// `lbuttons`.
void anamenushotgunupdate::shotgunlucklvl1() {
  satinal(kLuck, 1);
}
void anamenushotgunupdate::shotgunlucklvl2() {
  satinal(kLuck, 2);
}
void anamenushotgunupdate::shotgunlucklvl3() {
  satinal(kLuck, 3);
}
void anamenushotgunupdate::shotgunlucklvl4() {
  satinal(kLuck, 4);
}
void anamenushotgunupdate::shotgunlucklvl5() {
  satinal(kLuck, 5);
}

}  // namespace game
