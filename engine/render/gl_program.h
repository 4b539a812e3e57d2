#pragma once
// A linked OpenGL shader program built from the renderer's GLSL bodies.
#include <epoxy/gl.h>

#include <string>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles the bodies after `version_header` (see shaders.h) and links them; on failure
  // returns false and puts the driver's log in `error`.
  bool build(const char* vertex_body, const char* fragment_body, std::string& error,
             const char* version_header = nullptr);
  void use() const { glUseProgram(id_); }
  // The uniform's location, or -1 if the program has none by that name.
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
