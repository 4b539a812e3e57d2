#pragma once
// Per-frame data (instances, UI vertices) into a vertex buffer that grows as needed.
#include <epoxy/gl.h>

#include <cstddef>

namespace engine {

// Copies `bytes` from `data` into the bound GL_ARRAY_BUFFER, first doubling its storage
// (tracked in `capacity`, bytes) when it is too small.
inline void stream_to_bound_buffer(const void* data, std::size_t bytes, std::size_t& capacity) {
  if (bytes > capacity) {
    capacity = bytes > capacity * 2 ? bytes : capacity * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine
