#include "engine/render/canvas_renderer.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/clamp_color.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

Color tint(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Bare text hugs the screen edge its box is anchored to (a score in a corner); text on a button
// or a panel, or anchored elsewhere, is centred.
TextAlign align_for(const Entity& e, const UiRect& r) {
  if (e.get<Button>() || e.get<Image>()) return TextAlign::Center;
  if (r.anchor_max.x <= 0.0f) return TextAlign::Left;
  if (r.anchor_min.x >= 1.0f) return TextAlign::Right;
  return TextAlign::Center;
}

void draw_button(const Button& button, const Image* image, UiRect::Pixels px, UiBatch& batch) {
  Color state = !button.interactable ? button.disabled_color
                : button.pressed()   ? button.pressed_color
                                     : button.normal_color;
  Color fill = image ? tint(clamp_color(image->color), clamp_color(state)) : clamp_color(state);
  batch.rect(px.min, px.max, fill);
  // A thin dark rim keeps a pale button apart from a pale sky.
  float rim = std::max(1.0f, (px.max.y - px.min.y) * 0.03f);
  Color edge{0, 0, 0, 0.35f * fill.a};
  batch.rect(px.min, {px.max.x, px.min.y + rim}, edge);
  batch.rect({px.min.x, px.max.y - rim}, px.max, edge);
  batch.rect({px.min.x, px.min.y + rim}, {px.min.x + rim, px.max.y - rim}, edge);
  batch.rect({px.max.x - rim, px.min.y + rim}, {px.max.x, px.max.y - rim}, edge);
}

void draw_element(const Entity& e, const UiRect& rect, Vec2 screen, UiBatch& batch) {
  UiRect::Pixels px = rect.pixels(screen);
  const Image* image = e.get<Image>();
  const Button* button = e.get<Button>();
  if (button)
    draw_button(*button, image, px, batch);
  else if (image)
    batch.rect(px.min, px.max, image->color);
  if (const Label* label = e.get<Label>()) {
    float size = label->font_size * screen.y / UiRect::kReferenceHeight;
    Color c = label->color;
    if (button && !button->interactable) c.a *= 0.6f;
    batch.text(label->text, px.min, px.max, size, c, align_for(e, rect));
  }
}

}  // namespace

void draw_canvas(const Scene& scene, Vec2 screen, UiBatch& batch) {
  // The same order hit testing uses, so what is drawn on top is what a finger touches.
  for (const UiRect* rect : ui_draw_order(scene))
    draw_element(rect->entity(), *rect, screen, batch);
}

}  // namespace engine
