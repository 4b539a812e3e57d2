// The window's frame loop in a page. The browser calls one frame at a time (at the display's
// rate) and never lets a loop of ours block it, so the loop's state lives on the heap and each
// frame is a callback; run_window() hands control to the browser and does not come back.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "engine/audio/clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/look/render_stats.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/window_audio.h"
#include "engine/platform/window_runner.h"
#include "engine/render/renderer.h"
#include "engine/ui/pause.h"

namespace platform {
namespace {

using engine::Vec2;

// Sharper than this costs a phone's frame more than its eyes gain: the drawing buffer follows
// the device's pixel ratio up to 2, and stays within about 1080p's pixel count.
constexpr double kMaxPixelRatio = 2.0;
constexpr double kMaxPixels = 1920.0 * 1080.0;

// Matches the canvas's drawing buffer to its size on the page (after a rotation or a resize).
void fit_canvas() {
  double css_w = 0, css_h = 0;
  if (emscripten_get_element_css_size("#canvas", &css_w, &css_h) != EMSCRIPTEN_RESULT_SUCCESS ||
      css_w < 1 || css_h < 1)
    return;
  double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
  ratio = std::min(ratio, std::sqrt(kMaxPixels / (css_w * css_h)));
  const int w = std::max(1, static_cast<int>(std::lround(css_w * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(css_h * ratio)));
  int now_w = 0, now_h = 0;
  emscripten_get_canvas_element_size("#canvas", &now_w, &now_h);
  if (now_w != w || now_h != h) emscripten_set_canvas_element_size("#canvas", w, h);
}

// Whether the page has been out of sight since the last frame: another tab, the phone locked, the
// browser sent to the background. The page may keep its focus through all of these, and the
// browser runs no frame while it is hidden, so the page notes it (index.html) and the first
// frame back reads it before any game time passes.
bool page_was_hidden() {
  return EM_ASM_INT({
           const hidden = document.hidden || Module.pageWasHidden;
           Module.pageWasHidden = false;
           return hidden ? 1 : 0;
         }) != 0;
}

struct Loop {
  Loop(engine::Engine& e, const WindowOptions& o, std::unique_ptr<engine::SdlWindow> w)
      : engine(e),
        options(o),
        window(std::move(w)),
        audio(e, o.clips ? *o.clips : no_clips),
        input(*window) {}

  engine::Engine& engine;
  const WindowOptions options;
  std::unique_ptr<engine::SdlWindow> window;
  engine::Renderer renderer;
  const engine::ClipLibrary no_clips;
  engine::WindowAudio audio;
  engine::SdlInput input;
  engine::RenderStats own_stats;
  // The figures the app puts in its dump: the engine's own when it has them, else these.
  engine::RenderStats* stats = &own_stats;
  engine::FrontEnd own_front_end;
  // Escape, F3, F11 and M act here, as in the desktop window.
  engine::FrontEnd& front = options.front_end ? *options.front_end : own_front_end;
  engine::PauseRequest pause_requests;
  engine::FrameOverlays overlays;
  double last_ms = emscripten_get_now();

  void frame();
  void apply_front_end(bool lost_focus);
};

void Loop::apply_front_end(bool lost_focus) {
  // A hidden page (another tab, the phone locked) pauses the game, as a lost focus does.
  if (lost_focus) front.lose_focus();
  engine::take_pause_requests(engine.scene(), pause_requests, front);
  const engine::FrontEnd::Changes changed = front.apply();
  if (changed.fullscreen) window->toggle_fullscreen();
  if (changed.frame_figures) overlays.stats = front.state().frame_figures;
  if (changed.muted) audio.toggle_mute();
  if (!changed.paused) return;
  const bool paused = front.paused();
  audio.set_paused(paused);
  // Nothing pressed or held before or during the pause reaches the next frame.
  engine.input().clear();
  input.reset();
  // A scene with a pause screen of its own shows it instead of the window's.
  overlays.paused = !engine::show_pause_screens(engine.scene(), paused) && paused;
}

void Loop::frame() {
  fit_canvas();
  engine::WindowEvents ev;
  SDL_Event e;
  while (SDL_PollEvent(&e)) input.handle(e, front, engine.input(), ev);
  apply_front_end(ev.lost_focus || page_was_hidden());
  const bool paused = front.paused();

  const double now_ms = emscripten_get_now();
  const double wall = (now_ms - last_ms) / 1000.0;
  last_ms = now_ms;
  const float ms = static_cast<float>(wall * 1000.0);
  stats->frame_ms = stats->frames == 0 ? ms : stats->frame_ms * 0.9f + ms * 0.1f;
  stats->fps = stats->frame_ms > 0 ? 1000.0f / stats->frame_ms : 0.0f;

  // One dt for the step, the pause's clock and a recording, as in the desktop window, so that a
  // replay of the page's recording counts the same.
  const float dt = static_cast<float>(wall);
  const Vec2 screen = window->pixel_size();
  if (!paused) {
    engine.set_screen_size(screen);
    if (options.before_step) options.before_step(engine, dt);
    engine.step(dt);
    if (engine.scenes().quit_requested()) {
      if (options.after_frame) options.after_frame(engine, dt);
      // A page cannot close itself: the game stops, and the page says so.
      emscripten_cancel_main_loop();
      EM_ASM(if (Module.onGameQuit) Module.onGameQuit(););
      return;
    }
  } else {
    engine.set_screen_size(screen);
    engine::run_paused_frame(engine, front);
  }
  front.frame_passed(dt);
  if (const engine::Camera* cam = engine::Camera::main(engine.scene()))
    audio.frame(cam->entity().position());
  renderer.draw(engine.scene(), screen, engine.time().game_time(), paused ? 0.0f : engine.time().dt,
                overlays, *stats);
  window->swap();
  if (options.after_frame) options.after_frame(engine, dt);
}

}  // namespace

bool window_possible(std::string& message) {
  std::string error;
  if (engine::SdlWindow::display_reachable(error)) return true;
  message = "the page cannot start its window (" + error + ")";
  return false;
}

int run_window(engine::Engine& engine, const WindowOptions& options) {
  std::string error;
  bool no_display = false;
  const Vec2 start = engine.screen_size();
  auto window = engine::SdlWindow::open(options.title.c_str(), static_cast<int>(start.x),
                                        static_cast<int>(start.y), error, no_display);
  if (!window) {
    std::cerr << error << '\n';
    return 2;
  }
  fit_canvas();
  // Lives as long as the page: the browser calls its frames from now on.
  auto* loop = new Loop(engine, options, std::move(window));
  if (!loop->renderer.init(error)) {
    std::cerr << "cannot draw in this page: " << error << '\n';
    delete loop;
    return 2;
  }
  if (auto* existing = engine.service<engine::RenderStats>())
    loop->stats = existing;
  else
    engine.provide(loop->stats);
  engine.provide(&loop->pause_requests);
  emscripten_set_main_loop_arg([](void* l) { static_cast<Loop*>(l)->frame(); }, loop, 0, true);
  return 0;  // not reached: the browser runs the frames
}

}  // namespace platform
