#pragma once
// Conversions between the engine's vectors and Bullet's. Both use the same quaternion
// convention, so no axis is flipped on the way.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

// The Debian package's plain libraries are built in single precision with no extra defines;
// a header set up differently would silently disagree with them about every struct layout.
static_assert(sizeof(btScalar) == sizeof(float), "Bullet must be the single-precision build");

namespace engine::physics_detail {

inline btVector3 to_bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline Vec3 from_bt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion to_bt(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quat from_bt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform pose(Vec3 position, Quat rotation) {
  return btTransform(to_bt(rotation), to_bt(position));
}

}  // namespace engine::physics_detail
