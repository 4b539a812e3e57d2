// The primitive meshes face outwards, or culling would hide them from the camera.
#if ZR_WINDOW_LIBRARY
#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Takes the cross product of two edges in index order as the face normal. The dot product with the
// triangle's centre is positive only if that normal points away from the origin, which suits
// convex shapes centred there. A triangle of zero area fails too, as its normal is zero.
TEST(MeshData, EveryTriangleFacesOutAndNormalsAgree) {
  struct Case {
    const char* name;
    engine::MeshData mesh;
    float extent;  // farthest a vertex may be from the centre
  };
  // A box corner at (0.5, 0.5, 0.5) is sqrt(0.75) from the centre; a cylinder's rim, 0.5 out and
  // 0.5 up, is sqrt(0.5).
  const Case cases[] = {
      {"box", engine::make_box_mesh(), std::sqrt(0.75f)},
      {"sphere", engine::make_sphere_mesh(16, 10), 0.5f},
      {"cylinder", engine::make_cylinder_mesh(16), std::sqrt(0.5f)},
      {"cone", engine::make_cone_mesh(16), std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    const auto& v = c.mesh.vertices;
    ASSERT_FALSE(c.mesh.indices.empty()) << c.name;
    ASSERT_EQ(c.mesh.indices.size() % 3, 0u) << c.name;
    for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
      const auto& a = v[c.mesh.indices[i]];
      const auto& b = v[c.mesh.indices[i + 1]];
      const auto& d = v[c.mesh.indices[i + 2]];
      engine::Vec3 n = engine::cross(b.position - a.position, d.position - a.position);
      engine::Vec3 centre = (a.position + b.position + d.position) / 3.0f;
      EXPECT_GT(engine::dot(n, centre), 0) << c.name << " triangle " << i / 3;
      EXPECT_GT(engine::dot(n, a.normal), 0) << c.name << " triangle " << i / 3;
    }
    for (const auto& vertex : v) {
      EXPECT_LE(engine::length(vertex.position), c.extent + 1e-5f) << c.name;
      EXPECT_NEAR(engine::length(vertex.normal), 1, 1e-5f) << c.name;
    }
  }
}

}  // namespace
#endif
