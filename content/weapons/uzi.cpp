// The uzi "uzi", hidden until it is picked up and switched to: a short kick at every shot of
// its automatic fire, the magazine dropping out while it reloads, and its flash.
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
#include "game/weapons/uzicontroller.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content {

namespace {
using Cond = engine::AnimController::Condition;

constexpr float kKick = 0.09f;
constexpr float kReload = 2.18f;  // as long as the reload routine waits

void add_animation(engine::Entity& gun, engine::AudioSource& reload_click) {
  auto& anim = gun.add<engine::AnimController>();
  anim.edit_states() = {{"bekle", 1, true}, {"ates", kKick, false}, {"reload", kReload, false}};
  // Each shot sets "uzishot" then "uzispray": the first starts the kick, the second restarts
  // it a frame later, so neither is left pending.
  anim.edit_transitions() = {
      {"bekle", "ates", {{Cond::Trigger, "uzishot"}}},
      {"ates", "ates", {{Cond::Trigger, "uzishot"}}},
      {"ates", "ates", {{Cond::Trigger, "uzispray"}}},
      {"ates", "bekle", {}, true},
      {"bekle", "reload", {{Cond::BoolTrue, "reload"}}},
      {"ates", "reload", {{Cond::BoolTrue, "reload"}}},
      {"reload", "bekle", {{Cond::BoolFalse, "reload"}}},
  };
  anim.edit_events() = {
      {"reload", 0, engine::Binding(reload_click, &engine::AudioSource::play_restart)}};
}

}  // namespace

engine::Entity& add_uzi(engine::Entity& camera, const RunHud& hud) {
  engine::Entity& gun = weapon_parts::weapon(camera, "uzi");
  auto& voice = gun.add<engine::AudioSource>();

  auto& u = gun.add<game::uzicontroller>();
  u.cam = camera.get<engine::Camera>();
  u.audios = voice;
  u.shot = "uzi";
  u.shottime = weapon_rig::kUziShotTime;
  u.reloadtime = weapon_rig::kUziReloadTime;
  u.cebimdekitoplammermi = weapon_rig::kUziPocket;
  u.effect = weapon_parts::muzzle_flash(gun, "uzi");
  u.olanmermitext = hud.uzi.magazine;
  u.maxmermitext = hud.uzi.pocket;
  u.brainjuicereward = hud.uzi.reward;
  u.crosshairAnim = hud.uzi.crosshair_anim;
  u.bloodtemplate = blood_template(camera.scene().engine());
  if (hud.wallet) u.top = hud.wallet->entity();
  u.reloadbitince = engine::Binding(u, &game::uzicontroller::atesedebilir);

  engine::Entity& click = gun.create_child("reloadses");
  auto& reload_click = click.add<engine::AudioSource>();
  reload_click.clip = "reload";
  add_animation(gun, reload_click);
  looks::uzi(gun, {.fire = "ates", .bump = ""});
  gun.set_active(false);
  return gun;
}

}  // namespace content
