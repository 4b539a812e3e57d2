#pragma once
// The scene's physics world over Bullet. It runs the fixed steps, hands out trigger and contact
// notifications after each step, and answers ray casts and sphere overlaps against the world as
// it stands at the moment of the call.
//
// Each fixed step: pending forces and impulses act, bodies move, dynamic bodies' poses are
// written to their entities, then the step's notifications go out: trigger exits, enters and
// stays, then contact exits, enters and stays. A touch ends without an exit when one of its
// colliders is disabled, deactivated, shrunk to zero, destroyed or switched between solid and
// trigger; if it still overlaps when it takes part again, that is an enter. Surfaces have no
// friction and do not bounce: a body slows down only by its drag.
//
// Handlers may change anything; it counts from the next step. Meanwhile the rest of the step's
// notifications still go out, except those an earlier handler of the same delivery (the step's
// notifications) made moot:
// - any notification is dropped once one of its colliders is destroyed or doomed to removal,
//   its entity deactivated, or the collider shrunk to zero;
// - contacts, trigger stays and trigger exits are dropped as well once one of their colliders is
//   disabled, so a zone that switches off an obstacle's solid body spares the player its contact;
// - trigger enters are not dropped for a disabled collider: every trigger enter found in the step
//   is heard, so two colliders that meet a door in the same step both get to react, whichever is
//   served first.
// The check is made again before each component of the entity is called.
//
// An entity hears each touch once per delivery: of the notifications of one kind (trigger or
// contact) and phase (enter, stay, exit) about one other collider, it gets the first that goes
// out, even when several of its colliders (or of the colliders of its body) touch that collider
// in the step. The collider's own entity and its body's entity each count for themselves, and a
// notification dropped before reaching an entity does not count as heard.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/system.h"
#include "engine/physics/layers.h"

class btCollisionWorld;

namespace engine {

class Collider;
class RigidBody;
class Scene;

struct RayHit {
  Vec3 point;
  Vec3 normal;
  Collider* collider = nullptr;
  Entity* entity = nullptr;
  float distance = 0;
};

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  // The world of `scene`, or nullptr if it has none.
  static PhysicsWorld* of(Scene& scene);
  // Makes every scene of `engine` get a physics world, the current one included. Components
  // loaded before that stay out of it, so install before building scenes.
  static void install(Engine& engine);

  Layers& layers() { return layers_; }
  // Pulls bodies that use gravity; a change counts from the next step.
  Vec3 gravity{0, -9.81f, 0};

  // The nearest hit along `ray` within `length`, on layers in `mask` (default: the ray mask).
  // Triggers are hit too; a collider containing the origin is not reported. Nothing (nullopt)
  // when nothing is struck, for a length that is not positive and for a zero direction.
  std::optional<RayHit> raycast(const Ray& ray, float length) const;
  std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask mask) const;
  // Every collider touching the sphere, on layers in `mask`, each once, in no set order; empty
  // for a negative radius. A radius of 0 asks about a point.
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask) const;

  // Bullet's own world, in step with the scene, so that benchmarks can set plain Bullet calls
  // beside ours. Game code has no business here.
  btCollisionWorld& native_world();

  void fixed_step(float step) override;
  void entity_destroyed(Entity& e) override;
  // Brings Bullet up to the frame's moves, so the frame that made them pays for them rather
  // than whoever asks the world something next (an input handler, a tool between frames).
  // Then it parks a few of the colliders that rest far from everything that moves: they leave
  // Bullet's broadphase until anything comes near them again, which nothing in the rules can
  // tell apart from their staying.
  void frame_end() override;
  // How many colliders are parked (for tests and benchmarks).
  std::size_t parked_colliders() const;

  // Registration, called by the components; each does nothing for a component that is not in
  // this world (or, for add, already is).
  void add(RigidBody& body);
  void remove(RigidBody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void collider_changed(Collider& collider);
  void body_velocity_written(RigidBody& body);
  void body_locks_changed(RigidBody& body);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Layers layers_;
};

// Convenience for components.
inline PhysicsWorld& physics(const Component& c) {
  return *PhysicsWorld::of(c.scene());
}

}  // namespace engine
