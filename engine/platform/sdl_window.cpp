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
  auto w = create(title, width, height, GlRequest{}, error);
  if (!w) return nullptr;
  w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  return w;
}

Vec2 SdlWindow::pixel_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::toggle_fullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
