// The weapons in the player's hands: dark steel and wood, big enough to read on a phone, with
// recoil, reload and door-knock poses, and the flash and light of a shot.
#include "content/looks/glimpse.h"
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"
#include "engine/look/point_light.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

constexpr engine::Color kGunmetal{0.16f, 0.17f, 0.19f, 1};
constexpr engine::Color kGrip{0.1f, 0.1f, 0.1f, 1};
constexpr engine::Color kSights{0.95f, 0.55f, 0.1f, 1};

// Kick back and up at each shot, tip down and aside to reload, jolt on a door.
void add_poses(engine::Model& m, const WeaponPoses& poses, float kick) {
  if (!poses.fire.empty())
    // Muzzle up and the grip back a hand's breadth: enough to feel, never out of view.
    m.hold("", {-kick * 10, 0, 0}, {0, kick * 0.02f, -kick * 0.07f})
        .in_state(poses.fire)
        .fading(0.04f);
  // The handgun has two reloads, a partial one ("reload") and a full one ("reload0").
  for (const char* reload : {"reload", "reload0"}) {
    m.hold("", {30, -25, 20}, {0.04f, -0.12f, 0}).when(reload).fading(0.2f);
    m.swing("", {6, 0, 0}, 0.5f).when(reload);
  }
  if (!poses.bump.empty())
    m.hold("", {0, 35, -20}, {-0.1f, 0, -0.1f}).in_state(poses.bump).fading(0.08f);
}

// The flash under the weapon, if it has one, flares again at each shot while it is still on.
void flash_on_fire(engine::Entity& weapon, const WeaponPoses& poses) {
  if (engine::Entity* flash = weapon.find("effect"))
    if (auto* glimpse = flash->get<Glimpse>()) glimpse->restart_state = poses.fire;
}

}  // namespace

Vec3 muzzle_of(std::string_view kind) {
  if (kind == "shotgun") return {0, 0.07f, 0.78f};
  if (kind == "uzi") return {0, 0.06f, 0.36f};
  return {0, 0.06f, 0.24f};
}

void handgun(engine::Entity& weapon, const WeaponPoses& poses) {
  auto& m = weapon.add<engine::Model>();
  m.box({0, 0.06f, 0.08f}, {0.06f, 0.07f, 0.3f}, kGunmetal);
  m.box({0, 0.025f, 0.07f}, {0.055f, 0.03f, 0.26f}, kMetal);
  m.box({0, -0.04f, -0.02f}, {0.05f, 0.13f, 0.07f}, kGrip).turned({-14, 0, 0});
  m.box({0, 0.005f, 0.04f}, {0.012f, 0.04f, 0.05f}, kGunmetal);
  m.box({0, 0.1f, 0.2f}, {0.012f, 0.015f, 0.012f}, kSights).glowing(0.8f);
  m.box({0, 0.1f, -0.04f}, {0.04f, 0.015f, 0.012f}, kSights).glowing(0.8f);
  add_poses(m, poses, 1.0f);
  flash_on_fire(weapon, poses);
}

void shotgun(engine::Entity& weapon, const WeaponPoses& poses) {
  auto& m = weapon.add<engine::Model>();
  m.cylinder({0, 0.07f, 0.4f}, 0.045f, 0.76f, kGunmetal).turned({90, 0, 0});
  m.cylinder({0, 0.025f, 0.32f}, 0.04f, 0.55f, kGunmetal).turned({90, 0, 0});
  m.box({0, 0.02f, 0.36f}, {0.07f, 0.06f, 0.2f}, kWood).named("pump");
  m.box({0, 0.05f, 0.0f}, {0.08f, 0.1f, 0.2f}, kGunmetal);
  m.box({0, -0.02f, -0.22f}, {0.07f, 0.11f, 0.32f}, kWood).turned({-8, 0, 0});
  m.box({0, 0.12f, 0.74f}, {0.014f, 0.02f, 0.014f}, kSights).glowing(0.8f);
  // The pump racks back as the recoil settles.
  if (!poses.fire.empty()) m.hold("pump", {}, {0, 0, -0.1f}).in_state(poses.fire).fading(0.12f);
  add_poses(m, poses, 1.4f);
  flash_on_fire(weapon, poses);
}

void uzi(engine::Entity& weapon, const WeaponPoses& poses) {
  auto& m = weapon.add<engine::Model>();
  m.box({0, 0.06f, 0.1f}, {0.08f, 0.1f, 0.34f}, kGunmetal);
  m.cylinder({0, 0.06f, 0.3f}, 0.035f, 0.12f, kMetal).turned({90, 0, 0});
  m.box({0, -0.06f, 0.06f}, {0.045f, 0.2f, 0.05f}, kGrip).named("magazine");
  m.box({0, -0.05f, -0.04f}, {0.05f, 0.12f, 0.06f}, kGrip).turned({-10, 0, 0});
  m.box({0, 0.13f, 0.2f}, {0.014f, 0.02f, 0.014f}, kSights).glowing(0.8f);
  // The magazine drops out while reloading.
  m.hold("magazine", {}, {0, -0.12f, 0}).when("reload").fading(0.25f);
  add_poses(m, poses, 0.5f);
  flash_on_fire(weapon, poses);
}

void muzzle_flash(engine::Entity& effect) {
  auto& m = effect.add<engine::Model>();
  constexpr engine::Color kFire{1.0f, 0.75f, 0.25f, 1};
  m.sphere({}, 0.09f, {1, 0.95f, 0.7f, 1}).glowing(1.5f).named("core");
  for (float turn : {0.0f, 60.0f, 120.0f})
    m.box({0, 0, 0.06f}, {0.22f, 0.03f, 0.06f}, kFire)
        .glowing(1.2f)
        .turned({0, 0, turn})
        .child_of("core");
  m.cone({0, 0, 0.12f}, 0.1f, 0.2f, kFire).turned({90, 0, 0}).glowing(1.2f).child_of("core");
  m.spin("core", {0, 0, 900});
  auto& light = effect.add<engine::PointLight>();
  light.color = kFire;
  light.intensity = 1.5f;
  light.range = 4;
  // Drawn for three frames of each shot: longer, it hangs before the sights and reads as a hit.
  effect.add<Glimpse>().frames = 3;
}

void shot_light(engine::Entity& light) {
  auto& l = light.add<engine::PointLight>();
  l.color = {1.0f, 0.8f, 0.5f, 1};
  l.intensity = 2.2f;
  l.range = 14;
}

}  // namespace content::looks
