// What the player touches: zombie hands, doors, edges, pick-ups, obstacles and walls; damage,
// death and the short effects they show.
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/math/saturating.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"

namespace game {
namespace {

using namespace engine::axis_lock;

// The axis lock sets the player's body goes through.
constexpr int kStoppedByObstacle = kPositionX | kPositionZ;
constexpr int kRunning = kPositionY | kRotation;
constexpr int kJumpingObstacle = kPositionX | kPositionY | kRotation;
constexpr int kFrozen = kPositionX | kPositionZ | kRotation;
static_assert(kStoppedByObstacle == 10 && kRunning == 116 && kJumpingObstacle == 118 &&
              kFrozen == 122);

void disable_colliders(engine::Entity& e) {
  for (const auto& component : e.components())
    if (auto* c = dynamic_cast<engine::Collider*>(component.get())) c->set_enabled(false);
  for (engine::Entity* child : e.children())
    if (child->active_self()) disable_colliders(*child);
}

// Lets the player through the whole thing it touched: a wall with its door, an obstacle with
// its solid body, an edge.
void disable_others_colliders(engine::Collider& other) {
  disable_colliders(other.entity().root());
}

}  // namespace

// Separate tests, not alternatives: one touch may run several branches, and an entity destroyed
// by one branch keeps its tag for the later tests until the end of the frame.
void karakterözellikleri::on_trigger_enter(engine::Collider& other) {
  engine::Entity& e = other.entity();
  if (RunTally* t = get<RunTally>()) t->count_pickup(e.tag);
  if (e.tag == "mapamk") mapamk(e);
  if (e.tag == "Plane") onGtound = true;
  if (e.tag == "sagel") {
    log("Damage");
    damage(10, Harm::ZombieBite);
  }
  // The first shotgun gives the weapon and, through the next test, its first shells too.
  if (e.tag == "shotgun" && !pompalivarmi) {
    pompalivarmi = true;
    sgs->play_one_shot(pompalialma);
    destroy(e);
  }
  if (e.tag == "shotgun" && pompalivarmi) {
    auto& pocket = shottgun->get<pompaliates>()->cebimdekimermisayisi;
    pocket = engine::saturating_add(pocket, 10);
    sgs->play_one_shot(pompalialma);
    destroy(e);
  }
  // The uzi takes the shotgun's place: the player owns at most one of the two.
  if (e.tag == "uzi") {
    uzivarmi = true;
    sgs->play_one_shot(pompalialma);
    destroy(e);
    pompalivarmi = false;
  }
  if (e.tag == "kapi") {
    kapiyanindami = true;
    if (RunTally* t = get<RunTally>()) ++t->doors;
    log("kapinınyanındasın");
    sgs->play_one_shot(metaldoorsound);
    e.get<engine::AnimController>()->set_trigger("kapiyıac");
    disable_others_colliders(other);
  }
  if (e.tag == "kenar") {
    log("Kenara carptı");
    anim->set_trigger("carpma");
    disable_others_colliders(other);
  }
  if (e.tag == "handgunammopack") {
    log("ammoyacarptı");
    auto& pocket = ammo->get<tabancamk>()->cebimizdekimermisayısı;
    pocket = engine::saturating_add(pocket, 15);
    destroy(e);
    start_routine(lootsound(handgunammoefekt, 1.5f));
  }
  if (e.tag == "shotgunammopack") destroy(e);
  if (e.tag == "armorpack") {
    currenthp = currenthp + 25;
    destroy(e);
    start_routine(lootsound(canefekt, 1.5f));
  }
  if (e.tag == "engel") {
    log("Ortaya carptı");
    rgb->set_axis_locks(kJumpingObstacle);
    anim->set_trigger("ziplama");
    sgs->stop();
    invoke(&karakterözellikleri::kosmasesi, 1);
    sgs->play_one_shot(ziplamasesi);
    disable_others_colliders(other);
  }
}

void karakterözellikleri::on_contact_enter(engine::Collider& other) {
  const std::string& tag = other.entity().tag;
  if (tag == "engel") rgb->set_axis_locks(kStoppedByObstacle);
  if (tag == "karsıduvar") {
    rgb->set_axis_locks(kFrozen);
    anim->set_bool("duvaracarpma", true);
    damagescreeneneable();
    hide_weapons();
    damage(100, Harm::Wall);
  }
}

void karakterözellikleri::on_contact_stay(engine::Collider& other) {
  if (other.entity().tag == "engel") rgb->set_axis_locks(kStoppedByObstacle);
}

void karakterözellikleri::on_contact_exit(engine::Collider& other) {
  if (other.entity().tag == "engel") rgb->set_axis_locks(kStoppedByObstacle);
}

void karakterözellikleri::damage(float amount, Harm harm) {
  const bool was_alive = !öldümü;
  currenthp = currenthp - amount;
  anim->set_trigger("carpma");
  damagescreeneneable();
  invoke(&karakterözellikleri::damagescreendisable, 1.2f);
  if (currenthp <= 0) {
    currenthp = 0;
    if (RunTally* t = get<RunTally>(); t && was_alive) {
      ++t->deaths;
      t->cause = harm;
    }
    öldümü = true;
    invoke(&karakterözellikleri::ölümekraniaktifet, 1);
    rgb->set_axis_locks(kFrozen);
    anim->set_bool("duvaracarpma", true);
    damagescreeneneable();
    hide_weapons();
  }
}

// The uzi stays in view: only the handgun and the shotgun go.
void karakterözellikleri::hide_weapons() {
  handgun->set_active(false);
  shottgun->set_active(false);
}

void karakterözellikleri::videoizlendi() {
  coltrigger();
  rgb->set_axis_locks(kRunning);
  currenthp = 100;
  if (RunTally* t = get<RunTally>(); t && öldümü) ++t->revives;
  // Alive first: the switch below is refused to a dead player.
  öldümü = false;
  // The handgun back in hand with its own crosshair, ammunition and buttons: showing the model
  // alone would leave it under another weapon's HUD, beside the uzi.
  handgun->set_active(true);
  if (auto* switching = get<silahlar>()) switching->silahdegistirme();
  ölümekrani->set_active(false);
  anim->set_bool("duvaracarpma", false);
  invoke(&karakterözellikleri::coltriggerdisable, 3);
  start_routine(lootsound(canlanmaefekt, 2));
}

void karakterözellikleri::coltrigger() {
  colliderr->entity().get<engine::CapsuleCollider>()->set_trigger(true);
}

void karakterözellikleri::coltriggerdisable() {
  colliderr->entity().get<engine::CapsuleCollider>()->set_trigger(false);
}

void karakterözellikleri::armor(std::int32_t armor) {
  currenthp = currenthp + static_cast<float>(armor);
}

void karakterözellikleri::YatayHareketAktiflestir() {
  rgb->set_axis_locks(kRunning);
}

void karakterözellikleri::damagescreeneneable() {
  damagescreen->set_active(true);
}

void karakterözellikleri::damagescreendisable() {
  damagescreen->set_active(false);
}

// Due a second after a death; a revive in between has the player alive again, and the death
// screen must not come back over it.
void karakterözellikleri::ölümekraniaktifet() {
  if (!öldümü) return;
  ölümekrani->set_active(true);
}

engine::Routine karakterözellikleri::lootsound(engine::Ref<engine::Entity> effect, float time) {
  effect->set_active(true);
  sgs->play_one_shot(healsound);
  co_await engine::wait_seconds(time);
  effect->set_active(false);
}

}  // namespace game
