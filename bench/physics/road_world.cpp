/*
 * Builds a repeatable scene of road, zombies, obstacles and player, then walks the zombies through
 * it on demand. The constructor installs physics before looking up the world pointer it keeps,
 * creates the entities and runs a first physics step. After that, step() moves the zombies through
 * the stored pointers and advances physics, so those entities must stay alive while the world is
 * stepped.
 */
#include "bench/physics/road_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace bench {

namespace {

using engine::Entity;
using engine::Vec3;

constexpr int kZombieLayer = 8;

// Returns the concrete collider type, so that callers can go on to set the sizes particular to its
// shape.
template <class C>
C& add_collider(Entity& e, Vec3 center, bool trigger) {
  auto& c = e.add<C>();
  c.set_center(center);
  c.set_trigger(trigger);
  return c;
}

// A zombie as the game builds one: a kinematic body with body, head, two knees, a hand
// trigger and a trigger volume ahead of it, each on its own child entity.
void build_zombie(Entity& root) {
  root.set_layer(kZombieLayer);
  root.add<engine::RigidBody>().is_kinematic = true;
  // The offset sits on the child entity, which is why the colliders below pass an empty centre.
  auto part = [&](const char* name, const char* tag, Vec3 at) -> Entity& {
    Entity& e = root.create_child(name);
    e.tag = tag;
    e.set_layer(kZombieLayer);
    e.set_local_position(at);
    return e;
  };
  auto& body =
      add_collider<engine::CapsuleCollider>(part("body", "enemybody", {0, 1.1f, 0}), {}, false);
  body.set_radius(0.3f);
  body.set_height(1.2f);
  add_collider<engine::SphereCollider>(part("head", "kafa", {0, 1.75f, 0}), {}, false)
      .set_radius(0.18f);
  add_collider<engine::SphereCollider>(part("knee_l", "soldiz", {-0.15f, 0.5f, 0}), {}, false)
      .set_radius(0.12f);
  add_collider<engine::SphereCollider>(part("knee_r", "diz", {0.15f, 0.5f, 0}), {}, false)
      .set_radius(0.12f);
  auto& hand =
      add_collider<engine::CapsuleCollider>(part("hand", "sagel", {0.35f, 1.2f, 0.3f}), {}, true);
  hand.set_radius(0.08f);
  hand.set_height(0.4f);
  add_collider<engine::BoxCollider>(part("reach", "", {0, 1.1f, 0.8f}), {}, true)
      .set_size({0.8f, 1.0f, 0.8f});
}

}  // namespace

RoadWorld::RoadWorld() {
  engine::PhysicsWorld::install(engine);
  engine::Scene& scene = engine.scene();
  physics = engine::PhysicsWorld::of(scene);

  Entity& road = scene.create("road");
  road.tag = "Plane";
  road.set_position({0, -0.5f, -450});
  road.add<engine::BoxCollider>().set_size({12, 1, 1000});

  Entity& templ = engine.templates().get_or_build("zombie", build_zombie);
  // Five lanes, a zombie every 15 units, the first row 10 units ahead of the player.
  for (int i = 0; i < kZombies; ++i) {
    // Zombie 7 is in lane 2 of row 1, at x = 0, z = -25. The last row is at z = -895, still on the
    // road, which ends at z = -950.
    Vec3 at{-4.0f + 2.0f * (i % 5), 0, -10.0f - 15.0f * (i / 5)};
    zombies.push_back(&scene.instantiate(templ, at));
  }
  // Obstacles between the zombie rows.
  for (int i = 0; i < kObstacles; ++i) {
    Entity& o = scene.create("obstacle");
    o.tag = "engel";
    o.set_position({-3.0f + 3.0f * (i % 3), 0.5f, -17.0f - 9.0f * i});
    o.add<engine::BoxCollider>().set_size({2, 1, 1});
  }

  player = &scene.create("player");
  player->tag = "Player";
  player->set_position({0, 1.0f, 5});
  auto& capsule = player->add<engine::CapsuleCollider>();
  capsule.set_radius(0.5f);
  capsule.set_height(2);
  auto& body = player->add<engine::RigidBody>();
  // Locked rotation keeps the capsule upright when physics acts on it.
  body.set_axis_locks(engine::axis_lock::kRotation);
  scene.flush_loads();
  // This step is not counted in `steps`, so the first call of step() still begins a full leg of
  // 500.
  physics->fixed_step(engine::Scene::kFixedStep);
}

void RoadWorld::step() {
  // Calls 0 to 499 walk towards the player and 500 to 999 walk back, so the zombies' drift stays
  // bounded however long a benchmark runs. They move before the physics step so that it works on
  // their new positions.
  const float dz = ((steps++ / 500) % 2 == 0 ? 1.0f : -1.0f) * 1.5f * engine::Scene::kFixedStep;
  for (Entity* z : zombies) z->set_position(z->position() + Vec3{0, 0, dz});
  physics->fixed_step(engine::Scene::kFixedStep);
}

}  // namespace bench
