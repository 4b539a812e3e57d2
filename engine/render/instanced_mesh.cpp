/*
 * Packs per-instance data and draws many copies of one mesh with a single call. upload() records
 * the vertex layout in a vertex array once; draw() then refills the instance buffer and issues the
 * call, so it draws nothing before upload(). The caller binds the shader program, whose attribute
 * locations must match those set here.
 */
#include "engine/render/instanced_mesh.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/clamp_color.h"
#include "engine/render/stream_buffer.h"

namespace engine {

InstanceData make_instance(const Mat4& world, Color color, float glow) {
  InstanceData d;
  std::copy(std::begin(world.m), std::end(world.m), d.model);
  Color c = clamp_color(color);
  d.color[0] = c.r, d.color[1] = c.g, d.color[2] = c.b, d.color[3] = c.a;
  Mat4 n = world.normal_matrix();
  // Each column of three is padded to four floats to fill one attribute: column 1 lands in
  // normal[4] to normal[6], and the spare slots take the glow and zeros.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) d.normal[c * 4 + r] = n.at(r, c);
  d.normal[3] = glow;
  d.normal[7] = d.normal[11] = 0;
  return d;
}

InstancedMesh::~InstancedMesh() {
  if (!vao_) return;
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &instances_);
  glDeleteVertexArrays(1, &vao_);
}

void InstancedMesh::upload(const MeshData& mesh) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vao_);

  using Vertex = MeshData::Vertex;
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
               mesh.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));

  // The vertex array stores the index buffer binding, so vao_ must still be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  index_count_ = static_cast<GLsizei>(mesh.indices.size());

  // Locations 2..9: four model columns, the colour, three normal columns.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Offsets step by 16 bytes: i = 4 gives byte 64, just past the 16 model floats, where color
  // begins.
  for (GLuint i = 0; i < 8; ++i) {
    glEnableVertexAttribArray(2 + i);
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(static_cast<std::size_t>(i) * 4 * sizeof(float)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(2 + i, 1);
  }
  glBindVertexArray(0);
}

int InstancedMesh::draw(const std::vector<InstanceData>& instances) {
  if (instances.empty() || !vao_) return 0;
  glBindVertexArray(vao_);
  // The vertex array does not restore the GL_ARRAY_BUFFER binding, so it is set again before
  // streaming.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  stream_to_bound_buffer(instances.data(), instances.size() * sizeof(InstanceData), capacity_);
  glDrawElementsInstanced(GL_TRIANGLES, index_count_, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
  return 1;
}

}  // namespace engine
