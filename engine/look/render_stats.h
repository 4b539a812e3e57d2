#pragma once
// What the window's renderer did, for the F3 overlay and the state dump. The app may provide
// one (Engine::provide<RenderStats>) before opening the window; otherwise the window provides
// its own, which stays readable after the window has closed. Headless runs leave it untouched.
namespace engine {

struct RenderStats {
  int draw_calls = 0;       // in the last frame drawn
  int peak_draw_calls = 0;  // the most in any frame of the run
  int instances = 0;        // primitive parts drawn in the last frame
  int peak_instances = 0;
  long long frames = 0;  // frames drawn
  float fps = 0;         // frames per second of wall time, smoothed
  float frame_ms = 0;    // wall time per frame, smoothed
  int entities = 0;      // entities in the scene at the last frame
};

}  // namespace engine
