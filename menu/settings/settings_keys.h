#pragma once
// The player's settings as the store keeps them: keys of their own, apart from the progress
// keys, so that neither progress reset touches them. Each has its range and the value a missing
// key stands for.
#include <array>
#include <string_view>

#include "engine/store/settings_store.h"

namespace game::settings {

inline constexpr std::string_view kVolume = "ayarSesDuzeyi";          // float, 0 to 1
inline constexpr std::string_view kMuted = "ayarSessiz";              // int, 0 or 1
inline constexpr std::string_view kLook = "ayarBakisHassasiyeti";     // float, 0.2 to 3
inline constexpr std::string_view kLeftHanded = "ayarSolak";          // int, 0 or 1
inline constexpr std::string_view kLanguage = "ayarDil";              // int, 1 Türkçe, 2 English
inline constexpr std::string_view kFrameFigures = "ayarKareBilgisi";  // int, 0 or 1

enum class Language { Turkish = 1, English = 2 };

struct SettingKey {
  std::string_view key;
  bool is_float;
  float min, max;
  float missing;  // what a key never written stands for
};

inline constexpr std::array<SettingKey, 6> kSettingKeys{{
    {kVolume, true, 0, 1, 1},
    {kMuted, false, 0, 1, 0},
    {kLook, true, 0.2f, 3, 1},
    {kLeftHanded, false, 0, 1, 0},
    {kLanguage, false, 1, 2, 0},  // missing: chosen from the system's locale
    {kFrameFigures, false, 0, 1, 0},
}};

// Their kinds, for the store to read each as its own.
inline constexpr std::array<engine::KeyKind, 6> kSettingKinds{{
    {kVolume, true},
    {kMuted, false},
    {kLook, true},
    {kLeftHanded, false},
    {kLanguage, false},
    {kFrameFigures, false},
}};

}  // namespace game::settings
