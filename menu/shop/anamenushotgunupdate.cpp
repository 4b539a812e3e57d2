#include "menu/shop/anamenushotgunupdate.h"

#include <array>

#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/weapons/pompaliates.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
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
  const std::array<shop::UpgradeRow, 4> rows{
      {{kRange, &rbuttons}, {kMagazine, &mbuttons}, {kCritical, &cbuttons}, {kLuck, &lbuttons}}};
  shop::show_levels(
      store(), rows, [&](std::size_t s, float v) { write(s, v); }, *buttoncontrol, kBought);
}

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

void anamenushotgunupdate::satinal(std::size_t stat, int level) {
  shop::buy(store(), *tope, *beyinSivisitxt, stat, level,
            [&](std::size_t s, float v) { write(s, v); });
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
