#pragma once
// What the three weapon builders share: the weapon entity at the grip, its muzzle flash, its
// shot light and short sound entities, all authored hidden.
#include <string>
#include <string_view>

namespace engine {
class Entity;
}  // namespace engine

namespace content {

struct RunHud;

namespace weapon_parts {

// A weapon entity `name` under `camera`, gripped at weapon_rig's grip point.
engine::Entity& weapon(engine::Entity& camera, std::string name);
// The muzzle flash "effect" at the muzzle of `kind` ("handgun", "shotgun", "uzi"), hidden.
engine::Entity& muzzle_flash(engine::Entity& weapon, std::string_view kind);
// A shot light `name` just ahead of the muzzle of `kind`, hidden.
engine::Entity& shot_light(engine::Entity& weapon, std::string name, std::string_view kind);
// A hidden sound entity `name` that plays `clip` each time it is shown.
engine::Entity& sound(engine::Entity& parent, std::string name, std::string clip);

}  // namespace weapon_parts

// The weapon builders; each returns the weapon entity under `camera`.
engine::Entity& add_handgun(engine::Entity& camera, const RunHud& hud);
engine::Entity& add_shotgun(engine::Entity& camera, const RunHud& hud);
engine::Entity& add_uzi(engine::Entity& camera, const RunHud& hud);

}  // namespace content
