// Ray casts and sphere overlaps. Both sync first, so they see every entity as it stands at the
// call; both see only the colliders' own objects, never a dynamic body's compound.
#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

using physics_detail::ColliderRec;
using physics_detail::from_bt;
using physics_detail::to_bt;

namespace {

// The collider behind a broadphase entry, if it is on a layer in `mask`.
ColliderRec* candidate(const btBroadphaseProxy* proxy, LayerMask mask) {
  ColliderRec* rec =
      physics_detail::collider_rec(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!rec || !(mask & layer_bit(physics_detail::layer_of(rec->collider->entity()))))
    return nullptr;
  return rec;
}

struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
  NearestRayHit(const btVector3& from, const btVector3& to, LayerMask m)
      : ClosestRayResultCallback(from, to), mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    ColliderRec* rec = candidate(proxy, mask);
    // A ray from inside a collider (the caster's own body, a capsule around the camera) goes
    // out through it unreported.
    return rec && !physics_detail::contains(rec->object, m_rayFromWorld);
  }
  LayerMask mask;
};

struct SphereTouches : btCollisionWorld::ContactResultCallback {
  SphereTouches(const btCollisionObject& p, LayerMask m, std::uint32_t s, std::vector<Collider*>& o)
      : probe(p), mask(m), stamp(s), out(o) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return candidate(proxy, mask) != nullptr;
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0) return 0;  // near, not touching
    const btCollisionObject* other =
        a->getCollisionObject() == &probe ? b->getCollisionObject() : a->getCollisionObject();
    ColliderRec* rec = physics_detail::collider_rec(other);
    if (rec && rec->query_stamp != stamp) {
      rec->query_stamp = stamp;
      out.push_back(rec->collider);
    }
    return 0;
  }
  const btCollisionObject& probe;
  LayerMask mask;
  std::uint32_t stamp;
  std::vector<Collider*>& out;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::Impl::raycast(const Ray& ray, float length, LayerMask mask) {
  Vec3 dir = normalize(ray.direction);
  if (!(length > 0) || dir == Vec3{}) return std::nullopt;
  sync();
  btVector3 from = to_bt(ray.origin);
  btVector3 to = to_bt(ray.origin + dir * length);
  btVector3 lo = from, hi = from;
  lo.setMin(to);
  hi.setMax(to);
  unpark_near(lo, hi, 0);
  NearestRayHit hit(from, to, mask);
  world.rayTest(from, to, hit);
  if (!hit.hasHit()) return std::nullopt;
  ColliderRec* rec = physics_detail::collider_rec(hit.m_collisionObject);
  return RayHit{from_bt(hit.m_hitPointWorld), from_bt(hit.m_hitNormalWorld), rec->collider,
                &rec->collider->entity(), hit.m_closestHitFraction * length};
}

std::vector<Collider*> PhysicsWorld::Impl::overlap_sphere(Vec3 center, float radius,
                                                          LayerMask mask) {
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  sync();
  // A sphere of radius 0 asks about a point; Bullet wants some size.
  probe_shape.setUnscaledRadius(std::max(radius, 1e-4f));
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), to_bt(center)));
  if (++query_stamp == 0) ++query_stamp;  // 0 is every record's unused stamp
  unpark_near(probe, 0);
  SphereTouches touches(probe, mask, query_stamp, out);
  world.contactTest(&probe, touches);
  return out;
}

}  // namespace engine
