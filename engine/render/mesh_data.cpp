/*
 * Generates the unit shapes as vertices with normals and 16-bit triangle indices. The generators
 * add corners through add_vertex() and connect them with add_triangle(), which settles the
 * winding, so the order of the corners passed in does not matter. Positions are repeated where
 * neighbouring faces need different normals. A mesh can hold at most 65536 vertices before its
 * indices wrap.
 */
#include "engine/render/mesh_data.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

std::uint16_t add_vertex(MeshData& m, Vec3 p, Vec3 n) {
  m.vertices.push_back({p, normalize(n)});
  return static_cast<std::uint16_t>(m.vertices.size() - 1);
}

// Every shape is convex around the origin, so a triangle faces outwards when its winding normal
// points away from the centre; fixing the order here keeps the generators simple.
void add_triangle(MeshData& m, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
  Vec3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
  Vec3 n = cross(pb - pa, pc - pa);
  // Drops triangles without area, such as those at the sphere's top pole, where a whole ring
  // shares one point.
  if (length(n) < 1e-9f) return;
  // For a top cap's (0, 0.5, 0), (0.5, 0.5, 0), (0, 0.5, 0.5), n is (0, -0.25, 0) and points
  // inwards, so b and c swap.
  if (dot(n, (pa + pb + pc) / 3.0f) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat disc of `segments` at height y, facing `normal_y` (+1 up, -1 down).
void add_cap(MeshData& m, int segments, float y, float normal_y) {
  Vec3 n{0, normal_y, 0};
  std::uint16_t centre = add_vertex(m, {0, y, 0}, n);
  // Running to i = segments repeats the first rim position, which closes the disc.
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    std::uint16_t v = add_vertex(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, n);
    if (i > 0) add_triangle(m, centre, static_cast<std::uint16_t>(v - 1), v);
  }
}

}  // namespace

MeshData make_box_mesh() {
  MeshData m;
  const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n = axes[axis] * side;
      // u and v are half edges along the other two axes. Each face gets its own four corners, 24
      // in all, so that its normal stays flat.
      Vec3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
      Vec3 c = n * 0.5f;
      std::uint16_t a = add_vertex(m, c - u - v, n), b = add_vertex(m, c + u - v, n);
      std::uint16_t d = add_vertex(m, c + u + v, n), e = add_vertex(m, c - u + v, n);
      add_triangle(m, a, b, d);
      add_triangle(m, a, d, e);
    }
  }
  return m;
}

MeshData make_sphere_mesh(int segments, int rings) {
  MeshData m;
  for (int r = 0; r <= rings; ++r) {
    float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
      Vec3 n{std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a)};
      add_vertex(m, n * 0.5f, n);
    }
  }
  // A ring holds segments + 1 vertices because its first position is repeated at the seam; with 16
  // segments, at(2, 3) is 2 * 17 + 3 = 37.
  auto at = [segments](int r, int s) { return static_cast<std::uint16_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      add_triangle(m, at(r, s), at(r + 1, s), at(r + 1, s + 1));
      add_triangle(m, at(r, s), at(r + 1, s + 1), at(r, s + 1));
    }
  return m;
}

MeshData make_cylinder_mesh(int segments) {
  MeshData m;
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    Vec3 n{std::cos(a), 0, std::sin(a)};
    std::uint16_t low = add_vertex(m, {0.5f * n.x, -0.5f, 0.5f * n.z}, n);
    std::uint16_t high = add_vertex(m, {0.5f * n.x, 0.5f, 0.5f * n.z}, n);
    // Each step adds low, then high, so subtracting 2 gives the same end one step back: at i = 1,
    // vertices 2 and 3 join 0 and 1.
    if (i > 0) {
      add_triangle(m, static_cast<std::uint16_t>(low - 2), low, high);
      add_triangle(m, static_cast<std::uint16_t>(low - 2), high,
                   static_cast<std::uint16_t>(high - 2));
    }
  }
  add_cap(m, segments, 0.5f, 1);
  add_cap(m, segments, -0.5f, -1);
  return m;
}

MeshData make_cone_mesh(int segments) {
  MeshData m;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  for (int i = 0; i < segments; ++i) {
    float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    float am = 0.5f * (a0 + a1);
    Vec3 n0{std::cos(a0), 0.5f, std::sin(a0)}, n1{std::cos(a1), 0.5f, std::sin(a1)};
    std::uint16_t b0 = add_vertex(m, {0.5f * std::cos(a0), -0.5f, 0.5f * std::sin(a0)}, n0);
    std::uint16_t b1 = add_vertex(m, {0.5f * std::cos(a1), -0.5f, 0.5f * std::sin(a1)}, n1);
    // The tip is repeated for each segment with the normal of the middle angle, since one shared
    // normal could not suit all sides.
    std::uint16_t tip = add_vertex(m, {0, 0.5f, 0}, {std::cos(am), 0.5f, std::sin(am)});
    add_triangle(m, b0, b1, tip);
  }
  add_cap(m, segments, -0.5f, -1);
  return m;
}

}  // namespace engine
