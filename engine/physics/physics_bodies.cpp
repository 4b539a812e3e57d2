// Dynamic bodies: one Bullet rigid body each, shaped by a compound of its solid colliders,
// moved by the step and written back to its entity.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;
using physics_detail::from_bt;
using physics_detail::to_bt;

namespace {

// Drag `d` takes v to v / (1 + d * dt) each step of dt; Bullet wants the share of velocity
// lost per second instead.
btScalar bullet_damping(float drag) {
  if (!(drag > 0)) return 0;
  const double dt = Scene::kFixedStep;
  return static_cast<btScalar>(1 - std::pow(1 + drag * dt, -1 / dt));
}

// The radius of the largest ball inside `shape`, for continuous collision detection.
btScalar inner_radius(const btCollisionShape& shape) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
      return std::min({h.x(), h.y(), h.z()});
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return static_cast<const btSphereShape&>(shape).getRadius();
    case CAPSULE_SHAPE_PROXYTYPE:
      return static_cast<const btCapsuleShape&>(shape).getRadius();
    default:
      return 0;
  }
}

btVector3 free_axes(int locks, int x, int y, int z) {
  return {locks & x ? 0.0f : 1.0f, locks & y ? 0.0f : 1.0f, locks & z ? 0.0f : 1.0f};
}

// The first solid that a moving body runs into, ignoring what it slides along or leaves.
struct FirstWall : btCollisionWorld::ClosestConvexResultCallback {
  FirstWall(const btRigidBody& body, const btVector3& from, const btVector3& to, const Layers& l)
      : ClosestConvexResultCallback(from, to), me(body), layers(l) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return &other != &me && other.hasContactResponse() &&
           physics_detail::pair_responds(me, other) &&
           physics_detail::pair_wanted(me, other, layers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool world_normal) override {
    btVector3 n = world_normal ? hit.m_hitNormalLocal
                               : hit.m_hitCollisionObject->getWorldTransform().getBasis() *
                                     hit.m_hitNormalLocal;
    if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;
    return ClosestConvexResultCallback::addSingleResult(hit, world_normal);
  }
  const btRigidBody& me;
  const Layers& layers;
};

btTransform entity_pose(const Entity& e) {
  return physics_detail::pose(e.position(), e.rotation());
}

}  // namespace

void PhysicsWorld::Impl::check_authored_bodies() {
  for (auto& b : bodies) {
    const RigidBody& rb = *b->body;
    if (rb.is_kinematic == b->dynamic) mark(*b);
    if (b->dynamic &&
        (rb.mass != b->mass || rb.drag != b->drag || !(rb.drag_axes == b->drag_axes) ||
         rb.angular_drag != b->angular_drag || rb.use_gravity != b->use_gravity))
      mark(*b);
  }
}

void PhysicsWorld::Impl::sync_body(BodyRec& rec) {
  if (!rec.dynamic || rec.body->is_kinematic) return;  // kinematic: its colliders follow alone
  const Entity& e = rec.body->entity();
  if (!rec.sim) {
    rec.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, rec.compound.get());
    rec.sim = std::make_unique<btRigidBody>(info);
    rec.sim->setUserIndex(physics_detail::kBodyObject);
    rec.sim->setUserPointer(&rec);
    rec.sim->setFriction(0);
    rec.sim->setRestitution(0);
    // A body frozen for a long time must still move the moment it is told to.
    rec.sim->forceActivationState(DISABLE_DEACTIVATION);
    rec.mass = -1;  // forces apply_authored to set everything
    rec.rebuild_compound = true;
  }
  if (rec.rebuild_compound) rebuild_compound(rec);
  apply_authored(rec);
  if (!e.active_in_hierarchy()) {
    if (rec.in_world) {
      rec.velocity = from_bt(physics_detail::linear_velocity(rec));
      rec.angular_velocity = from_bt(physics_detail::angular_velocity(rec));
      world.removeRigidBody(rec.sim.get());
      rec.in_world = false;
    }
    return;
  }
  Vec3 p = e.position();
  Quat q = e.rotation();
  if (rec.in_world && p == rec.written_position && q == rec.written_rotation) return;
  // First entry, or the game placed the body somewhere new: it goes there, keeping its speed.
  btTransform t = physics_detail::pose(p, q);
  rec.sim->setWorldTransform(t);
  rec.sim->setInterpolationWorldTransform(t);
  if (rec.in_world) {
    world.updateSingleAabb(rec.sim.get());
  } else {
    world.addRigidBody(rec.sim.get());
    rec.in_world = true;
    apply_locks(rec);
    set_velocities(rec, rec.velocity, rec.angular_velocity);
  }
  rec.written_position = p;
  rec.written_rotation = q;
}

