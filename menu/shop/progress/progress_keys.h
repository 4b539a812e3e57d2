#pragma once
// Every key the game keeps in the settings store between runs, each spelt once here and used by
// every reader and writer. A missing key reads 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/settings_store.h"

namespace game::keys {

// Brain juice owned (int): the wallet's one key, note the capital S.
inline constexpr std::string_view kTotalBeyinSivisi = "totalbeyinSivisi";

// The thirteen upgrade keys, in the shops' order. Critical and pick-up chances are floats.
inline constexpr std::string_view kRange = "range";                      // int, handgun ray length
inline constexpr std::string_view kMagazine = "magazine";                // int, handgun magazine
inline constexpr std::string_view kDamage = "damage";                    // int, handgun damage
inline constexpr std::string_view kTabancacritical = "tabancacritical";  // float, percent
inline constexpr std::string_view kSrange = "Srange";                    // int, shotgun ray length
inline constexpr std::string_view kSmagazine = "Smagazine";              // int, shotgun magazine
inline constexpr std::string_view kScritical = "Scritical";              // float, percent
inline constexpr std::string_view kShotgunluck = "shotgunluck";          // float, pick-up chance
inline constexpr std::string_view kUrange = "Urange";                    // int, uzi ray length
inline constexpr std::string_view kUmagazine = "Umagazine";              // int, uzi magazine
inline constexpr std::string_view kUdamage = "udamage";                  // int, uzi damage
inline constexpr std::string_view kUcritical = "Ucritical";              // float, percent
inline constexpr std::string_view kUluck = "Uluck";                      // float, pick-up chance

// The uzi unlock (int): only exactly 1 counts as unlocked.
inline constexpr std::string_view kUzikilit = "uzikilit";
// Best score reached (int); no reset removes it.
inline constexpr std::string_view kHighscore = "highscore";
// Holds nothing; the player removes it at the start of every run.
inline constexpr std::string_view kIlkziplamaa = "ilkziplamaa";

// One level of an upgrade: the absolute value a purchase stores, and its price in brain juice
// (both the least stored amount the purchase needs and the amount it charges).
struct UpgradeLevel {
  float value;
  std::int32_t price;
};

// An upgrade key with the base value a shop writes while the stored value is below the first
// level, and its levels, level 1 first. The values are whole numbers, so int keys hold them
// exactly as ints and float keys exactly as floats.
struct UpgradeKey {
  std::string_view key;
  bool is_float;
  float base;
  std::array<UpgradeLevel, 6> levels;
  int level_count;
};

inline constexpr std::array<UpgradeKey, 13> kUpgradeKeys{{
    {kRange, false, 75, {{{80, 20}, {90, 50}, {100, 70}, {120, 95}}}, 4},
    {kMagazine, false, 8, {{{10, 30}, {12, 50}, {14, 85}, {16, 100}, {19, 170}}}, 5},
    {kDamage, false, 25, {{{30, 60}, {35, 80}, {40, 100}, {50, 200}}}, 4},
    {kTabancacritical, true, 4, {{{5, 75}, {7, 100}, {9, 160}, {12, 220}, {18, 300}}}, 5},
    {kSrange, false, 35, {{{40, 60}, {45, 80}, {50, 100}, {60, 200}}}, 4},
    {kSmagazine, false, 5, {{{6, 70}, {7, 90}, {8, 120}, {10, 250}}}, 4},
    {kScritical, true, 40, {{{50, 100}, {55, 250}, {70, 450}, {80, 800}}}, 4},
    {kShotgunluck, true, 35, {{{40, 150}, {45, 300}, {50, 450}, {55, 600}, {70, 800}}}, 5},
    {kUrange, false, 55, {{{60, 50}, {65, 150}, {70, 200}, {80, 300}}}, 4},
    {kUmagazine, false, 25, {{{27, 300}, {29, 400}, {31, 600}, {35, 900}}}, 4},
    {kUdamage, false, 15, {{{20, 200}, {22, 400}, {24, 600}, {28, 800}}}, 4},
    {kUcritical, true, 8, {{{10, 400}, {12, 600}, {14, 800}, {18, 990}}}, 4},
    {kUluck, true, 30, {{{40, 200}, {45, 300}, {50, 400}, {55, 500}, {60, 700}}}, 5},
}};

// Where `key` sits in kUpgradeKeys; kUpgradeKeys.size() if it is none.
constexpr std::size_t upgrade_index(std::string_view key) {
  for (std::size_t i = 0; i < kUpgradeKeys.size(); ++i)
    if (kUpgradeKeys[i].key == key) return i;
  return kUpgradeKeys.size();
}

// The uzi unlock (kUzikilit): it needs more than this stored, and charges exactly this.
inline constexpr std::int32_t kUziUnlockPrice = 600;

// Every key above that holds a value, with its kind, for the store to read each as its own.
inline constexpr std::array<engine::KeyKind, 16> kKnownKinds{{
    {kTotalBeyinSivisi, false},
    {kRange, false},
    {kMagazine, false},
    {kDamage, false},
    {kTabancacritical, true},
    {kSrange, false},
    {kSmagazine, false},
    {kScritical, true},
    {kShotgunluck, true},
    {kUrange, false},
    {kUmagazine, false},
    {kUdamage, false},
    {kUcritical, true},
    {kUluck, true},
    {kUzikilit, false},
    {kHighscore, false},
}};

}  // namespace game::keys
