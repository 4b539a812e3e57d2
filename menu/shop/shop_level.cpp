/*
 * Moves an upgrade's value between the settings store and a component field, and takes its price
 * from the wallet. The key's is_float flag picks the typed store call, so callers deal in floats
 * throughout. store_level checks the price without taking it, so charge has to follow when it
 * returns true.
 */
#include "menu/shop/shop_level.h"

#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace game::shop {

namespace {

bool below_level_1(const engine::SettingsStore& store, const keys::UpgradeKey& key) {
  if (key.is_float) return store.get_float(key.key) < key.levels[0];
  return store.get_int(key.key) < static_cast<std::int32_t>(key.levels[0]);
}

bool holds(const engine::SettingsStore& store, const keys::UpgradeKey& key, float level_value) {
  if (key.is_float) return store.get_float(key.key) == level_value;
  return store.get_int(key.key) == static_cast<std::int32_t>(level_value);
}

void put(engine::SettingsStore& store, const keys::UpgradeKey& key, float value) {
  if (key.is_float)
    store.set_float(key.key, value);
  else
    store.set_int(key.key, static_cast<std::int32_t>(value));
}

}  // namespace

int keep_base_and_find_level(engine::SettingsStore& store, const keys::UpgradeKey& key,
                             const WriteField& write) {
  // A missing range key reads 0, below 80, so 75 is written; 75 is still below 80, so this repeats
  // until a purchase.
  if (below_level_1(store, key)) {
    write(key.base);
    put(store, key, key.base);
  }
  for (int k = 0; k < key.level_count; ++k) {
    // A stored range of 85 matches no level: the result is 0 and the field is left unwritten.
    if (!holds(store, key, key.levels[k])) continue;
    write(key.levels[k]);
    return k + 1;
  }
  return 0;
}

bool affordable(const engine::SettingsStore& store, std::int32_t price) {
  return store.get_int(keys::kTotalBeyinSivisi) >= price;
}

bool store_level(engine::SettingsStore& store, const keys::UpgradeKey& key, int level,
                 std::int32_t price, const WriteField& write) {
  if (!affordable(store, price)) return false;
  // level must lie between 1 and level_count; array slots past the count hold 0.
  const float value = key.levels[level - 1];
  write(value);
  put(store, key, value);
  return true;
}

void charge(engine::SettingsStore& store, ToplanabilirIcerik& wallet, engine::Label& label,
            std::int32_t price) {
  wallet.beyinSivisi -= price;
  store.set_int(keys::kTotalBeyinSivisi, wallet.beyinSivisi);
  label.text = engine::int_text(store.get_int(keys::kTotalBeyinSivisi));
}

}  // namespace game::shop
