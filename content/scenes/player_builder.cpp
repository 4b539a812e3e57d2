#include "content/scenes/player_builder.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/looks/weapon_framing.h"
#include "content/templates/templates.h"
#include "content/weapons/weapons.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/drawn_offset.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/ui_dim.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/player/crash_view.h"
#include "game/player/jump_arc.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "game/player/timer.h"
#include "menu/flow/admobmanager.h"

namespace content {
namespace {

using namespace player_rig;
using Cond = engine::AnimController::Condition;

// How high the view rises over an obstacle jump. The tallest obstacle, the bus, stands 3.5 above
// the road and 11 long; the eye, 1.66 up, clears its roof from its front to its back at every
// run speed.
constexpr float kJumpRise = 2.6f;
// How far the axe drops, in the view's own height, once the run has crashed: out of sight below
// the screen's bottom edge.
constexpr float kAxeDrop = 1.6f;

// Running, a stumble when hit or brushing an edge, the obstacle jump (which frees sideways
// movement again as it lands) and the crash that ends the run.
void add_animation(engine::Entity& e, game::karakterözellikleri& player) {
  auto& anim = e.add<engine::AnimController>();
  anim.edit_states() = {{"kosma", 0.6f, true},
                        {"carpma", 0.4f, false},
                        {"ziplama", 0.8f, false},
                        {"duvar", 1.0f, false}};
  const Cond crashed{Cond::BoolTrue, "duvaracarpma"};
  anim.edit_transitions() = {
      {"kosma", "duvar", {crashed}},
      {"carpma", "duvar", {crashed}},
      {"ziplama", "duvar", {crashed}},
      {"duvar", "kosma", {{Cond::BoolFalse, "duvaracarpma"}}},
      {"kosma", "ziplama", {{Cond::Trigger, "ziplama"}}},
      {"kosma", "carpma", {{Cond::Trigger, "carpma"}}},
      {"carpma", "kosma", {}, true},
      {"ziplama", "kosma", {}, true},
  };
  anim.edit_events() = {
      {"ziplama", 0.7f,
       engine::Binding(player, &game::karakterözellikleri::YatayHareketAktiflestir)}};
}

engine::Entity& add_camera(engine::Scene& scene, engine::Entity& player,
                           game::karakterözellikleri& k) {
  engine::Entity& camera = scene.create("fpsCamera", &player);
  camera.set_layer(layers::kPlayer);
  camera.set_local_position({0, kEyeHeight, 0});
  camera.set_local_rotation(engine::Quat::euler({kStartPitch, 0, 0}));
  camera.add<engine::Camera>();
  // The jump is the view's: the body stays on the road.
  auto& arc = camera.add<game::JumpArc>();
  arc.anim = player.get<engine::AnimController>();
  arc.height = kJumpRise;
  arc.drawn = camera.add<engine::DrawnOffset>();
  // A crash stops the body an arm's length from the wall: the view eases back to show it.
  auto& crash = camera.add<game::CrashView>();
  crash.anim = player.get<engine::AnimController>();
  crash.shake = camera.add<engine::DrawnOffset>();
  k.fpsCamera = camera;
  return camera;
}

// The crash as drawn: the axe drops out of the view and the HUD dims, all but the screens and
// flashes that come over it.
void add_crash_look(game::CrashView& crash, engine::Entity& axe, const RunHud& hud) {
  crash.lowered = axe.add<engine::DrawnOffset>();
  crash.lower_by = axe.local_rotation().conjugate() * engine::Vec3{0, -kAxeDrop, 0};
  if (!hud.death_screen || !hud.death_screen->parent()) return;
  const engine::Entity* kept[] = {hud.death_screen,  hud.damage_overlay, hud.pause_screen,
                                  hud.armour_effect, hud.ammo_effect,    hud.revive_effect};
  for (engine::Entity* part : hud.death_screen->parent()->children())
    if (std::find(std::begin(kept), std::end(kept), part) == std::end(kept))
      crash.dims.push_back(part->add<engine::UiDim>());
}

// Each weapon is drawn in the free corner the HUD leaves it on this screen.
void frame_weapons(const Weapons& weapons, const RunHud& hud) {
  std::vector<engine::Ref<engine::Entity>> around;
  auto keep_clear = [&](engine::Component* c) {
    if (c) around.push_back(c->entity());
  };
  for (const WeaponHud* w : {&hud.handgun, &hud.shotgun, &hud.uzi}) {
    keep_clear(w->fire);
    keep_clear(w->reload);
    if (w->ammo) around.push_back(*w->ammo);
  }
  for (engine::Button* b : {hud.to_shotgun, hud.to_handgun, hud.to_uzi}) keep_clear(b);
  for (engine::Entity* weapon : {weapons.handgun, weapons.shotgun, weapons.uzi}) {
    if (!weapon) continue;
    auto& framing = weapon->add<looks::WeaponFraming>();
    framing.offset = weapon->add<engine::DrawnOffset>();
    framing.hud = around;
  }
}

}  // namespace

engine::Entity& add_player(engine::Scene& scene, const RunHud& hud, engine::Entity& chunk) {
  engine::Entity& e = scene.create("Player");
  e.tag = "Player";
  e.set_layer(layers::kPlayer);
  // The road's surface is under the capsule's bottom; the player faces down the road (-Z), so
  // its right is world -X, the right of the view its camera shows.
  e.set_position({road::kRoadCenterX, road::kRoadSurfaceY + kCapsuleHeight / 2, kStartZ});
  e.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));

  auto& body = e.add<engine::RigidBody>();
  body.mass = kMass;
  body.drag = kDrag;
  body.drag_axes = {1, 0, 0};
  // Height and turning frozen: the road is flat and the capsule stays upright.
  body.set_axis_locks(engine::axis_lock::kPositionY | engine::axis_lock::kRotation);
  auto& capsule = e.add<engine::CapsuleCollider>();
  capsule.set_radius(kCapsuleRadius);
  capsule.set_height(kCapsuleHeight);

  auto& sound = e.add<engine::AudioSource>();
  sound.clip = "running";
  sound.loop = true;
  sound.volume = 0.6f;

  auto& k = e.add<game::karakterözellikleri>();
  k.runspeed = 150;
  k.maxhp = 100;
  k.sens = 10;
  k.touchSensivity = 1;
  k.damagescreen = hud.damage_overlay;
  k.ölümekrani = hud.death_screen;
  k.olmeekran = hud.death_screen;
  k.canefekt = hud.armour_effect;
  k.handgunammoefekt = hud.ammo_effect;
  k.canlanmaefekt = hud.revive_effect;
  k.cantext = hud.health;
  k.colliderr = capsule;
  k.spawnobject = chunk;
  k.ziplamasesi = "jump";
  k.metaldoorsound = "door";
  k.pompalialma = "pick_up";
  k.healsound = "heal";
  k.kosmasound = "running";
  add_animation(e, k);

  e.add<game::RunTally>();
  auto& t = e.add<game::timer>();
  t.süretext = hud.running_score;
  t.highscoree = hud.high_score;
  t.scorew = hud.final_score;

  // On the player, which is active from the first frame: the advertisement is asked for as the
  // run starts, so it has loaded by the time the player dies.
  auto& ads = e.add<game::admobmanager>();
  ads.kontrol = hud.ad_status;
  ads.reklambutonu = hud.revive;
  ads.ödül = e;
  if (hud.revive)
    hud.revive->on_click = engine::Binding(ads, &game::admobmanager::UserChoseToWatchAd);

  engine::Entity& camera = add_camera(scene, e, k);
  frame_weapons(add_weapons(e, camera, hud), hud);
  add_crash_look(*camera.get<game::CrashView>(), add_melee(camera), hud);
  return e;
}

}  // namespace content
