#pragma once
// Bullet shapes for colliders at their entity's scale, their world poses, and the test whether
// a point lies inside one (rays that start inside a collider pass through it).
#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/math/vec.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

// The absolute world scale of the collider's entity.
Vec3 collider_scale(const Collider& c);
// True if the collider has volume at `scale`: a zero scale on any axis, or a zero size, takes
// it out of everything.
bool has_volume(const Collider& c, Vec3 scale);
// A new shape for `c` at `scale` (from collider_scale); only called when has_volume holds.
std::unique_ptr<btConvexInternalShape> make_shape(const Collider& c, Vec3 scale);
// Where the shape's centre sits in the world, turned with the entity.
btTransform world_pose(const Collider& c);
// True if the world point `p` lies inside (or on) the shape of `object`.
bool contains(const btCollisionObject& object, const btVector3& p);

}  // namespace engine::physics_detail
