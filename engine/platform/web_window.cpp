// The window in a page: SDL2's canvas with a WebGL 2 (OpenGL ES 3.0) context. The page sizes the
// canvas; the frame loop (web_window_runner.cpp) sets its drawing buffer to match.
#include <emscripten/html5.h>

#include "engine/platform/sdl_window.h"

namespace engine {

bool SdlWindow::display_reachable(std::string& error) {
  // A page always has its canvas; only video needs starting (it stays up, as on the desktop).
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title, int width, int height,
                                           std::string& error, bool& no_display) {
  no_display = false;
  // Fingers are read as fingers and the mouse as touch 0, as on the desktop: SDL's synthetic
  // copies of either would arrive twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Keys reach the game wherever the page has focus, and the page's own keys (reload, tabs)
  // keep working.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  if (!display_reachable(error)) {
    no_display = true;
    return nullptr;
  }
  auto w = create(title, width, height,
                  GlRequest{3, 0, SDL_GL_CONTEXT_PROFILE_ES, "a WebGL 2 context"}, error);
  if (!w) return nullptr;
  // The browser paces frames to the display itself.
  w->vsync_ = true;
  return w;
}

Vec2 SdlWindow::pixel_size() const {
  int w = 0, h = 0;
  emscripten_get_canvas_element_size("#canvas", &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::toggle_fullscreen() {
  // Only a tap or key handler may ask the browser for the whole screen; the page's own button
  // does that. Here F11 leaves it.
  emscripten_exit_fullscreen();
}

}  // namespace engine
