#pragma once
// One primitive mesh on the GPU with a per-instance buffer: every part of that shape in a frame
// goes out in a single instanced draw call, however many entities the scene holds.
#include <epoxy/gl.h>

#include <vector>

#include "engine/look/mat4.h"
#include "engine/render/mesh_data.h"

namespace engine {

// The per-instance attributes, as the scene shader reads them.
struct InstanceData {
  float model[16];
  float color[4];
  float normal[12];  // three columns of the normal matrix; normal[3] carries the glow
};

// Packs a posed part's world transform, colour (clamped to [0, 1]) and glow.
InstanceData make_instance(const Mat4& world, Color color, float glow);

class InstancedMesh {
 public:
  InstancedMesh() = default;
  ~InstancedMesh();
  InstancedMesh(const InstancedMesh&) = delete;
  InstancedMesh& operator=(const InstancedMesh&) = delete;

  // Uploads the mesh; needs a current OpenGL context.
  void upload(const MeshData& mesh);
  // Draws every instance with the bound program in one call; returns the draw calls made (0 or 1).
  int draw(const std::vector<InstanceData>& instances);

 private:
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
  GLsizei index_count_ = 0;
  std::size_t capacity_ = 0;  // bytes the instance buffer holds
};

}  // namespace engine
