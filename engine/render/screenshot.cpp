#include "engine/render/screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <vector>

namespace engine {
namespace {

// The default framebuffer's colour resolved into a framebuffer of our own, bound for reading
// while this lives.
class Resolved {
 public:
  Resolved(int w, int h) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  }
  ~Resolved() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(1, &color_);
  }
  Resolved(const Resolved&) = delete;
  Resolved& operator=(const Resolved&) = delete;

 private:
  GLuint fbo_ = 0, color_ = 0;
};

}  // namespace

bool write_screenshot(const std::string& path, Vec2 screen, std::string& error) {
  int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  if (w <= 0 || h <= 0) {
    error = "nothing drawn to save";
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  GLint sample_buffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sample_buffers);
  if (sample_buffers > 0) {
    // A multisampled frame is resolved into a plain one first: reading it directly gives one
    // sample per pixel on some drivers, the edges as jagged as without multisampling.
    Resolved resolved(w, h);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  } else {
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  }
  // OpenGL's rows run bottom up; a PNG's top down.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3)) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace engine
