/*
 * Builds, combines and applies rotations, and converts them to and from Euler angles. Both euler
 * and the opposite-directions case of from_to are built on axis_angle. The product a * b applies b
 * first, which is why euler multiplies Y, X, Z to turn about Z first. Rotating a vector assumes a
 * unit quaternion.
 */
#include "engine/math/quat.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float wrap_degrees(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // A tiny negative angle such as -1e-6 rounds to exactly 360 in the addition above, which would
  // fall outside [0, 360).
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Quat Quat::axis_angle(Vec3 axis, float degrees) {
  Vec3 n = normalize(axis);
  if (n == Vec3{}) return identity();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {std::cos(half), n.x * s, n.y * s, n.z * s};
}

Quat Quat::euler(Vec3 d) {
  return axis_angle(Vec3::up(), d.y) * axis_angle(Vec3::right(), d.x) *
         axis_angle(Vec3::forward(), d.z);
}

Quat Quat::from_to(Vec3 from, Vec3 to) {
  Vec3 a = normalize(from), b = normalize(to);
  float c = dot(a, b);
  if (c > 0.999999f) return identity();
  if (c < -0.999999f) {
    // Opposite directions: turn half way round any axis perpendicular to `a`.
    Vec3 axis = cross(Vec3::right(), a);
    // When `a` lies along X the first cross product vanishes and gives no axis, so Y is used
    // instead.
    if (length(axis) < 1e-6f) axis = cross(Vec3::up(), a);
    return axis_angle(axis, 180.0f);
  }
  Vec3 v = cross(a, b);
  // These parts are the half-angle quaternion times 2cos(half): a 90-degree turn has w = 1 and a
  // vector part of length 1, normalized to 0.707 each. A zero input vector ends up as the
  // identity.
  return Quat{1 + c, v.x, v.y, v.z}.normalized();
}

Vec3 Quat::to_euler() const {
  // Inverse of euler(): R = Ry * Rx * Rz, so m21 = -sin(x).
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin gives NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex = std::asin(sinx);
  float ey, ez;
  if (std::fabs(sinx) < 0.99999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // Looking straight up or down: fold the roll into the yaw.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  return {wrap_degrees(ex * kRadToDeg), wrap_degrees(ey * kRadToDeg), wrap_degrees(ez * kRadToDeg)};
}

Quat Quat::normalized() const {
  float l = std::sqrt(w * w + x * x + y * y + z * z);
  if (l == 0) return identity();
  return {w / l, x / l, y / l, z / l};
}

Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

}  // namespace engine
