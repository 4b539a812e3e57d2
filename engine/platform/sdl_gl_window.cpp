// What the desktop window and the page's canvas share: the window and its OpenGL context made
// the same way, closed the same way, and pointer positions turned into drawing-buffer pixels.
#include "engine/platform/sdl_window.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::create(const char* title, int width, int height,
                                             const GlRequest& gl, std::string& error) {
  std::unique_ptr<SdlWindow> w(new SdlWindow);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, gl.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gl.minor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gl.profile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // No multisampling here: the renderer draws into a multisampled framebuffer of its own and
  // resolves it into the window, on drivers that offer no multisampled window too.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  w->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("cannot create ") + gl.name + ": " + SDL_GetError();
    return nullptr;
  }
  return w;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video stays up until the process ends: closing the display unloads the OpenGL
  // driver, and leak reports about the driver's own allocations could no longer say whose
  // they are.
}

Vec2 SdlWindow::to_pixels(Vec2 p) const {
  // Pointer positions come in window (or page) units; the drawing buffer may be finer.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 px = pixel_size();
  if (ww <= 0 || wh <= 0) return p;
  return {p.x * px.x / static_cast<float>(ww), p.y * px.y / static_cast<float>(wh)};
}

}  // namespace engine
