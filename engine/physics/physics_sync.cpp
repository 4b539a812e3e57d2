// Keeping Bullet's objects where the scene's colliders are. The scene reports which entities
// changed, so a sync touches only colliders below those entities and costs next to nothing
// when nothing moved: queries can sync before every call.
#include <cmath>
#include <utility>

#include "engine/core/scene.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;
using physics_detail::from_bt;

namespace {

bool dynamic_owner(const ColliderRec& rec) {
  return rec.body && rec.body->dynamic;
}

// Loose enough to ignore the rounding of a body's own write-back.
bool nearly_same(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

}  // namespace

void PhysicsWorld::Impl::sync() {
  if (scene.take_parent_changes()) trees_changed();
  if (layers.version() != layers_version) {
    layers_version = layers.version();
    refilter_all();
  }
  scene.take_changed([this](const Entity& e, std::uint8_t what) {
    if (what & Entity::kLayerChanged) layer_changed(e);
    if (what & ~Entity::kLayerChanged) mark_subtree(e, what);
  });
  if (dirty_bodies.empty() && dirty_colliders.empty()) return;
  // A body that turned kinematic or dynamic changes the rules for all its colliders.
  for (std::size_t i = 0; i < dirty_bodies.size(); ++i) {
    BodyRec& b = *dirty_bodies[i];
    bool dynamic = !b.body->is_kinematic;
    if (dynamic == b.dynamic) continue;
    if (b.in_world) {
      b.velocity = from_bt(physics_detail::linear_velocity(b));
      b.angular_velocity = from_bt(physics_detail::angular_velocity(b));
      world.removeRigidBody(b.sim.get());
      b.in_world = false;
    }
    b.sim.reset();
    b.compound.reset();
    b.dynamic = dynamic;
    b.rebuild_compound = true;
    for (ColliderRec* c : b.colliders) {
      c->rejoin = true;
      mark(*c);
    }
  }
  for (std::size_t i = 0; i < dirty_colliders.size(); ++i) sync_collider(*dirty_colliders[i]);
  for (ColliderRec* c : dirty_colliders) c->dirty = false;
  dirty_colliders.clear();
  // Last the dynamic bodies, whose compounds are made of the colliders just synced.
  for (std::size_t i = 0; i < dirty_bodies.size(); ++i) sync_body(*dirty_bodies[i]);
  for (BodyRec* b : dirty_bodies) b->dirty = false;
  dirty_bodies.clear();
  unpark_near_moving();
}

void PhysicsWorld::Impl::sync_collider(ColliderRec& rec) {
  Collider& c = *rec.collider;
  unpark(rec);  // whatever changed about it, it is back as it was first
  if (rec.resolve_body) {
    rec.resolve_body = false;
    set_owner(rec, nearest_body(c.entity()));
  }
  const bool refilter = std::exchange(rec.refilter, false);
  Vec3 scale = physics_detail::collider_scale(c);
  bool takes_part =
      c.enabled() && c.entity().active_in_hierarchy() && physics_detail::has_volume(c, scale);
  if (rec.in_world && (!takes_part || rec.rejoin || c.is_trigger() != rec.trigger)) take_out(rec);
  rec.rejoin = false;
  rec.trigger = c.is_trigger();
  if (!takes_part) return;

  const bool reshaped = rec.rebuild_shape || !(scale == rec.built_scale);
  if (reshaped) {
    rec.shape = physics_detail::make_shape(c, scale);
    rec.built_scale = scale;
    rec.rebuild_shape = false;
    rec.object.setCollisionShape(rec.shape.get());
    // Bullet's cached pair algorithms know the old shape.
    if (rec.in_world)
      broadphase.getOverlappingPairCache()->cleanProxyFromPairs(rec.object.getBroadphaseHandle(),
                                                                &dispatcher);
    if (dynamic_owner(rec)) {
      rec.body->rebuild_compound = true;
      mark(*rec.body);
    }
  }
  const btTransform pose = physics_detail::world_pose(c);
  // Marked without a move (a copy's start, a change higher up that left it in place): its box
  // stands as it is, and telling the broadphase again would only make it look for pairs again.
  const bool moved = !(pose == rec.object.getWorldTransform()) || reshaped;
  rec.object.setWorldTransform(pose);
  if (rec.in_world) {
    // A fresh proxy meets everything it overlaps again, under the layers as they are now.
    if (refilter) world.refreshBroadphaseProxy(&rec.object);
    if (moved || refilter) world.updateSingleAabb(&rec.object);
  } else {
    put_in(rec);
  }
  if (dynamic_owner(rec) && !rec.body->rebuild_compound) {
    const Entity& be = rec.body->body->entity();
    btTransform in_body = physics_detail::pose(be.position(), be.rotation())
                              .inverseTimes(rec.object.getWorldTransform());
    if (!nearly_same(in_body, rec.in_body)) {
      rec.body->rebuild_compound = true;
      mark(*rec.body);
    }
  }
}

void PhysicsWorld::Impl::set_owner(ColliderRec& rec, BodyRec* body) {
  if (rec.body == body) return;
  for (BodyRec* b : {rec.body, body}) {
    if (!b) continue;
    b->rebuild_compound = true;
    mark(*b);
  }
  if (rec.body) std::erase(rec.body->colliders, &rec);
  rec.body = body;
  if (body) body->colliders.push_back(&rec);
  rec.rejoin = true;
  mark(rec);
}

void PhysicsWorld::Impl::take_out(ColliderRec& rec) {
  if (!rec.in_world) return;
  if (rec.parked) {
    parked.remove(rec.parked);
    rec.parked = nullptr;
  } else {
    world.removeCollisionObject(&rec.object);
  }
  rec.in_world = false;
  ++rec.epoch;
  if (dynamic_owner(rec)) {
    rec.body->rebuild_compound = true;
    mark(*rec.body);
  }
}

void PhysicsWorld::Impl::put_in(ColliderRec& rec) {
  int flags = rec.object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  flags |= rec.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Triggers never push; a dynamic body's colliders push through its Bullet body instead.
  if (rec.trigger || dynamic_owner(rec)) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  rec.object.setCollisionFlags(flags);
  world.add_collider_object(rec.object);
  // Asleep to Bullet's own per-step box updates: sync() moves these objects itself.
  rec.object.forceActivationState(ISLAND_SLEEPING);
  rec.in_world = true;
  if (dynamic_owner(rec)) {
    rec.body->rebuild_compound = true;
    mark(*rec.body);
  }
}

}  // namespace engine
