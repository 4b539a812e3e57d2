/*
 * Turns a collider's settings and its entity's scale into Bullet shapes and poses, and tests
 * whether a point lies inside such a shape. The scale goes into the shape's dimensions, so
 * world_pose carries only position and rotation. The radius helpers pick the largest axis and
 * therefore rely on the absolute values that collider_scale returns.
 */
#include "engine/physics/collider_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/entity.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"

namespace engine::physics_detail {

namespace {

Vec3 box_half_extents(const BoxCollider& b, Vec3 s) {
  return engine::scale(b.size(), s) * 0.5f;
}
float sphere_radius(const SphereCollider& c, Vec3 s) {
  return c.radius() * std::max({s.x, s.y, s.z});
}
float capsule_radius(const CapsuleCollider& c, Vec3 s) {
  return c.radius() * std::max(s.x, s.z);
}

}  // namespace

Vec3 collider_scale(const Collider& c) {
  Vec3 s = c.entity().lossy_scale();
  // A mirrored entity has a negative scale, but its collider is as large as the unmirrored one.
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

bool has_volume(const Collider& c, Vec3 scale) {
  // Written as a negated test so that a NaN scale is turned away too.
  if (!(scale.x > 0 && scale.y > 0 && scale.z > 0)) return false;
  switch (c.shape()) {
    case Collider::Shape::Box: {
      Vec3 h = box_half_extents(static_cast<const BoxCollider&>(c), scale);
      return h.x > 0 && h.y > 0 && h.z > 0;
    }
    case Collider::Shape::Sphere:
      return sphere_radius(static_cast<const SphereCollider&>(c), scale) > 0;
    case Collider::Shape::Capsule:
      return capsule_radius(static_cast<const CapsuleCollider&>(c), scale) > 0;
  }
  return false;
}

std::unique_ptr<btConvexInternalShape> make_shape(const Collider& c, Vec3 scale) {
  switch (c.shape()) {
    case Collider::Shape::Box: {
      Vec3 h = box_half_extents(static_cast<const BoxCollider&>(c), scale);
      auto box = std::make_unique<btBoxShape>(to_bt(h));
      // Bullet keeps its margin inside the box; a thin box needs a thinner one.
      float thinnest = std::min({h.x, h.y, h.z});
      // The margin is held to a quarter of the thinnest half extent: 0.02 allows at most 0.005.
      // Bullet's box adjusts its inner extents when the margin changes, so the outer size stays
      // the same.
      if (thinnest < 4 * box->getMargin()) box->setMargin(thinnest * 0.25f);
      return box;
    }
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(
          sphere_radius(static_cast<const SphereCollider&>(c), scale));
    case Collider::Shape::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      float r = capsule_radius(cap, scale);
      // Bullet's height is the distance between the cap centres; a short capsule is a sphere.
      float core = std::max(cap.height() * scale.y - 2 * r, 0.0f);
      // Radius 0.5 and height 2 at scale 1 give a core of 1; height 0.8 would give -0.2, raised to
      // 0.
      return std::make_unique<btCapsuleShape>(r, core);
    }
  }
  return nullptr;
}

btTransform world_pose(const Collider& c) {
  const Entity& e = c.entity();
  // Most colliders sit at their entity's origin, whose world place the entity keeps.
  const Vec3 at = c.center() == Vec3{} ? e.position() : e.transform_point(c.center());
  return pose(at, e.rotation());
}

bool contains(const btCollisionObject& object, const btVector3& p) {
  // In the shape's own frame the box is axis-aligned and the capsule runs along Y, so the tests
  // below need no rotation.
  btVector3 local = object.getWorldTransform().invXform(p);
  const btCollisionShape* shape = object.getCollisionShape();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      return std::fabs(local.x()) <= h.x() && std::fabs(local.y()) <= h.y() &&
             std::fabs(local.z()) <= h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
      btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
      return local.length2() <= r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* cap = static_cast<const btCapsuleShape*>(shape);
      btScalar h = cap->getHalfHeight();
      btScalar r = cap->getRadius();
      // The nearest point on the segment between the cap centres; the capsule is everything within
      // r of that segment.
      btVector3 axis(0, std::clamp(local.y(), -h, h), 0);
      return (local - axis).length2() <= r * r;
    }
    default:
      return false;
  }
}

}  // namespace engine::physics_detail
