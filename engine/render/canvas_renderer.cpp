#include "engine/render/canvas_renderer.h"

#include <algorithm>

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/clamp_color.h"
#include "engine/render/ui_batch.h"
#include "engine/render/ui_dim.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_table.h"
#include "engine/ui/ui_animation.h"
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

// How an element's UiAnimation and those of its ancestors pose it: points map to
// `offset + p * scale`, colours are multiplied by `tint`.
struct Pose {
  float scale = 1;
  Vec2 offset{0, 0};
  Color tint{1, 1, 1, 1};
};

Pose pose_of(const Entity& e, Vec2 screen) {
  Pose pose;
  // Innermost first: each animated ancestor scales what is inside it about its own centre.
  for (const Entity* x = &e; x; x = x->parent()) {
    if (const UiDim* dim = x->get<UiDim>()) pose.tint = tint(pose.tint, dim->tint());
    const UiAnimation* anim = x->get<UiAnimation>();
    if (!anim) continue;
    pose.tint = tint(pose.tint, anim->tint());
    const UiRect* rect = x->get<UiRect>();
    if (!rect) continue;
    const UiRect::Pixels px = rect->pixels(screen);
    const Vec2 centre = (px.min + px.max) * 0.5f;
    const float s = anim->scale();
    pose.scale *= s;
    pose.offset = pose.offset * s + centre * (1 - s);
  }
  return pose;
}

UiRect::Pixels posed(UiRect::Pixels px, const Pose& pose) {
  Vec2 a = pose.offset + px.min * pose.scale;
  Vec2 b = pose.offset + px.max * pose.scale;
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void draw_button(const Button& button, const Image* image, UiRect::Pixels px, Color shade,
                 UiBatch& batch) {
  Color state = !button.interactable ? button.disabled_color
                : button.pressed()   ? button.pressed_color
                                     : button.normal_color;
  Color fill = image ? tint(clamp_color(image->color), clamp_color(state)) : clamp_color(state);
  fill = tint(fill, clamp_color(shade));
  batch.rect(px.min, px.max, fill);
  // A thin dark rim keeps a pale button apart from a pale sky.
  float rim = std::max(1.0f, (px.max.y - px.min.y) * 0.03f);
  Color edge{0, 0, 0, 0.35f * fill.a};
  batch.rect(px.min, {px.max.x, px.min.y + rim}, edge);
  batch.rect({px.min.x, px.max.y - rim}, px.max, edge);
  batch.rect({px.min.x, px.min.y + rim}, {px.min.x + rim, px.max.y - rim}, edge);
  batch.rect({px.max.x - rim, px.min.y + rim}, {px.max.x, px.max.y - rim}, edge);
}

void draw_element(const Scene& scene, const Entity& e, const UiRect& rect, Vec2 screen,
                  UiBatch& batch) {
  const Pose pose = pose_of(e, screen);
  UiRect::Pixels px = posed(rect.pixels(screen), pose);
  const Image* image = e.get<Image>();
  const Button* button = e.get<Button>();
  if (button)
    draw_button(*button, image, px, pose.tint, batch);
  else if (image)
    batch.rect(px.min, px.max, tint(image->color, pose.tint));
  if (const Label* label = e.get<Label>()) {
    float size = label->font_size * pose.scale * UiRect::unit(screen);
    Color c = tint(label->color, pose.tint);
    if (button && !button->interactable) c.a *= 0.6f;
    batch.text(shown_text(scene, *label), px.min, px.max, size, c, align_for(e, rect));
  }
}

}  // namespace

void draw_canvas(const Scene& scene, Vec2 screen, UiBatch& batch) {
  // The same order hit testing uses, so what is drawn on top is what a finger touches.
  for (const UiRect* rect : ui_draw_order(scene))
    draw_element(scene, rect->entity(), *rect, screen, batch);
}

}  // namespace engine
