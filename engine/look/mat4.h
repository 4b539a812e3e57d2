#pragma once
// 4x4 matrices in 32-bit floats, column-major as OpenGL reads them, for the transforms of drawn
// parts and the camera's view and projection.
#include "engine/math/quat.h"

namespace engine {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[column * 4 + row]

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 rotation(Quat q);
  static Mat4 scaling(Vec3 s);
  // translation(t) * rotation(q) * scaling(s): how an entity or part sits in its parent.
  static Mat4 trs(Vec3 t, Quat q, Vec3 s);

  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  Vec3 transform_point(Vec3 p) const;
  Vec3 transform_direction(Vec3 d) const;
  // The 3x3 part's inverse transpose, for normals; a singular matrix gives zeros.
  Mat4 normal_matrix() const;
};

}  // namespace engine
