#pragma once
// Every key the game keeps in the settings store between runs, each spelt once here and used by
// every reader and writer. A missing key reads 0.
#include <array>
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

// An upgrade key with the base value a shop writes while the stored value is below the first
// level, and the absolute values its purchases store, level 1 first. The values are whole
// numbers, so int keys hold them exactly as ints and float keys exactly as floats.
struct UpgradeKey {
  std::string_view key;
  bool is_float;
  float base;
  std::array<float, 6> levels;
  int level_count;
};

inline constexpr std::array<UpgradeKey, 13> kUpgradeKeys{{
    {kRange, false, 75, {80, 90, 100, 120}, 4},
    {kMagazine, false, 8, {10, 12, 14, 16, 19}, 5},
    {kDamage, false, 25, {30, 35, 40, 50}, 4},
    {kTabancacritical, true, 4, {5, 7, 9, 12, 18}, 5},
    {kSrange, false, 35, {40, 45, 50, 60}, 4},
    {kSmagazine, false, 5, {6, 7, 8, 10}, 4},
    {kScritical, true, 40, {50, 55, 70, 80}, 4},
    {kShotgunluck, true, 35, {40, 45, 50, 55, 70}, 5},
    {kUrange, false, 55, {60, 65, 70, 80}, 4},
    {kUmagazine, false, 25, {27, 29, 31, 35}, 4},
    {kUdamage, false, 15, {20, 22, 24, 28}, 4},
    {kUcritical, true, 8, {10, 12, 14, 18}, 4},
    {kUluck, true, 30, {40, 45, 50, 55, 60}, 5},
}};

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
