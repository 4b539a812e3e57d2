#pragma once
// A rigid body on an entity. The colliders of the entity and of its descendants that have no
// nearer body of their own belong to it and move with it.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace engine {

// Axis lock bits: frozen axes allow no motion on them, including motion from a written velocity.
namespace axis_lock {
constexpr int kPositionX = 2;
constexpr int kPositionY = 4;
constexpr int kPositionZ = 8;
constexpr int kRotationX = 16;
constexpr int kRotationY = 32;
constexpr int kRotationZ = 64;
constexpr int kRotation = kRotationX | kRotationY | kRotationZ;
}  // namespace axis_lock

class PhysicsWorld;

class RigidBody : public ComponentOf<RigidBody> {
 public:
  // Authored values (set before the body loads; changes later are picked up at the next step).
  float mass = 1;  // at or below zero counts as a tiny mass
  float drag = 0;  // linear damping per second: each step of dt divides velocity by 1 + drag * dt
  // How much of `drag` each world axis feels: {1, 0, 0} slows sideways motion and leaves a
  // speed along Y and Z as it is written.
  Vec3 drag_axes = Vec3::one();
  float angular_drag = 0.05f;  // the same for turning
  bool use_gravity = true;
  // A kinematic body follows its entity's transform and is moved by setting its position.
  bool is_kinematic = false;

  // Velocity in world units per second. A write takes effect at once (a frozen axis stays 0).
  // A kinematic body keeps what is written but is moved only by its entity.
  Vec3 velocity() const;
  void set_velocity(Vec3 v);
  // Turning speed in radians per second about the world axes; writes as for velocity.
  Vec3 angular_velocity() const;
  void set_angular_velocity(Vec3 v);
  // Queued and applied at the next fixed step, then cleared; a kinematic or inactive body
  // drops them. A force acts for that one step; an impulse changes velocity by impulse / mass.
  void add_force(Vec3 force);
  void add_impulse(Vec3 impulse);
  // The axis lock set (bits of axis_lock). A change takes effect at once.
  int axis_locks() const { return locks_; }
  void set_axis_locks(int locks);

  // The body's world pose before and after the last fixed step, for drawing it between steps.
  // `stepped` is false until its first step and whenever the last step passed it by
  // (kinematic, inactive, out of the world). Only the physics layer writes it; no rule reads it.
  struct StepPoses {
    Vec3 from_position, to_position;
    Quat from_rotation, to_rotation;
    bool stepped = false;
  };
  const StepPoses& last_step() const { return last_step_; }

  // Used by the physics layer.
  StepPoses& edit_last_step() { return last_step_; }
  Vec3 pending_force() const { return force_; }
  Vec3 pending_impulse() const { return impulse_; }
  void clear_pending() { force_ = impulse_ = {}; }

  void on_load() override;
  void on_destroy() override;

 private:
  friend class PhysicsWorld;
  int locks_ = 0;
  Vec3 force_{};
  Vec3 impulse_{};
  Vec3 velocity_{};  // the authored start velocity until the body is in a world
  Vec3 angular_velocity_{};
  StepPoses last_step_;            // not copied: a copy has taken no step
  PhysicsWorld* world_ = nullptr;  // not copied: a copy registers itself on load
  void* native_ = nullptr;         // the physics layer's own record
 public:
  RigidBody() = default;
  RigidBody(const RigidBody& o);
};

}  // namespace engine
