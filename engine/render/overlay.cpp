/*
 * Queues the two window layers as rectangles and text in a UiBatch; nothing is drawn until that
 * batch is flushed. Sizes scale with UiRect::unit(screen), and because the batch keeps submission
 * order, each function adds its backdrop before its text.
 */
#include "engine/render/overlay.h"

#include <cstdio>

#include "engine/look/render_stats.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void draw_stats_overlay(const RenderStats& stats, Vec2 screen, UiBatch& batch) {
  float unit = UiRect::unit(screen);
  char text[256];
  std::snprintf(text, sizeof text,
                "%.0f fps   %.1f ms\n%d draw calls (peak %d)\n%d parts   %d entities", stats.fps,
                stats.frame_ms, stats.draw_calls, stats.peak_draw_calls, stats.instances,
                stats.entities);
  float size = 18 * unit;
  // The panel grows with the figures: it is the measured text plus padding on both sides, so
  // taking the padding off again below leaves text() a box exactly as large as the text.
  Vec2 extent = batch.measure(text, size);
  Vec2 pad{10 * unit, 8 * unit};
  // Halfway down the left edge, clear of the corners where games keep their numbers.
  Vec2 min{8 * unit, screen.y * 0.42f};
  Vec2 max = min + extent + pad * 2;
  batch.rect(min, max, {0, 0, 0, 0.6f});
  batch.text(text, min + pad, max - pad, size, {0.75f, 1.0f, 0.75f, 1}, TextAlign::Left);
}

void draw_pause_overlay(Vec2 screen, UiBatch& batch) {
  float unit = UiRect::unit(screen);
  batch.rect({0, 0}, screen, {0.02f, 0.02f, 0.04f, 0.62f});
  Vec2 centre = screen * 0.5f;
  batch.text("Paused", {0, centre.y - 90 * unit}, {screen.x, centre.y - 10 * unit}, 72 * unit,
             {1, 1, 1, 1}, TextAlign::Center);
  batch.text("Tap, click or press Escape to go on", {0, centre.y + 10 * unit},
             {screen.x, centre.y + 60 * unit}, 28 * unit, {0.85f, 0.85f, 0.85f, 1},
             TextAlign::Center);
}

}  // namespace engine