void PhysicsWorld::Impl::rebuild_compound(BodyRec& rec) {
  auto compound = std::make_unique<btCompoundShape>(false);
  const btTransform body_pose = entity_pose(rec.body->entity());
  LayerMask solid_layers = 0;
  btScalar thinnest = std::numeric_limits<btScalar>::max();
  for (ColliderRec* c : rec.colliders) {
    if (!c->in_world || c->trigger) continue;
    c->in_body = body_pose.inverseTimes(c->object.getWorldTransform());
    compound->addChildShape(c->in_body, c->shape.get());
    solid_layers |= layer_bit(physics_detail::layer_of(c->collider->entity()));
    thinnest = std::min(thinnest, inner_radius(*c->shape));
  }
  // Out and back in, so that Bullet forgets the pairs it made with the old shape.
  bool was_in = rec.in_world;
  if (was_in) world.removeRigidBody(rec.sim.get());
  rec.sim->setCollisionShape(compound.get());
  rec.compound = std::move(compound);
  rec.solid_layers = solid_layers;
  rec.sweep_radius = rec.compound->getNumChildShapes() > 0 ? thinnest * 0.9f : 0;
  rec.mass = -1;
  if (was_in) world.addRigidBody(rec.sim.get());
  rec.rebuild_compound = false;
}

