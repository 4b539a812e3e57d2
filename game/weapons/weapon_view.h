#pragma once
// The three weapons seen alike: each one's names across the layers (its entity, its component,
// its screen's parts and its buttons), and what every layer reads of any of them (magazine,
// pocket, timers, whether a press would fire now), taken from the weapon's own fields. The
// screen builders, the dump and the autopilot read the weapons through this, so a weapon's names
// and its fire rule live here once.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Component;
class Entity;
}  // namespace engine

namespace game {

class karakterözellikleri;
class pompaliates;
class tabancamk;
class uzicontroller;

// A weapon's names in every layer.
struct WeaponNames {
  const char* entity;     // the weapon entity under the camera, and the dump's "in_hand"
  const char* component;  // the component's own name, its section of the dump
  const char* panel;      // the always-active parent of its fire and reload buttons
  const char* fire;       // the fire button, named after the operation it calls
  const char* crosshair;
  const char* ammo;  // the ammunition display
};

inline constexpr WeaponNames kHandgunNames{"handgun", "tabancamk",   "tabanca",
                                           "sıkma",   "hgcrosshair", "hgammo"};
inline constexpr WeaponNames kShotgunNames{"shotgun",  "pompaliates", "pompali",
                                           "atesetme", "sgcrosshair", "sgammo"};
inline constexpr WeaponNames kUziNames{"uzi",           "uzicontroller", "uzi",
                                       "onpointerdown", "uzicrosshair",  "uziammo"};

// One weapon's state as every weapon has it, under each weapon's own field.
struct WeaponView {
  const WeaponNames* names = nullptr;
  const engine::Component* weapon = nullptr;
  const engine::Camera* cam = nullptr;  // its shots' camera, if wired
  std::int32_t magazine = 0;            // olanmermi, olanmermii
  std::int32_t pocket = 0;              // cebimizdekimermisayısı, cebimdekimermisayisi, ...
  std::int32_t capacity = 0;            // maxjarjör, maxmermi, maxmermisayisi
  std::int32_t range = 0;
  float shottimer = 0;
  float reloadtimer = 0;
  // The handgun's canfire is its reload block, the uzi's canfire is false while its reload
  // blocks it; the shotgun's reload never blocks its fire button.
  bool reload_blocks_fire = false;

  // Shown, so in hand.
  bool in_hand() const;
  // What a press of the fire button needs this very frame, the same for every weapon: the weapon
  // in hand, a round in the magazine, the pause after the last shot over (`now` is the 32-bit
  // game time the weapons compare), no reload block and a living `holder`.
  bool would_fire(const karakterözellikleri& holder, float now) const;
  // "PANEL/BUTTON": a button of the weapon, by the name a script or the autopilot presses.
  std::string button(const char* name) const;
};

WeaponView view(const tabancamk& w);
WeaponView view(const pompaliates& w);
WeaponView view(const uzicontroller& w);

// The weapons under `player`, handgun, shotgun, uzi, each one that is there.
std::vector<WeaponView> weapons_of(const engine::Entity& player);
// The one of `weapons` in hand, or none.
const WeaponView* in_hand(const std::vector<WeaponView>& weapons);

}  // namespace game
