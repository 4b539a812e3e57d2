/*
 * Draws a frame in a fixed order: the target is bound and cleared, the world is drawn, the UI is
 * queued in a batch and flushed over it, and the result is resolved into the window. The camera
 * and the world share one DrawnPoses, so both are placed for the same moment. The counts gathered
 * on the way reach RenderStats last.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/drawn_pose.h"
#include "engine/look/render_stats.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/overlay.h"

namespace engine {

bool Renderer::init(std::string& error) {
  target_.init(FrameTarget::wanted_samples());
  return world_.init(error) && ui_.init(kFontPath, error);
}

void Renderer::draw(Scene& scene, Vec2 screen, float clock, float dt, const FrameOverlays& overlays,
                    RenderStats& stats) {
  target_.begin(screen);
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Moving bodies, and the camera with the player, between their last two physics steps.
  const DrawnPoses drawn(scene);
  CameraView view;
  if (const Camera* camera = Camera::main(scene))
    view = make_camera_view(*camera, screen, drawn);
  else
    view = make_camera_view({}, {}, 60, 0.1f, 1000, screen);
  last_view_ = view;
  SceneRenderer::Counts counts = world_.draw(scene, view, drawn, clock, dt);

  draw_canvas(scene, screen, ui_);
  if (overlays.paused) draw_pause_overlay(screen, ui_);
  // The counts of this frame are stored only further down, so the draw calls and parts handed over
  // here are earlier ones.
  if (overlays.stats) draw_stats_overlay(stats, screen, ui_);
  // The flush has to precede resolve, or the UI would miss the copy into the window.
  counts.draw_calls += ui_.flush(screen);
  target_.resolve();

  stats.draw_calls = counts.draw_calls;
  stats.peak_draw_calls = std::max(stats.peak_draw_calls, counts.draw_calls);
  stats.instances = counts.instances;
  stats.peak_instances = std::max(stats.peak_instances, counts.instances);
  stats.entities = static_cast<int>(scene.entity_count());
  ++stats.frames;
}

}  // namespace engine
