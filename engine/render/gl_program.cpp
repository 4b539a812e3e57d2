/*
 * Compiles a vertex and a fragment shader and links them into one program, which the object owns
 * until it is destroyed. build() stops at the first stage that fails, deletes what it had created
 * and passes the driver's message back in the error string. Building and destroying both need a
 * current OpenGL context.
 */
#include "engine/render/gl_program.h"

#include "engine/render/shaders.h"

namespace engine {
namespace {

// The driver's message about a shader or program that failed.
std::string info_log(GLuint id, bool program) {
  char log[2048] = {};
  if (program)
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
  else
    glGetShaderInfoLog(id, sizeof log, nullptr, log);
  return log;
}

GLuint compile(GLenum kind, const char* header, const char* body, std::string& error) {
  GLuint s = glCreateShader(kind);
  // The header comes first because GLSL accepts a version directive only ahead of other code.
  const char* sources[] = {header, body};
  glShaderSource(s, 2, sources, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
          " shader: " + info_log(s, false);
  glDeleteShader(s);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vertex_body, const char* fragment_body, std::string& error,
                      const char* version_header) {
  const char* header = version_header ? version_header : shaders::kVersionHeader;
  GLuint vs = compile(GL_VERTEX_SHADER, header, vertex_body, error);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, header, fragment_body, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // While attached, the shaders are only marked for deletion; they go away with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  error = "shader link: " + info_log(id_, true);
  glDeleteProgram(id_);
  // Zero keeps the destructor from deleting the program a second time.
  id_ = 0;
  return false;
}

}  // namespace engine
