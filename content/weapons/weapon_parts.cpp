/*
 * Creates the child entities a weapon is assembled from and returns each one for its builder to
 * wire up. Positions are local to the parent, so flash and light follow the weapon, and the weapon
 * follows the camera. Flash, light and sound start inactive, and activating them is what sets them
 * off.
 */
#include "content/weapons/weapon_parts.h"

#include "content/looks/looks.h"
#include "content/weapons/weapons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"

namespace content::weapon_parts {

using namespace weapon_rig;

engine::Entity& weapon(engine::Entity& camera, std::string name) {
  engine::Entity& e = camera.create_child(std::move(name));
  e.set_local_position({kGripX, kGripY, kGripZ});
  return e;
}

engine::Entity& muzzle_flash(engine::Entity& weapon, std::string_view kind) {
  engine::Entity& e = weapon.create_child("effect");
  e.set_local_position(looks::muzzle_of(kind));
  looks::muzzle_flash(e);
  e.set_active(false);
  return e;
}

engine::Entity& shot_light(engine::Entity& weapon, std::string name, std::string_view kind) {
  engine::Entity& e = weapon.create_child(std::move(name));
  // A little ahead of the muzzle, so the light falls on the road and not inside the gun.
  e.set_local_position(looks::muzzle_of(kind) + engine::Vec3{0, 0, 0.4f});
  looks::shot_light(e);
  e.set_active(false);
  return e;
}

engine::Entity& sound(engine::Entity& parent, std::string name, std::string clip) {
  engine::Entity& e = parent.create_child(std::move(name));
  auto& s = e.add<engine::AudioSource>();
  s.clip = std::move(clip);
  // Since activation is what starts the clip, an entity left active has to be deactivated before
  // it can sound again.
  s.play_on_activate = true;
  e.set_active(false);
  return e;
}

}  // namespace content::weapon_parts
