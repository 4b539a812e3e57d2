#include "engine/platform/sdl_window.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// SDL falls back to drivers that draw nowhere (offscreen, dummy) when there is no display; a
// window nobody can see is no window. A driver named in SDL_VIDEODRIVER is taken as chosen.
bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool display_available() {
  if (set("SDL_VIDEODRIVER")) return true;
#ifdef __linux__
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
#endif
  return true;
}

bool draws_nowhere(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
                    std::strcmp(driver, "evdev") == 0);
}

}  // namespace

bool SdlWindow::display_reachable(std::string& error) {
  if (!display_available()) {
    error = "no DISPLAY or WAYLAND_DISPLAY";
    return false;
  }
  // Video stays up once started (see the destructor), so a later open() finds it running.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (!set("SDL_VIDEODRIVER") && draws_nowhere(SDL_GetCurrentVideoDriver())) {
    error = std::string("only the ") + SDL_GetCurrentVideoDriver() + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title, int width, int height,
                                           std::string& error, bool& no_display) {
  no_display = false;
  // The mouse stands in for touch 0 on the desktop, and real fingers are read as fingers: SDL's
  // synthetic copies of either would arrive twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The game is laid out for a phone held sideways.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (!display_reachable(error)) {
    no_display = true;
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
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
    error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  return w;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // SDL's video stays up until the process ends: closing the display unloads the OpenGL
  // driver, and leak reports about the driver's own allocations could no longer say whose
  // they are.
}

Vec2 SdlWindow::pixel_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::to_pixels(Vec2 p) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 px = pixel_size();
  if (ww <= 0 || wh <= 0) return p;
  return {p.x * px.x / static_cast<float>(ww), p.y * px.y / static_cast<float>(wh)};
}

void SdlWindow::toggle_fullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
