#pragma once
// One frame's drawing of the current scene in the window: the 3D world through the scene's
// camera, the UI canvas, and the window's overlays, with the frame's figures in RenderStats.
#include <string>

#include "engine/math/vec.h"
#include "engine/render/frame_target.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/ui_batch.h"

namespace engine {

class Scene;
struct RenderStats;

struct FrameOverlays {
  bool stats = false;   // F3
  bool paused = false;  // the pause screen
};

class Renderer {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Builds everything on the current OpenGL context; false with the reason in `error`.
  bool init(std::string& error);
  // Draws `scene` at game time `clock` (poses fade by `dt`) to a framebuffer of `screen` pixels,
  // multisampled and resolved into the window's, and records the draw calls and parts in `stats`.
  // Without a camera only sky and UI appear.
  void draw(Scene& scene, Vec2 screen, float clock, float dt, const FrameOverlays& overlays,
            RenderStats& stats);
  // The view the last frame was drawn through.
  const CameraView& last_view() const { return last_view_; }
  // Samples per pixel of the frames drawn (0: no multisampling).
  int samples() const { return target_.samples(); }

 private:
  FrameTarget target_;
  SceneRenderer world_;
  UiBatch ui_;
  CameraView last_view_;
};

}  // namespace engine
