#pragma once
// The physics world's own records behind colliders and bodies. Each collider has one Bullet
// object of its own, used for notifications and queries; a dynamic body adds one Bullet rigid
// body whose compound shape holds its solid colliders, used only to move it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/quat.h"
#include "engine/physics/layers.h"

namespace engine {
class Collider;
class Entity;
class RigidBody;
}  // namespace engine

namespace engine::physics_detail {

struct BodyRec;

// What a Bullet object's user index says it stands for.
enum ObjectKind : int { kNoRecord = 0, kColliderObject = 1, kBodyObject = 2 };

struct ColliderRec {
  Collider* collider = nullptr;
  std::uint32_t id = 0;     // registration order: events come in a stable order
  std::size_t index = 0;    // slot in the world's collider list
  BodyRec* body = nullptr;  // the owning body as the world has it; nullptr: static
  // Bumped whenever the collider leaves the world, joins it or changes between solid and
  // trigger: its touches then start afresh, without exits, and give enters again.
  std::uint32_t epoch = 0;
  bool in_world = false;  // its object is in Bullet's world, or parked (see below)
  // Set while the collider rests far from everything that moves: its object is then out of
  // Bullet's world and waits in the world's parked tree until something comes near it.
  btDbvtNode* parked = nullptr;
  bool trigger = false;  // solid or trigger, as the world has it
  bool dead = false;     // removed; kept until the touch list lets go of it
  bool dirty = false;    // queued for the next sync
  bool rebuild_shape = true;
  bool resolve_body = true;  // find the owning body again
  bool rejoin = false;       // take the object out and put it back: the pair rules changed
  bool refilter = false;     // show it to the broadphase afresh: its layer changed
  Vec3 built_scale{};        // the entity scale the shape was built for
  btTransform in_body;       // pose relative to a dynamic body, as its compound holds it
  mutable std::uint32_t query_stamp = 0;  // de-duplicates overlap results
  std::unique_ptr<btConvexInternalShape> shape;
  btCollisionObject object;
};

struct BodyRec {
  RigidBody* body = nullptr;
  bool dynamic = false;  // as the world has it; kinematic bodies have no Bullet body
  bool in_world = false;
  bool dirty = false;
  bool rebuild_compound = true;
  std::vector<ColliderRec*> colliders;  // attached colliders, in or out of the world
  LayerMask solid_layers = 0;           // layers of the solid colliders in the compound
  // Authored values the Bullet body was last given.
  float mass = 0, drag = -1, angular_drag = -1;
  Vec3 drag_axes{-1, -1, -1};
  bool use_gravity = true;
  // Velocities while there is no Bullet body in the world to hold them (kinematic or inactive).
  Vec3 velocity{};
  Vec3 angular_velocity{};
  // The entity pose after the last write-back; any other pose means the game moved it.
  Vec3 written_position{};
  Quat written_rotation{};
  btScalar sweep_radius = 0;  // of the ball swept against tunnelling; 0: not swept
  btVector3 step_start{0, 0, 0};
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> sim;
};

// A body's velocities: Bullet's while its body is in the world, else the ones kept for it.
inline btVector3 linear_velocity(const BodyRec& b) {
  return b.in_world ? b.sim->getLinearVelocity()
                    : btVector3(b.velocity.x, b.velocity.y, b.velocity.z);
}
inline btVector3 angular_velocity(const BodyRec& b) {
  return b.in_world ? b.sim->getAngularVelocity()
                    : btVector3(b.angular_velocity.x, b.angular_velocity.y, b.angular_velocity.z);
}

inline ColliderRec* collider_rec(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderObject ? static_cast<ColliderRec*>(o->getUserPointer())
                                              : nullptr;
}
inline BodyRec* body_rec(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject ? static_cast<BodyRec*>(o->getUserPointer()) : nullptr;
}

}  // namespace engine::physics_detail
