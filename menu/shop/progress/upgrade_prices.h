#pragma once
// What each level of an upgrade costs, in brain juice: both the least stored amount a purchase
// needs and the amount it charges. Rows follow keys::kUpgradeKeys, level 1 first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "menu/shop/progress/progress_keys.h"

namespace game::keys {

inline constexpr std::array<std::array<std::int32_t, 6>, 13> kUpgradePrices{{
    {20, 50, 70, 95},           // range
    {30, 50, 85, 100, 170},     // magazine
    {60, 80, 100, 200},         // damage
    {75, 100, 160, 220, 300},   // tabancacritical
    {60, 80, 100, 200},         // Srange
    {70, 90, 120, 250},         // Smagazine
    {100, 250, 450, 800},       // Scritical
    {150, 300, 450, 600, 800},  // shotgunluck
    {50, 150, 200, 300},        // Urange
    {300, 400, 600, 900},       // Umagazine
    {200, 400, 600, 800},       // udamage
    {400, 600, 800, 990},       // Ucritical
    {200, 300, 400, 500, 700},  // Uluck
}};

// Where `key` sits in kUpgradeKeys (and kUpgradePrices); kUpgradeKeys.size() if it is none.
constexpr std::size_t upgrade_index(std::string_view key) {
  for (std::size_t i = 0; i < kUpgradeKeys.size(); ++i)
    if (kUpgradeKeys[i].key == key) return i;
  return kUpgradeKeys.size();
}

// The uzi unlock: it needs more than this stored, and charges exactly this.
inline constexpr std::int32_t kUziUnlockPrice = 600;

}  // namespace game::keys