void PhysicsWorld::Impl::apply_authored(BodyRec& rec) {
  const RigidBody& rb = *rec.body;
  btRigidBody& sim = *rec.sim;
  if (rb.mass != rec.mass) {
    btScalar mass = std::max(rb.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    rec.compound->calculateLocalInertia(mass, inertia);
    sim.setMassProps(mass, inertia);
    sim.updateInertiaTensor();
    rec.mass = rb.mass;
  }
  if (rb.drag != rec.drag || !(rb.drag_axes == rec.drag_axes) ||
      rb.angular_drag != rec.angular_drag) {
    // Bullet damps every axis alike; a drag on some axes only is applied by step() instead.
    const bool even = rb.drag_axes == Vec3::one();
    sim.setDamping(even ? bullet_damping(rb.drag) : 0, bullet_damping(rb.angular_drag));
    rec.drag = rb.drag;
    rec.drag_axes = rb.drag_axes;
    rec.angular_drag = rb.angular_drag;
  }
  int flags = sim.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  sim.setFlags(rb.use_gravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  sim.setGravity(rb.use_gravity ? world.getGravity() : btVector3(0, 0, 0));
  rec.use_gravity = rb.use_gravity;
}

void PhysicsWorld::Impl::apply_locks(BodyRec& rec) {
  using namespace axis_lock;
  const int locks = rec.body->axis_locks();
  btVector3 linear = free_axes(locks, kPositionX, kPositionY, kPositionZ);
  btVector3 angular = free_axes(locks, kRotationX, kRotationY, kRotationZ);
  rec.velocity = from_bt(to_bt(rec.velocity) * linear);
  rec.angular_velocity = from_bt(to_bt(rec.angular_velocity) * angular);
  if (!rec.sim) return;
  rec.sim->setLinearFactor(linear);
  rec.sim->setAngularFactor(angular);
  rec.sim->setLinearVelocity(rec.sim->getLinearVelocity() * linear);
  rec.sim->setAngularVelocity(rec.sim->getAngularVelocity() * angular);
}

void PhysicsWorld::Impl::set_velocities(BodyRec& rec, Vec3 linear, Vec3 angular) {
  rec.velocity = linear;
  rec.angular_velocity = angular;
  if (!rec.sim) return;
  rec.sim->setLinearVelocity(to_bt(linear));
  rec.sim->setAngularVelocity(to_bt(angular));
}

void PhysicsWorld::Impl::push_pending_forces() {
  for (auto& b : bodies) {
    RigidBody& rb = *b->body;
    if (b->in_world) {
      // Bullet scales both by the linear factor, so a frozen axis takes none of them.
      Vec3 impulse = rb.pending_impulse();
      Vec3 force = rb.pending_force();
      if (!(impulse == Vec3{})) b->sim->applyCentralImpulse(to_bt(impulse));
      if (!(force == Vec3{})) b->sim->applyCentralForce(to_bt(force));
    }
    // A kinematic body ignores pushes, and an inactive one does not step.
    rb.clear_pending();
  }
}

void PhysicsWorld::Impl::step(float dt, Vec3 gravity) {
  if (!(gravity == world_gravity)) {
    world.setGravity(to_bt(gravity));
    world_gravity = gravity;
  }
  for (auto& b : bodies) {
    if (!b->in_world) continue;
    b->step_start = b->sim->getWorldTransform().getOrigin();
    apply_axis_drag(*b, dt);
  }
  world.stepSimulation(dt, 0, dt);
  for (auto& b : bodies)
    if (b->in_world) stop_at_first_wall(*b);
}

// The drag of a body that feels it on some axes only: each step divides the velocity along each
// world axis by 1 + drag * share * dt, as Bullet's damping does for all of them alike.
void PhysicsWorld::Impl::apply_axis_drag(BodyRec& rec, float dt) {
  const RigidBody& rb = *rec.body;
  if (!(rb.drag > 0) || rb.drag_axes == Vec3::one()) return;
  const btVector3 v = rec.sim->getLinearVelocity();
  auto damped = [&](btScalar x, float share) { return x / (1 + rb.drag * share * dt); };
  rec.sim->setLinearVelocity({damped(v.x(), rb.drag_axes.x), damped(v.y(), rb.drag_axes.y),
                              damped(v.z(), rb.drag_axes.z)});
}

void PhysicsWorld::Impl::stop_at_first_wall(BodyRec& rec) {
  // Bullet's own sweep skips compound shapes, so bodies get it here: a ball a little thinner
  // than the body, swept along the step's motion, stops it at the first solid in the way.
  // Its speed is kept; the next step's contact takes care of it.
  btRigidBody& sim = *rec.sim;
  const btVector3 from = rec.step_start;
  const btVector3 to = sim.getWorldTransform().getOrigin();
  const btScalar least = 0.2f * rec.sweep_radius;
  if (rec.sweep_radius <= 0 || (to - from).length2() < least * least) return;
  btSphereShape ball(rec.sweep_radius);
  FirstWall sweep(sim, from, to, layers);
  const btQuaternion& turn = sim.getWorldTransform().getRotation();
  world.convexSweepTest(&ball, btTransform(turn, from), btTransform(turn, to), sweep);
  if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) return;
  btTransform stopped(turn, from.lerp(to, sweep.m_closestHitFraction));
  sim.setWorldTransform(stopped);
  sim.setInterpolationWorldTransform(stopped);
  world.updateSingleAabb(&sim);
}

void PhysicsWorld::Impl::write_back() {
  for (auto& b : bodies) {
    if (!b->in_world) continue;
    Entity& e = b->body->entity();
    const btTransform& t = b->sim->getWorldTransform();
    e.set_position(from_bt(t.getOrigin()));
    e.set_rotation(from_bt(t.getRotation()));
    b->written_position = e.position();
    b->written_rotation = e.rotation();
  }
}

}  // namespace engine
