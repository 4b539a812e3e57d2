// Registration of colliders and bodies, and the marks that queue them for the next sync.
#include <algorithm>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;

PhysicsWorld::Impl::Impl(Scene& s, const Layers& l)
    : scene(s),
      layers(l),
      dispatcher(&config, l),
      filter(l),
      world(&dispatcher, &broadphase, &solver, &config),
      layers_version(l.version()) {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Kinematic bodies creep a few centimetres a step; boxes stretched ahead of a moving collider let
  // it go many steps before the broadphase has to re-insert it and look for its pairs again.
  // One and a half boxes ahead: a zombie's parts then go three times as far between re-inserts
  // as with half a box, for a steady frame about a tenth cheaper; longer reaches make more pairs
  // than they save re-inserts.
  broadphase.m_prediction = 3;
  // Objects are moved by sync() when their entities move; the rest stay where they are.
  world.setForceUpdateAllAabbs(false);
  probe.setCollisionShape(&probe_shape);
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world must let go of the objects before they are freed.
  for (auto& b : bodies)
    if (b->in_world) world.removeRigidBody(b->sim.get());
  for (auto& c : colliders)
    if (c->in_world && !c->parked) world.removeCollisionObject(&c->object);
}

ColliderRec* PhysicsWorld::Impl::add_collider(Collider& c) {
  auto rec = std::make_unique<ColliderRec>();
  rec->collider = &c;
  rec->id = next_id++;
  rec->index = colliders.size();
  rec->object.setUserIndex(physics_detail::kColliderObject);
  rec->object.setUserPointer(rec.get());
  rec->object.setFriction(0);
  rec->object.setRestitution(0);
  ColliderRec* raw = rec.get();
  colliders.push_back(std::move(rec));
  make_slot(c.entity()).colliders.push_back(raw);
  mark(*raw);
  trees_changed();
  return raw;
}

void PhysicsWorld::Impl::remove_collider(ColliderRec& rec) {
  take_out(rec);
  set_owner(rec, nullptr);
  rec.dead = true;
  trees_changed();
  if (Slot* slot = find_slot(rec.collider->entity())) std::erase(slot->colliders, &rec);
  drop_slot_if_empty(rec.collider->entity());
  std::erase(dirty_colliders, &rec);
  // Swap-remove from the live list; the record itself waits for the touch list to let go.
  std::size_t i = rec.index;
  std::swap(colliders[i], colliders.back());
  colliders[i]->index = i;
  graveyard.push_back(std::move(colliders.back()));
  colliders.pop_back();
}

BodyRec* PhysicsWorld::Impl::add_body(RigidBody& b, Vec3 velocity, Vec3 angular_velocity) {
  auto rec = std::make_unique<BodyRec>();
  rec->body = &b;
  rec->velocity = velocity;
  rec->angular_velocity = angular_velocity;
  BodyRec* raw = rec.get();
  bodies.push_back(std::move(rec));
  make_slot(b.entity()).body = raw;
  mark(*raw);
  trees_changed();
  // Colliders below may have belonged to a body further up, or to none.
  mark_subtree(b.entity(), Entity::kHierarchyChanged);
  return raw;
}

void PhysicsWorld::Impl::remove_body(BodyRec& rec) {
  if (rec.in_world) world.removeRigidBody(rec.sim.get());
  rec.in_world = false;
  trees_changed();
  // Its colliders fall to a body further up, or become static, at the next sync.
  for (ColliderRec* c : std::vector<ColliderRec*>(rec.colliders)) {
    set_owner(*c, nullptr);
    c->resolve_body = true;
    mark(*c);
  }
  if (Slot* slot = find_slot(rec.body->entity())) slot->body = nullptr;
  drop_slot_if_empty(rec.body->entity());
  std::erase(dirty_bodies, &rec);
  std::erase_if(bodies, [&](const std::unique_ptr<BodyRec>& p) { return p.get() == &rec; });
}

void PhysicsWorld::Impl::mark(ColliderRec& rec) {
  if (rec.dirty || rec.dead) return;
  rec.dirty = true;
  dirty_colliders.push_back(&rec);
}

void PhysicsWorld::Impl::mark(BodyRec& rec) {
  if (rec.dirty) return;
  rec.dirty = true;
  dirty_bodies.push_back(&rec);
}

PhysicsWorld::Impl::Slot* PhysicsWorld::Impl::find_slot(const Entity& e) {
  std::uint32_t i = e.id().index;
  return i < slots.size() && slots[i].entity == e.id() ? &slots[i] : nullptr;
}

PhysicsWorld::Impl::Slot& PhysicsWorld::Impl::make_slot(const Entity& e) {
  std::uint32_t i = e.id().index;
  if (i >= slots.size()) slots.resize(i + 1);
  if (!(slots[i].entity == e.id())) slots[i] = Slot{e.id(), {}, nullptr};
  return slots[i];
}

void PhysicsWorld::Impl::drop_slot_if_empty(const Entity& e) {
  Slot* slot = find_slot(e);
  if (slot && slot->colliders.empty() && !slot->body) slot->entity = EntityId{};
}

void PhysicsWorld::Impl::mark_subtree(const Entity& e, std::uint8_t what) {
  if (e.parent() || (what & Entity::kHierarchyChanged)) return walk_subtree(e, what, nullptr);
  std::uint32_t i = e.id().index;
  if (i >= root_marks.size()) root_marks.resize(i + 1);
  RootMarks& marks = root_marks[i];
  if (!(marks.root == e.id()) || marks.version != trees_version) {
    marks.root = e.id();
    marks.version = trees_version;
    marks.slots.clear();
    return walk_subtree(e, what, &marks);
  }
  for (std::uint32_t slot : marks.slots) mark_slot(slots[slot], what);
}

void PhysicsWorld::Impl::walk_subtree(const Entity& e, std::uint8_t what, RootMarks* record) {
  walk.assign(1, &e);
  while (!walk.empty()) {
    const Entity* x = walk.back();
    walk.pop_back();
    if (Slot* slot = find_slot(*x)) {
      mark_slot(*slot, what);
      if (record) record->slots.push_back(x->id().index);
    }
    walk.insert(walk.end(), x->children().begin(), x->children().end());
  }
}

void PhysicsWorld::Impl::layer_changed(const Entity& e) {
  Slot* slot = find_slot(e);
  if (!slot) return;
  for (ColliderRec* c : slot->colliders) {
    c->refilter = true;
    mark(*c);
    // A dynamic body meets others by the layers of its solids.
    if (c->body && c->body->dynamic) {
      c->body->rebuild_compound = true;
      mark(*c->body);
    }
  }
}

void PhysicsWorld::Impl::refilter_all() {
  for (auto& c : colliders) {
    // A parked collider has no pairs; it meets others under the matrix of the day when it is back.
    if (!c->in_world || c->parked) continue;
    c->refilter = true;
    mark(*c);
  }
  for (auto& b : bodies) {
    if (!b->in_world) continue;
    world.refreshBroadphaseProxy(b->sim.get());
    world.updateSingleAabb(b->sim.get());
  }
}

void PhysicsWorld::Impl::mark_slot(Slot& slot, std::uint8_t what) {
  for (ColliderRec* c : slot.colliders) {
    if (what & Entity::kHierarchyChanged) c->resolve_body = true;
    mark(*c);
  }
  if (slot.body) mark(*slot.body);
}

BodyRec* PhysicsWorld::Impl::nearest_body(const Entity& e) {
  for (const Entity* x = &e; x; x = x->parent())
    if (Slot* slot = find_slot(*x); slot && slot->body) return slot->body;
  return nullptr;
}

}  // namespace engine
