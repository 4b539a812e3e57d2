#pragma once
// The unit primitive meshes, built in code: a box of side 1, a sphere of diameter 1, and a
// cylinder and cone of diameter 1 and height 1 along Y, all centred on the origin. Triangles wind
// so that cross(b - a, c - a) points out of the shape.
#include <cstdint>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

struct MeshData {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
};

MeshData make_box_mesh();
MeshData make_sphere_mesh(int segments, int rings);
MeshData make_cylinder_mesh(int segments);
MeshData make_cone_mesh(int segments);

}  // namespace engine
