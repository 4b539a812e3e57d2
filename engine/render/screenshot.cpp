#include "engine/render/screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <vector>

namespace engine {

bool write_screenshot(const std::string& path, Vec2 screen, std::string& error) {
  int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  if (w <= 0 || h <= 0) {
    error = "nothing drawn to save";
    return false;
  }
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows run bottom up; a PNG's top down.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3)) {
    error = "cannot write the screenshot " + path;
    return false;
  }
  return true;
}

}  // namespace engine
