// The shotgun "shotgun", hidden until it is picked up and switched to: its kick and pump, its
// own shot sound, flash and light, and the pump sound racked after every shot.
#include "content/hud/hud.h"
#include "content/looks/looks.h"
#include "content/templates/templates.h"
#include "content/weapons/weapon_parts.h"
#include "content/weapons/weapons.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "game/weapons/pompaliates.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content {

namespace {
using Cond = engine::AnimController::Condition;

// Length of the one-shot "sekme" state; a shot fired within it starts the state over.
constexpr float kKickAndPump = 0.6f;

void add_animation(engine::Entity& gun) {
  auto& anim = gun.add<engine::AnimController>();
  anim.edit_states() = {{"bekle", 1, true}, {"sekme", kKickAndPump, false}};
  // The middle row lets a shot during the kick restart it, so the trigger is used at once and not
  // left pending until "bekle" returns. The last row has no condition and takes the gun back to
  // rest when "sekme" has run out.
  anim.edit_transitions() = {
      {"bekle", "sekme", {{Cond::Trigger, "sekmeanim"}}},
      {"sekme", "sekme", {{Cond::Trigger, "sekmeanim"}}},
      {"sekme", "bekle", {}, true},
  };
}

}  // namespace

engine::Entity& add_shotgun(engine::Entity& camera, const RunHud& hud) {
  engine::Entity& gun = weapon_parts::weapon(camera, "shotgun");
  auto& sound = gun.add<engine::AudioSource>();
  sound.clip = "shotgun";

  auto& s = gun.add<game::pompaliates>();
  s.cam = camera.get<engine::Camera>();
  s.effect = weapon_parts::muzzle_flash(gun, "shotgun");
  s.shotgunshotlight = weapon_parts::shot_light(gun, "shotgunshotlight", "shotgun");
  // A sound entity of its own, so the pump does not share the gun's source, which holds the shot
  // clip.
  s.reloadSound = weapon_parts::sound(gun, "reloadSound", "pump");
  s.hitmarker = hud.hitmarker;
  s.mermi = hud.shotgun.magazine;
  s.toplammermi = hud.shotgun.pocket;
  s.brainjuicereward = hud.shotgun.reward;
  s.cebimdekimermisayisi = weapon_rig::kShotgunPocket;
  s.reloadtime = weapon_rig::kShotgunReloadTime;
  s.bloodtemplate = blood_template(camera.scene().engine());
  // Without a wallet in the HUD, `top` stays unset.
  if (hud.wallet) s.top = hud.wallet->entity();

  add_animation(gun);
  // The empty bump name fits the controller above, which has no knock state.
  looks::shotgun(gun, {.fire = "sekme", .bump = ""});
  // Hidden last, once everything is attached; callers still get a valid entity to wire.
  gun.set_active(false);
  return gun;
}

}  // namespace content
