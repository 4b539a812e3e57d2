#pragma once
// Rotations as unit quaternions, and the Euler-angle view used by the game (degrees, applied
// about Z, then X, then Y, each angle reported in [0, 360)).
#include "engine/math/vec.h"

namespace engine {

struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  static constexpr Quat identity() { return {}; }
  // Rotation by `degrees` about `axis` (need not be unit; a zero axis gives the identity).
  static Quat axis_angle(Vec3 axis, float degrees);
  // Rotation from Euler angles in degrees: Z first, then X, then Y.
  static Quat euler(Vec3 degrees);
  // Shortest rotation turning direction `from` onto direction `to`.
  static Quat from_to(Vec3 from, Vec3 to);

  // Euler angles in degrees, each in [0, 360), such that euler(angles) == *this.
  Vec3 to_euler() const;
  Quat normalized() const;
  Quat conjugate() const { return {w, -x, -y, -z}; }

  friend Quat operator*(Quat a, Quat b);
  friend Vec3 operator*(Quat q, Vec3 v);
  friend bool operator==(Quat, Quat) = default;
};

}  // namespace engine
