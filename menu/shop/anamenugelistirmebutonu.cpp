/*
 * Runs the handgun shop from the stored upgrade keys. A level button goes through `satinal`, which
 * stores the level, hands `write` on as the callback for the handgun and charges the wallet, but
 * does not touch the buttons. `update` reads the levels back from the store and repaints the rows
 * through `show_bought`, so the display follows the store and not the click. `on_start` has to
 * come before a purchase, because it finds the wallet component that is charged. Weapon previews,
 * the scene load and the two resets stand beside this path.
 */
#include "menu/shop/anamenugelistirmebutonu.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/weapons/tabancamk.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "menu/shop/progress/upgrade_prices.h"
#include "menu/shop/shop_level.h"

namespace game {

namespace {

// Positions in `kUpgradeKeys`, used for `kUpgradePrices` as well. `update` reaches the four stats
// as `kRange + i`, so range, magazine, damage and critical have to stay adjacent and in this order
// there; otherwise a row would show another stat's level.
constexpr std::size_t kRange = keys::upgrade_index(keys::kRange);
constexpr std::size_t kMagazine = keys::upgrade_index(keys::kMagazine);
constexpr std::size_t kDamage = keys::upgrade_index(keys::kDamage);
constexpr std::size_t kCritical = keys::upgrade_index(keys::kTabancacritical);

// Red, passed as authored: the canvas clamps it to opaque red.
constexpr engine::Color kBought{255, 0, 0, 76};

// The keys `kayýtsil` removes, in the order it removes them.
constexpr std::array<std::string_view, 14> kProgressKeys{
    keys::kRange,     keys::kMagazine,        keys::kDamage,      keys::kSrange,  keys::kSmagazine,
    keys::kScritical, keys::kTabancacritical, keys::kShotgunluck, keys::kUluck,   keys::kUdamage,
    keys::kUrange,    keys::kUmagazine,       keys::kUcritical,   keys::kUzikilit};

// Skipping an empty handle lets callers pass positions that a shorter row lacks. A filled handle
// needs an Image on the button's entity, since the colour is set without a check.
void bought(const engine::Ref<engine::Button>& b, engine::Color c) {
  if (!b) return;
  b->interactable = false;
  b->entity().get<engine::Image>()->color = c;
}

void enable(const engine::Ref<engine::Button>& b) {
  if (b) b->interactable = true;
}

// Gives an empty handle past the end of the row instead of reading out of range: index 4 of a
// four-button row yields one, which `bought` and `enable` then ignore.
engine::Ref<engine::Button> nth(const anamenugelistirmebutonu::Row& row, std::size_t i) {
  return i < row.size() ? row[i] : engine::Ref<engine::Button>{};
}

}  // namespace

void anamenugelistirmebutonu::on_start() {
  tope = get<ToplanabilirIcerik>();
  beyinSivisi->text = engine::int_text(store().get_int(keys::kTotalBeyinSivisi));
}

void anamenugelistirmebutonu::update() {
  const std::array<const Row*, 4> rows{&rbuttons, &mbuttons, &dbuttons, &cbuttons};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t stat = kRange + i;
    // The callback carries `stat`, so a value handed back by the helper lands in the handgun field
    // that belongs to this key.
    const int level = shop::keep_base_and_find_level(store(), keys::kUpgradeKeys[stat],
                                                     [&](float v) { write(stat, v); });
    // At level 0 no row operation runs and the row stays as it is.
    if (level > 0) show_bought(*rows[i], level, kBought.r, kBought.g, kBought.b, kBought.a);
  }
}

void anamenugelistirmebutonu::write(std::size_t stat, float value) {
  tabancamk& t = *tabanca->get<tabancamk>();
  const auto whole = static_cast<std::int32_t>(value);
  if (stat == kRange) t.range = whole;
  if (stat == kMagazine) t.maxjarjör = whole;
  if (stat == kDamage) t.damage = whole;
  if (stat == kCritical) t.critic = value;
}

// `level` counts from 1 and the price columns from 0, so level 3 costs `kUpgradePrices[stat][2]`;
// the lowest valid argument is therefore 1.
void anamenugelistirmebutonu::satinal(std::size_t stat, int level) {
  const std::int32_t price = keys::kUpgradePrices[stat][level - 1];
  // The level and the wallet reach the disk together: a paid level is never left uncharged.
  store().write_together([&] {
    // A false result leaves the lambda before the charge, so a level that was not stored costs
    // nothing.
    if (!shop::store_level(store(), keys::kUpgradeKeys[stat], level, price,
                           [&](float v) { write(stat, v); }))
      return;
    if (stat == kMagazine) log(level == 1 ? "MAGAZÝNELVLUP" : "agabe");
    shop::charge(store(), *tope, *beyinSivisi, price);
    if (stat == kRange && level == 1) log("LEVELUP");
  });
}

