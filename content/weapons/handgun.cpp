// The handgun "handgun" (tag "tabanca"): recoil, the two reloads and the knock against a door,
// its own shot sound, flash and light, and the knock zone that door triggers feel.
#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/scenes/player_builder.h"
#include "content/templates/templates.h"
#include "content/weapons/weapon_parts.h"
#include "content/weapons/weapons.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/weapons/tabancamk.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content {

namespace {
using Cond = engine::AnimController::Condition;

constexpr float kRecoil = 0.15f;
constexpr float kReload = 1.3f;  // as long as the reload routines wait
constexpr float kKnock = 0.4f;

void add_animation(engine::Entity& gun, game::tabancamk& handgun) {
  auto& anim = gun.add<engine::AnimController>();
  anim.edit_states() = {{"bekle", 1, true},
                        {"ates", kRecoil, false},
                        {"reload", kReload, false},
                        {"reload0", kReload, false},
                        {"kapiyacarpti", kKnock, false}};
  auto& transitions = anim.edit_transitions();
  transitions = {
      {"bekle", "ates", {{Cond::Trigger, "shot"}}},
      {"ates", "ates", {{Cond::Trigger, "shot"}}},
      {"ates", "bekle", {}, true},
      {"bekle", "kapiyacarpti", {{Cond::Trigger, "kapiyacarpti"}}},
      {"ates", "kapiyacarpti", {{Cond::Trigger, "kapiyacarpti"}}},
      {"kapiyacarpti", "bekle", {}, true},
  };
  for (const char* reload : {"reload", "reload0"}) {
    for (const char* from : {"bekle", "ates", "kapiyacarpti"})
      transitions.push_back({from, reload, {{Cond::BoolTrue, reload}}});
    transitions.push_back({reload, "bekle", {{Cond::BoolFalse, reload}}});
    // The magazine's click as the reload begins.
    anim.edit_events().push_back(
        {reload, 0, engine::Binding(handgun, &game::tabancamk::handgunses)});
  }
}

// The knock zone: a sphere as wide as the player's capsule around the camera's origin, so a
// door trigger feels it in the same physics step as the capsule, whatever the view's pitch.
void add_knock_zone(engine::Entity& gun) {
  auto& zone = gun.add<engine::SphereCollider>();
  zone.set_radius(player_rig::kCapsuleRadius);
  zone.set_center({-weapon_rig::kGripX, -weapon_rig::kGripY, -weapon_rig::kGripZ});
  zone.set_trigger(true);
}

}  // namespace

engine::Entity& add_handgun(engine::Entity& camera, const RunHud& hud) {
  engine::Entity& gun = weapon_parts::weapon(camera, "handgun");
  gun.tag = "tabanca";
  gun.set_layer(layers::kDoorBump);
  add_knock_zone(gun);

  auto& sound = gun.add<engine::AudioSource>();
  sound.clip = "handgun";

  auto& h = gun.add<game::tabancamk>();
  h.cam = camera.get<engine::Camera>();
  h.effect = weapon_parts::muzzle_flash(gun, "handgun");
  h.handgunshotlight = weapon_parts::shot_light(gun, "handgunshotlight", "handgun");
  h.txt = hud.handgun.magazine;
  h.txt2 = hud.handgun.pocket;
  h.brainjuicereward = hud.handgun.reward;
  h.crosshairAnim = hud.handgun.crosshair_anim;
  h.cebimizdekimermisayısı = weapon_rig::kHandgunPocket;
  h.reloadcooldown = weapon_rig::kHandgunReloadCooldown;
  h.bloodtemplate = blood_template(camera.scene().engine());
  if (hud.wallet) h.top = hud.wallet->entity();
  h.handgunsound = "reload";
  h.reloadbitince = engine::Binding(h, &game::tabancamk::atesedebilir);

  add_animation(gun, h);
  looks::handgun(gun, {.fire = "ates", .bump = "kapiyacarpti"});
  return gun;
}

}  // namespace content
