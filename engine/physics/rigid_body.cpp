/*
 * Keeps a body's velocities, locks and queued forces on the component's side. Until the body is
 * registered, its own fields hold the velocities; after that they are read from the physics
 * record, and the fields only carry writes to it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

// `v` with its components on frozen axes set to zero.
Vec3 keep_free(Vec3 v, int locks, int x, int y, int z) {
  // With locks 10 (X and Z), {3, 4, 5} becomes {0, 4, 0}.
  return {locks & x ? 0.0f : v.x, locks & y ? 0.0f : v.y, locks & z ? 0.0f : v.z};
}
Vec3 keep_free_linear(Vec3 v, int locks) {
  return keep_free(v, locks, axis_lock::kPositionX, axis_lock::kPositionY, axis_lock::kPositionZ);
}
Vec3 keep_free_angular(Vec3 v, int locks) {
  return keep_free(v, locks, axis_lock::kRotationX, axis_lock::kRotationY, axis_lock::kRotationZ);
}

const physics_detail::BodyRec* rec(void* native) {
  return static_cast<const physics_detail::BodyRec*>(native);
}

}  // namespace

// Reads the velocities through the getters, so a copy of a moving body starts at its present
// speed; queued forces are left behind.
RigidBody::RigidBody(const RigidBody& o)
    : ComponentOf<RigidBody>(o),
      mass(o.mass),
      drag(o.drag),
      drag_axes(o.drag_axes),
      angular_drag(o.angular_drag),
      use_gravity(o.use_gravity),
      is_kinematic(o.is_kinematic),
      locks_(o.locks_),
      velocity_(o.velocity()),
      angular_velocity_(o.angular_velocity()) {}

Vec3 RigidBody::velocity() const {
  return native_ ? physics_detail::from_bt(physics_detail::linear_velocity(*rec(native_)))
                 : velocity_;
}

void RigidBody::set_velocity(Vec3 v) {
  // The world is handed both velocities, so the spin is refreshed first; a stale field would
  // overwrite what the simulation has made of it.
  angular_velocity_ = angular_velocity();
  velocity_ = keep_free_linear(v, locks_);
  if (world_) world_->body_velocity_written(*this);
}

Vec3 RigidBody::angular_velocity() const {
  return native_ ? physics_detail::from_bt(physics_detail::angular_velocity(*rec(native_)))
                 : angular_velocity_;
}

void RigidBody::set_angular_velocity(Vec3 v) {
  velocity_ = velocity();
  angular_velocity_ = keep_free_angular(v, locks_);
  if (world_) world_->body_velocity_written(*this);
}

void RigidBody::add_force(Vec3 force) {
  force_ += force;
}

void RigidBody::add_impulse(Vec3 impulse) {
  impulse_ += impulse;
}

void RigidBody::set_axis_locks(int locks) {
  // Set first, since both filters below must use the new locks.
  locks_ = locks;
  velocity_ = keep_free_linear(velocity(), locks_);
  angular_velocity_ = keep_free_angular(angular_velocity(), locks_);
  if (world_) world_->body_locks_changed(*this);
}

void RigidBody::on_load() {
  if (PhysicsWorld* w = PhysicsWorld::of(scene())) w->add(*this);
}

void RigidBody::on_destroy() {
  // Already null when the world dropped the body in entity_destroyed() or was itself destroyed.
  if (world_) world_->remove(*this);
}

}  // namespace engine
