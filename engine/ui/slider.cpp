/*
 * Turns a finger's x into a fraction of the rectangle's width; slide_to stores it through
 * set_value and then calls on_change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Slider::slide_to(Vec2 p, Vec2 screen) {
  const UiRect* rect = get<UiRect>();
  if (!rect) return;
  const UiRect::Pixels px = rect->pixels(screen);
  const float width = px.max.x - px.min.x;
  if (width <= 0) return;
  // With edges at 100 and 300, x = 150 gives 0.25 and x = 350 gives 1.
  const float v = std::clamp((p.x - px.min.x) / width, 0.0f, 1.0f);
  if (v == value) return;
  set_value(v);
  on_change();
}

void Slider::set_value(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
  if (UiRect* f = fill.get()) f->anchor_max.x = value;
  if (UiRect* k = knob.get()) k->anchor_min.x = k->anchor_max.x = value;
}

}  // namespace engine
