/*
 * Holds the settings common to all colliders and reports changes to the physics world. on_load
 * joins the scene's world if there is one, and on_destroy leaves it. While world_ is null the
 * setters only store their value.
 */
#include "engine/physics/collider.h"

#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// world_ and native_ keep their null defaults, so a copy does not claim the original's place in
// the world.
Collider::Collider(const Collider& o)
    : Component(o), center_(o.center_), trigger_(o.trigger_), enabled_(o.enabled_) {}

void Collider::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

void Collider::set_trigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (world_) world_->collider_changed(*this);
}

void Collider::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (world_) world_->collider_changed(*this);
}

Collider::Bounds Collider::world_bounds() const {
  const Entity& e = entity();
  const Vec3 s = e.lossy_scale();
  const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  // The largest axis scale covers the shape under uneven scaling: a reach of 0.5 at scale (1, 3,
  // 2) gives a radius of 1.5.
  return {e.transform_point(center_), std::fabs(local_reach()) * largest};
}

RigidBody* Collider::attached_body() const {
  if (!native_) return entity().get_in_parent<RigidBody>();
  const physics_detail::BodyRec* body = static_cast<physics_detail::ColliderRec*>(native_)->body;
  return body ? body->body : nullptr;
}

void Collider::on_load() {
  if (PhysicsWorld* w = PhysicsWorld::of(scene())) w->add(*this);
}

void Collider::on_destroy() {
  if (world_) world_->remove(*this);
}

void Collider::shape_changed() {
  if (world_) world_->collider_changed(*this);
}

}  // namespace engine
