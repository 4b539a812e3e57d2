/*
 * Builds and applies the 4x4 transforms used for drawing. Vectors are columns, so in a * b the
 * right-hand matrix acts first, and translation sits in the last column. Each builder starts from
 * the identity that Mat4 defaults to and fills in only what differs.
 */
#include "engine/look/mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  // Columns are the rotated unit axes, so this matches Quat * Vec3 exactly.
  Vec3 x = q * Vec3::right(), y = q * Vec3::up(), z = q * Vec3::forward();
  Mat4 r;
  r.at(0, 0) = x.x, r.at(1, 0) = x.y, r.at(2, 0) = x.z;
  r.at(0, 1) = y.x, r.at(1, 1) = y.y, r.at(2, 1) = y.z;
  r.at(0, 2) = z.x, r.at(1, 2) = z.y, r.at(2, 2) = z.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

// Scaling the rotation's columns gives the same result as the full product of three matrices,
// without the two multiplications.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Mat4 r = rotation(q);
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

// The bottom row is ignored and nothing is divided by w, so this suits affine matrices, not a
// projection.
Vec3 Mat4::transform_point(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, as a direction has no place; scale still changes its length.
Vec3 Mat4::transform_direction(Vec3 d) const {
  return {at(0, 0) * d.x + at(0, 1) * d.y + at(0, 2) * d.z,
          at(1, 0) * d.x + at(1, 1) * d.y + at(1, 2) * d.z,
          at(2, 0) * d.x + at(2, 1) * d.y + at(2, 2) * d.z};
}

// Keeps normals at right angles to surfaces under uneven scale: scaling by (2, 1, 1) gives (0.5,
// 1, 1) on the diagonal. The results are not unit length, so normals need normalizing afterwards.
Mat4 Mat4::normal_matrix() const {
  // The inverse transpose of a 3x3 matrix is its cofactor matrix over the determinant.
  auto a = [this](int r, int c) { return at(r, c); };
  float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
  float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
  float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
  float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
  float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
  float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
  float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  // Expands along the first row, reusing the cofactors already worked out.
  float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
  Mat4 r;
  // The determinant is a volume, so even a uniform scale below about 0.0001 counts as singular.
  // All 16 entries become zero then, the corner 1 included.
  if (std::fabs(det) < 1e-12f) {
    for (float& v : r.m) v = 0;
    return r;
  }
  float inv = 1.0f / det;
  r.at(0, 0) = c00 * inv, r.at(0, 1) = c01 * inv, r.at(0, 2) = c02 * inv;
  r.at(1, 0) = c10 * inv, r.at(1, 1) = c11 * inv, r.at(1, 2) = c12 * inv;
  r.at(2, 0) = c20 * inv, r.at(2, 1) = c21 * inv, r.at(2, 2) = c22 * inv;
  return r;
}

}  // namespace engine
