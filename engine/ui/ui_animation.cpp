/*
 * Finds the clip for the controller's state afresh on every call and keeps nothing between calls;
 * scale, tint and visibility each fall back to the authored look when no clip matches.
 */
#include "engine/ui/ui_animation.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"

namespace engine {

namespace {

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// The clip of the controller's current state and how far through it, or nullptr.
const UiAnimation::Clip* current(const UiAnimation& ui, float& t) {
  const AnimController* anim = ui.get<AnimController>();
  if (!anim) return nullptr;
  for (const UiAnimation::Clip& c : ui.clips) {
    // The first clip listed for a state wins; a later duplicate has no effect.
    if (c.state != anim->state()) continue;
    t = std::clamp(anim->normalized_time(), 0.0f, 1.0f);
    return &c;
  }
  return nullptr;
}

}  // namespace

float UiAnimation::scale() const {
  float t = 0;
  const Clip* c = current(*this, t);
  // From scale_from 1 to scale_to 1.2 at t 0.5 this gives 1.1.
  return c ? lerp(c->scale_from, c->scale_to, t) : 1.0f;
}

Color UiAnimation::tint() const {
  float t = 0;
  const Clip* c = current(*this, t);
  if (!c) return {1, 1, 1, 1};
  const Color& a = c->tint_from;
  const Color& b = c->tint_to;
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

bool UiAnimation::visible() const {
  float t = 0;
  const Clip* c = current(*this, t);
  return !c || c->visible;
}

}  // namespace engine