// This handler and the purchase handlers below only bind a stat and a level for `satinal`. The
// highest level equals the row's button count: four for range and damage, five for magazine and
// critical.
void anamenugelistirmebutonu::tabancarangelvl1() {
  satinal(kRange, 1);
}
void anamenugelistirmebutonu::tabancarangelvl2() {
  satinal(kRange, 2);
}
void anamenugelistirmebutonu::tabancarangelvl3() {
  satinal(kRange, 3);
}
void anamenugelistirmebutonu::tabancarangelvl4() {
  satinal(kRange, 4);
}
void anamenugelistirmebutonu::tabancamagazinelvl1() {
  satinal(kMagazine, 1);
}
void anamenugelistirmebutonu::tabancamagazinelvl2() {
  satinal(kMagazine, 2);
}
void anamenugelistirmebutonu::tabancamagazinelvl3() {
  satinal(kMagazine, 3);
}
void anamenugelistirmebutonu::tabancamagazinelvl4() {
  satinal(kMagazine, 4);
}
void anamenugelistirmebutonu::tabancamagazinelvl5() {
  satinal(kMagazine, 5);
}
void anamenugelistirmebutonu::tabancadamagelvl1() {
  satinal(kDamage, 1);
}
void anamenugelistirmebutonu::tabancadamagelvl2() {
  satinal(kDamage, 2);
}
void anamenugelistirmebutonu::tabancadamagelvl3() {
  satinal(kDamage, 3);
}
void anamenugelistirmebutonu::tabancadamagelvl4() {
  satinal(kDamage, 4);
}
void anamenugelistirmebutonu::criticallvl1() {
  satinal(kCritical, 1);
}
void anamenugelistirmebutonu::criticallvl2() {
  satinal(kCritical, 2);
}
void anamenugelistirmebutonu::criticallvl3() {
  satinal(kCritical, 3);
}
void anamenugelistirmebutonu::criticallvl4() {
  satinal(kCritical, 4);
}
void anamenugelistirmebutonu::criticallvl5() {
  satinal(kCritical, 5);
}

// Compares handles, so `keep` has to be one of the six for a preview to remain visible. Every
// handle is dereferenced, including those being hidden, so all six must be set.
void anamenugelistirmebutonu::select(const engine::Ref<engine::Entity>& keep) {
  for (const engine::Ref<engine::Entity>* e : {&tabancaa, &shotgun, &uzi, &gatling, &m4, &ak47})
    (*e)->set_active(*e == keep);
}

void anamenugelistirmebutonu::selecthandgun() {
  select(tabancaa);
}
void anamenugelistirmebutonu::selectshotgun() {
  select(shotgun);
}
void anamenugelistirmebutonu::selecetuzi() {
  select(uzi);
}
void anamenugelistirmebutonu::selectgatling() {
  select(gatling);
}
void anamenugelistirmebutonu::selectm4() {
  select(m4);
}
void anamenugelistirmebutonu::selectak() {
  select(ak47);
}

void anamenugelistirmebutonu::playgame() {
  engine().scenes().load(2);
}

// Grouped like a purchase, so that the removals reach the disk together and not as a mix of
// removed and kept levels.
void anamenugelistirmebutonu::kayýtsil() {
  store().write_together([&] {
    for (std::string_view key : kProgressKeys) store().remove(key);
  });
}

// A single key needs no grouping. Upgrades already bought are kept.
void anamenugelistirmebutonu::parasil() {
  store().remove(keys::kTotalBeyinSivisi);
}

void anamenugelistirmebutonu::buttonlvl1(ButtonRef button, ButtonRef tbutton, float R, float G,
                                         float B, float A) {
  bought(button, {R, G, B, A});
  enable(tbutton);
}

void anamenugelistirmebutonu::buttonlvl2(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton,
                                         float R, float G, float B, float A) {
  for (const ButtonRef* b : {&button, &tbutton}) bought(*b, {R, G, B, A});
  enable(ttbutton);
}

void anamenugelistirmebutonu::buttonlvl3(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton,
                                         ButtonRef tttbutton, float R, float G, float B, float A) {
  for (const ButtonRef* b : {&button, &tbutton, &ttbutton}) bought(*b, {R, G, B, A});
  enable(tttbutton);
}

void anamenugelistirmebutonu::buttonlvl4(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton,
                                         ButtonRef tttbutton, ButtonRef tttybutton, float R,
                                         float G, float B, float A) {
  for (const ButtonRef* b : {&button, &tbutton, &ttbutton, &tttbutton}) bought(*b, {R, G, B, A});
  enable(tttybutton);
}

// The highest level has no next button, so unlike the other row operations this one enables
// nothing.
void anamenugelistirmebutonu::buttonlvl5(ButtonRef button, ButtonRef tbutton, ButtonRef ttbutton,
                                         ButtonRef tttbutton, ButtonRef ttttbutton, float R,
                                         float G, float B, float A) {
  for (const ButtonRef* b : {&button, &tbutton, &ttbutton, &tttbutton, &ttttbutton})
    bought(*b, {R, G, B, A});
}

// On a five-button row at level 2, buttons 0 and 1 are disabled and coloured, button 2 is enabled,
// and buttons 3 and 4 are not touched. A level outside 1 to 5 changes nothing.
void anamenugelistirmebutonu::show_bought(const Row& row, int level, float R, float G, float B,
                                          float A) {
  switch (level) {
    case 1:
      buttonlvl1(nth(row, 0), nth(row, 1), R, G, B, A);
      break;
    case 2:
      buttonlvl2(nth(row, 0), nth(row, 1), nth(row, 2), R, G, B, A);
      break;
    case 3:
      buttonlvl3(nth(row, 0), nth(row, 1), nth(row, 2), nth(row, 3), R, G, B, A);
      break;
    case 4:
      // A four-button row has no fifth button to enable.
      buttonlvl4(nth(row, 0), nth(row, 1), nth(row, 2), nth(row, 3), nth(row, 4), R, G, B, A);
      break;
    case 5:
      buttonlvl5(nth(row, 0), nth(row, 1), nth(row, 2), nth(row, 3), nth(row, 4), R, G, B, A);
      break;
    default:
      break;
  }
}

}  // namespace game
