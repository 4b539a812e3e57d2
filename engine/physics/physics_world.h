#pragma once
// The scene's physics world over Bullet. It runs the fixed steps, hands out trigger and contact
// notifications after each step, and answers ray casts and sphere overlaps against the world as
// it stands at the moment of the call.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/system.h"
#include "engine/physics/layers.h"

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
  // Makes every scene of `engine` get a physics world.
  static void install(Engine& engine);

  Layers& layers() { return layers_; }
  Vec3 gravity{0, -9.81f, 0};

  // The nearest hit along `ray` within `length`, on layers in `mask` (default: the ray mask).
  // Triggers are hit too; a collider containing the origin is not reported.
  std::optional<RayHit> raycast(const Ray& ray, float length) const;
  std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask mask) const;
  // Every collider touching the sphere, on layers in `mask`.
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask) const;

  void fixed_step(float step) override;
  void entity_destroyed(Entity& e) override;

  // Registration, called by the components.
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
