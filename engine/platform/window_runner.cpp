#include "engine/platform/window_runner.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "engine/audio/clip_library.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/look/render_stats.h"
#include "engine/platform/frame_log.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_window.h"
#include "engine/platform/stop_signal.h"
#include "engine/platform/window_audio.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/ui/pause.h"

namespace platform {
namespace {

using engine::Vec2;

// Game time sums 32-bit frame lengths; a run of exactly `seconds` must not need one more frame.
constexpr double kTimeSlack = 1e-6;

class Clock {
 public:
  Clock() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) { restart(); }
  void restart() { last_ = SDL_GetPerformanceCounter(); }
  // Seconds since the previous call (or restart).
  double lap() {
    Uint64 now = SDL_GetPerformanceCounter();
    double s = static_cast<double>(now - last_) / frequency_;
    last_ = now;
    return s;
  }

 private:
  double frequency_;
  Uint64 last_ = 0;
};

engine::RenderStats& stats_of(engine::Engine& engine) {
  if (auto* s = engine.service<engine::RenderStats>()) return *s;
  // Lives on after the window closes, so the app can still put the figures in its dump.
  static engine::RenderStats window_stats;
  engine.provide(&window_stats);
  return window_stats;
}

void record_frame_time(engine::RenderStats& stats, double seconds) {
  float ms = static_cast<float>(seconds * 1000.0);
  stats.frame_ms = stats.frames == 0 ? ms : stats.frame_ms * 0.9f + ms * 0.1f;
  stats.fps = stats.frame_ms > 0 ? 1000.0f / stats.frame_ms : 0.0f;
}

// Waits out the rest of a frame of `fps` when vsync does not pace the loop.
void pace(double frame_start_seconds_ago, int fps) {
  double rest = 1.0 / std::max(fps, 1) - frame_start_seconds_ago;
  if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
}

}  // namespace

bool window_possible(std::string& message) {
  std::string error;
  if (engine::SdlWindow::display_reachable(error)) return true;
  message = "no display (" + error + "): use --headless or run under a virtual display (xvfb-run)";
  return false;
}

int run_window(engine::Engine& engine, const WindowOptions& options) {
  std::string error;
  bool no_display = false;
  Vec2 start = engine.screen_size();
  auto window = engine::SdlWindow::open(options.title.c_str(), static_cast<int>(start.x),
                                        static_cast<int>(start.y), error, no_display);
  if (!window) {
    if (no_display)
      std::cerr << "no display (" << error
                << "): use --headless or run under a virtual display (xvfb-run)\n";
    else
      std::cerr << error << ": use --headless or run under a virtual display (xvfb-run)\n";
    return 2;
  }
  engine::Renderer renderer;
  if (!renderer.init(error)) {
    std::cerr << "cannot draw in this window: " << error << '\n';
    return 2;
  }
  const engine::ClipLibrary no_clips;
  engine::WindowAudio audio(engine, options.clips ? *options.clips : no_clips);
  engine::SdlInput input(*window);
  engine::RenderStats& stats = stats_of(engine);

  // Focus events under a virtual display come and go at random; timed runs ignore them. Timed
  // runs also step fixed frames of 1/fps, so the same seed gives the same screenshot however
  // fast the machine draws.
  const bool timed = options.seconds || options.screenshot;
  const bool pause_on_focus = !timed;
  const float fixed_dt = 1.0f / static_cast<float>(std::max(options.fps, 1));
  engine::FrontEnd own_front_end;
  engine::FrontEnd& front = options.front_end ? *options.front_end : own_front_end;
  // The game's pause button asks here, as Escape does.
  engine::PauseRequest pause_requests;
  engine.provide(&pause_requests);
  engine::FrameOverlays overlays;
  overlays.stats = front.state().frame_figures;
  Clock frame_clock, pace_clock, part_clock, whole_clock;
  FrameLog frame_log;
  FrameLog::Frame logged;
  int code = 0;

  for (;;) {
    // A stop signal ends the run like closing the window, paused or not.
    if (platform::stop_signal) break;
    pace_clock.restart();
    whole_clock.restart();
    logged = {};
    engine::WindowEvents ev;
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.handle(e, front, engine.input(), ev);
    if (ev.quit) break;
    const double wall = frame_clock.lap();
    const float dt = timed ? fixed_dt : static_cast<float>(wall);
    // The script reads on while paused, so a later line can resume the run.
    if (options.before_frame) options.before_frame(engine, dt);
    if (ev.lost_focus && pause_on_focus) front.lose_focus();
    engine::take_pause_requests(engine.scene(), pause_requests, front);
    const engine::FrontEnd::Changes changed = front.apply();
    if (changed.fullscreen) window->toggle_fullscreen();
    if (changed.frame_figures) overlays.stats = front.state().frame_figures;
    if (changed.muted) audio.toggle_mute();
    const bool paused = front.paused();
    if (changed.paused) {
      audio.set_paused(paused);
      // Nothing pressed or held before or during the pause reaches the next frame.
      engine.input().clear();
      input.reset();
      // A scene with a pause screen of its own shows it instead of the window's.
      overlays.paused = !engine::show_pause_screens(engine.scene(), paused) && paused;
    }

    record_frame_time(stats, wall);
    Vec2 screen = window->pixel_size();
    if (!paused) {
      engine.set_screen_size(screen);
      if (options.before_step) options.before_step(engine, dt);
      part_clock.restart();
      engine.step(dt);
      logged.step_ms = part_clock.lap() * 1000.0;
      if (auto quit = engine.scenes().quit_requested()) {
        if (options.after_frame) options.after_frame(engine, dt);
        code = *quit;
        break;
      }
    } else {
      engine.set_screen_size(screen);
      engine::run_paused_frame(engine, front);
    }
    front.frame_passed(dt);
    if (const engine::Camera* cam = engine::Camera::main(engine.scene())) {
      audio.frame(cam->entity().position());
      logged.camera = cam->entity().position();
    }
    part_clock.restart();
    renderer.draw(engine.scene(), screen, engine.time().game_time(),
                  paused ? 0.0f : engine.time().dt, overlays, stats);
    logged.draw_ms = part_clock.lap() * 1000.0;
    logged.frame = engine.time().frame;
    logged.game_time = engine.time().now;
    logged.drawn = renderer.last_view().position;
    // Game time stands still while paused, so a timed run also ends once its pauses together
    // have lasted as long as the run.
    if (options.seconds && (engine.time().now + kTimeSlack >= *options.seconds ||
                            front.paused_seconds() + kTimeSlack >= *options.seconds)) {
      logged.frame_ms = whole_clock.lap() * 1000.0;
      frame_log.write(logged);
      if (options.after_frame) options.after_frame(engine, dt);
      break;
    }
    window->swap();
    logged.swap_ms = part_clock.lap() * 1000.0;
    if (!window->vsync() || paused) pace(pace_clock.lap(), options.fps);
    logged.frame_ms = whole_clock.lap() * 1000.0;
    frame_log.write(logged);
    if (options.after_frame) options.after_frame(engine, dt);
  }

  engine.provide<engine::PauseRequest>(nullptr);

  if (options.screenshot) {
    // The frame as it stands at the end (pause screen included), drawn again so that it is
    // whole in the back buffer.
    Vec2 screen = window->pixel_size();
    renderer.draw(engine.scene(), screen, engine.time().game_time(), 0, overlays, stats);
    if (!engine::write_screenshot(*options.screenshot, screen, error)) {
      std::cerr << error << '\n';
      return 2;
    }
  }
  return code;
}

}  // namespace platform
