#pragma once
// The steps every shop shares for one upgrade key: keeping it at least at its base value,
// telling the bought level by exact equality, storing a bought level and charging for it.
#include <cstdint>
#include <functional>

#include "menu/shop/progress/progress_keys.h"

namespace engine {
class Label;
class SettingsStore;
}  // namespace engine

namespace game {

class ToplanabilirIcerik;

namespace shop {

// Writes a value of the key into the component field the shop sells it for.
using WriteField = std::function<void(float)>;

// The level display's store step for `key`: below level 1 the base value is written into the
// field and the store; then the stored value is matched, level 1 first, by exact equality (ints
// as ints, floats as floats). A match is written into the field too, so a level stored in an
// earlier launch reaches the field. Returns the level matched (1 for level 1), or 0.
int keep_base_and_find_level(engine::SettingsStore& store, const keys::UpgradeKey& key,
                             const WriteField& write);

// Whether the brain juice stored covers `price`: a purchase is judged on the store, not on the
// wallet's amount in memory.
bool affordable(const engine::SettingsStore& store, std::int32_t price);

// A purchase's first steps: refused (false, nothing changed) while the stored brain juice is
// below `price`; otherwise the level value (`level` 1 for level 1) goes into the field and the
// store, as the key's type says.
bool store_level(engine::SettingsStore& store, const keys::UpgradeKey& key, int level,
                 std::int32_t price, const WriteField& write);

// The charge: `price` off the wallet, the new amount stored, and the stored amount, read back,
// shown on `label` (the shop's own; the wallet's label is left alone).
void charge(engine::SettingsStore& store, ToplanabilirIcerik& wallet, engine::Label& label,
            std::int32_t price);

}  // namespace shop
}  // namespace game
