#pragma once
// Draws a scene's UI canvas in ui_draw_order: each element as its Image, its Button (in its
// normal, pressed or disabled colour, tinted by an Image on the same entity) and then its Label,
// each posed by the UiAnimations on it and its ancestors (scale about the rectangle's centre,
// colours times the tint; hidden subtrees are left out by the order itself).
#include "engine/math/vec.h"

namespace engine {

class Scene;
class UiBatch;

// Adds the canvas of `scene` on a screen of `screen` pixels to `batch`.
void draw_canvas(const Scene& scene, Vec2 screen, UiBatch& batch);

}  // namespace engine
