#include "game/enemies/enemycontroller.h"

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/time/time.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"

namespace game {

void enemycontroller::on_start() {
  enemycurrenthp = enemymaxhp;
  anim = get<engine::AnimController>();
  anim->set_bool("walking", true);
  set_hand_trigger(true);
  headshoot = get<engine::AudioSource>();
}

void enemycontroller::update() {
  olme();
  eharaket();
  radar();
}

void enemycontroller::on_trigger_enter(engine::Collider& other) {
  player_close(other);
}

void enemycontroller::on_trigger_stay(engine::Collider& other) {
  player_close(other);
}

void enemycontroller::player_close(engine::Collider& other) {
  if (other.entity().tag != "Player") return;
  anim->set_bool("punch", true);
  anim->set_bool("walking", false);
}

void enemycontroller::olme() {
  if (enemycurrenthp > 0) return;
  // Nothing marks the zombie dead, so all of this repeats every tick until it is gone.
  espeed = 0;
  anim->set_trigger("deathnrml");
  destroy(entity(), 2.2f);
  set_hand_trigger(false);
}

void enemycontroller::eharaket() {
  entity().set_position(entity().position() + engine::Vec3{0, 0, 1} * espeed * time().dt);
}

void enemycontroller::radar() {
  const engine::Ray ray{entity().position(), entity().forward()};
  // Most of the crowd is far up the road, where the player cannot be in sight: those cast
  // nothing. The ray could only matter for a door if the zombie had one to look for.
  if (!kapi && !player_may_be_within(ray.origin, 30.0f)) return;
  const engine::PhysicsWorld& world = engine::physics(*this);
  // The player is looked for 30 units ahead and the door 10, along the same ray: the nearest hit
  // within 30 is also the nearest within 10 when it is that close, so one cast answers both. A
  // cast reports only what lies short of its end, hence the strict comparison.
  const auto hit = world.raycast(ray, 30.0f);
  if (hit && hit->entity->tag == "Player") {
    log("carptımk");
    anim->set_bool("punch", true);
    anim->set_bool("walking", false);
  }
  if (hit && hit->distance < 10.0f && hit->entity == kapi.get()) {
    log("kapiya carptı");
    anim->set_bool("kapiac", true);
    anim->set_bool("walking", false);
  }
}

bool enemycontroller::player_may_be_within(engine::Vec3 from, float reach) {
  if (!player) {
    for (auto* k : scene().all<karakterözellikleri>())
      if (k->entity().tag == "Player") player = k->entity();
    if (!player) return true;
    player_components_seen = 0;
  }
  // Components are never removed, so a change in their number is a collider perhaps added.
  if (player->components().size() != player_components_seen) {
    player_components_seen = player->components().size();
    player_colliders.clear();
    for (const auto& c : player->components())
      if (auto* collider = dynamic_cast<engine::Collider*>(c.get()))
        player_colliders.emplace_back(*collider);
  }
  constexpr float kSlack = 0.01f;  // for the rounding of the distance
  for (const auto& c : player_colliders) {
    if (!c->enabled()) continue;  // no ray strikes it
    const engine::Collider::Bounds b = c->world_bounds();
    if (engine::length(b.center - from) <= reach + b.radius + kSlack) return true;
  }
  return false;
}

void enemycontroller::hitreactionbody(float vucutdmg) {
  anim->set_trigger("hitreaction");
  enemycurrenthp = enemycurrenthp - vucutdmg;
  if (enemycurrenthp <= 0) count_kill();
  headshoot->play_one_shot(hitbodysound);
}

void enemycontroller::hitreactionhead() {
  count_kill();
  espeed = 0;
  head->set_local_scale({0, 0, 0});
  anim->set_trigger("headshot");
  destroy(entity(), 3.0f);
  headshot->set_active(true);
  headshotkan->set_active(true);
  headshoot->play_restart();
  set_hand_trigger(false);
}

void enemycontroller::dizevurma() {
  knee_hit(*diz, "dizevurma", *dizevurmapartc, *kan);
}

void enemycontroller::soldizevurma() {
  knee_hit(*soldiz, "soldizevurma", *soldizevurmapartc, *solkan);
}

void enemycontroller::knee_hit(engine::Entity& knee, const char* trigger, engine::Entity& particles,
                               engine::Entity& blood) {
  knee.set_local_scale({0, 0, 0});
  anim->set_trigger(trigger);
  particles.set_active(true);
  blood.set_active(true);
  espeed = fallspeed;
}

void enemycontroller::neckbite() {
  anim->set_bool("punch", false);
  anim->set_bool("walking", false);
  anim->set_bool("öldümü10", true);
}

void enemycontroller::set_hand_trigger(bool on) {
  sagel->get<engine::CapsuleCollider>()->set_enabled(on);
}

void enemycontroller::count_kill() {
  if (kill_counted) return;
  kill_counted = true;
  if (RunTally* t = tally_of(*this)) ++t->kills[static_cast<int>(t->hitting)];
}

void enemycontroller::durdur() {
  get<engine::RigidBody>()->is_kinematic = false;
}

}  // namespace game
