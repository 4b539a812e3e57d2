#pragma once
// The game's scenes by index.
namespace game::scenes {

inline constexpr int kStartMenu = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kRun = 2;

}  // namespace game::scenes
