#pragma once
// The SDL2 window with its OpenGL 3.3 core context (functions through libepoxy).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math/vec.h"

namespace engine {

class SdlWindow {
 public:
  // Starts SDL's video, opens a resizable window of `width` x `height` and makes a current
  // OpenGL 3.3 core context with vsync when the driver allows it (multisampling is the
  // renderer's own, see FrameTarget). Returns
  // nullptr with the reason in `error`; `no_display` tells a missing display apart from other
  // failures.
  static std::unique_ptr<SdlWindow> open(const char* title, int width, int height,
                                         std::string& error, bool& no_display);
  // Whether a window could be shown at all (a display to draw on), without opening one. On
  // false, `error` says what is missing.
  static bool display_reachable(std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // The framebuffer size in pixels (what the game calls the screen).
  Vec2 pixel_size() const;
  // A point in window coordinates (mouse events) to framebuffer pixels.
  Vec2 to_pixels(Vec2 window_point) const;
  Uint32 id() const { return SDL_GetWindowID(window_); }
  bool vsync() const { return vsync_; }
  void toggle_fullscreen();
  void swap() { SDL_GL_SwapWindow(window_); }

 private:
  // The OpenGL context a platform asks for, and its name in an error.
  struct GlRequest {
    int major = 3, minor = 3;
    int profile = SDL_GL_CONTEXT_PROFILE_CORE;
    const char* name = "an OpenGL 3.3 core context";
  };
  // The window and its current context, made the same way on every platform (sdl_gl_window.cpp);
  // nullptr with the reason in `error`.
  static std::unique_ptr<SdlWindow> create(const char* title, int width, int height,
                                           const GlRequest& gl, std::string& error);

  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine
