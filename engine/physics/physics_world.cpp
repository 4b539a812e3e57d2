/*
 * Stands between the components and queries on one side and Impl, which holds Bullet's world and
 * the records, on the other. A component joins through add, which stores its record in native_ and
 * this world in world_; later calls about it check world_ first, then pass the record on. A
 * changed collider is just marked and waits for a sync, which fixed_step, frame_end and
 * native_world run before their main work. fixed_step then moves the bodies and hands out what
 * they touched.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;

namespace {

// Where each moving body stands around a step, for the window to draw it between steps. Reads
// the poses only: nothing the rules see changes.
using Bodies = std::vector<std::unique_ptr<BodyRec>>;

// Sets stepped for this step, and note_step_end relies on it. A body at x = 0 moving at 5 units
// per second over a step of 0.02 gets from 0 here and to 0.1 there.
void note_step_start(Bodies& bodies) {
  for (auto& b : bodies) {
    RigidBody::StepPoses& s = b->body->edit_last_step();
    s.stepped = b->in_world;
    if (!s.stepped) continue;
    const Entity& e = b->body->entity();
    s.from_position = e.position();
    s.from_rotation = e.rotation();
  }
}

void note_step_end(Bodies& bodies) {
  for (auto& b : bodies) {
    RigidBody::StepPoses& s = b->body->edit_last_step();
    if (!s.stepped) continue;
    const Entity& e = b->body->entity();
    s.to_position = e.position();
    s.to_rotation = e.rotation();
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene, layers_)) {}

PhysicsWorld::~PhysicsWorld() {
  // Normally every component has said goodbye already; any that has not must not call back.
  for (auto& c : impl_->colliders) c->collider->world_ = nullptr, c->collider->native_ = nullptr;
  for (auto& b : impl_->bodies) b->body->world_ = nullptr, b->body->native_ = nullptr;
}

PhysicsWorld* PhysicsWorld::of(Scene& scene) {
  return scene.system<PhysicsWorld>();
}

void PhysicsWorld::install(Engine& engine) {
  engine.add_system_factory([](Scene& s) { return std::make_unique<PhysicsWorld>(s); });
}

btCollisionWorld& PhysicsWorld::native_world() {
  impl_->sync();
  // Parked colliders are outside Bullet's broadphase, so plain Bullet calls would miss them.
  impl_->unpark_all();
  return impl_->world;
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float length) const {
  return impl_->raycast(ray, length, layers_.default_ray_mask);
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float length, LayerMask mask) const {
  return impl_->raycast(ray, length, mask);
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(Vec3 center, float radius,
                                                    LayerMask mask) const {
  return impl_->overlap_sphere(center, radius, mask);
}

void PhysicsWorld::fixed_step(float step) {
  Impl& w = *impl_;
  w.check_authored_bodies();
  w.sync();
  w.push_pending_forces();
  w.unpark_near_bodies(step);
  // After the sync, which can still change in_world and the entities' bodies; the matching call
  // waits for write_back, because both read the entities' poses and not Bullet's.
  note_step_start(w.bodies);
  w.step(step, gravity);
  w.write_back();
  note_step_end(w.bodies);
  w.touches.update(w.dispatcher, layers_, w.events);
  // Cleared before the handlers run, so a record that lands in the graveyard during delivery lasts
  // until the next step.
  w.free_graveyard();
  w.deliver();
}

void PhysicsWorld::frame_end() {
  impl_->sync();
  // Parking comes second because the sync unparks every collider it touches.
  impl_->park_some();
}

std::size_t PhysicsWorld::parked_colliders() const {
  std::size_t n = 0;
  for (const auto& c : impl_->colliders) n += c->parked != nullptr;
  return n;
}

void PhysicsWorld::entity_destroyed(Entity& e) {
  // The whole subtree leaves now; its components' own goodbyes then find nothing to do.
  std::vector<Entity*> todo{&e};
  while (!todo.empty()) {
    Entity* x = todo.back();
    todo.pop_back();
    if (Impl::Slot* found = impl_->find_slot(*x)) {
      Impl::Slot slot = *found;  // remove() edits the original
      for (ColliderRec* c : slot.colliders) remove(*c->collider);
      if (slot.body) remove(*slot.body->body);
    }
    // Children are added after the entity's own components are removed, and the last one added is
    // taken next.
    todo.insert(todo.end(), x->children().begin(), x->children().end());
  }
}

void PhysicsWorld::add(RigidBody& body) {
  if (body.world_) return;
  body.native_ = impl_->add_body(body, body.velocity_, body.angular_velocity_);
  body.world_ = this;
}

void PhysicsWorld::remove(RigidBody& body) {
  // Makes a second removal harmless, as when entity_destroyed has already taken the body out.
  if (body.world_ != this) return;
  impl_->remove_body(*static_cast<BodyRec*>(body.native_));
  body.world_ = nullptr;
  body.native_ = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.world_) return;
  collider.native_ = impl_->add_collider(collider);
  collider.world_ = this;
}

void PhysicsWorld::remove(Collider& collider) {
  if (collider.world_ != this) return;
  impl_->remove_collider(*static_cast<ColliderRec*>(collider.native_));
  collider.world_ = nullptr;
  collider.native_ = nullptr;
}

void PhysicsWorld::collider_changed(Collider& collider) {
  if (collider.world_ != this) return;
  auto* rec = static_cast<ColliderRec*>(collider.native_);
  // Forces a new shape at the next sync even if the scale still equals built_scale; several
  // changes before then cost one rebuild.
  rec->rebuild_shape = true;
  impl_->mark(*rec);
}

void PhysicsWorld::body_velocity_written(RigidBody& body) {
  if (body.world_ != this) return;
  // Both velocities go over together, so both fields must be current even if one was written.
  impl_->set_velocities(*static_cast<BodyRec*>(body.native_), body.velocity_,
                        body.angular_velocity_);
}

void PhysicsWorld::body_locks_changed(RigidBody& body) {
  if (body.world_ != this) return;
  impl_->apply_locks(*static_cast<BodyRec*>(body.native_));
}

}  // namespace engine
