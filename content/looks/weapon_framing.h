#pragma once
// Where the weapon in hand is drawn: in the free corner of the screen right of the road ahead,
// clear of the HUD's buttons and panels. From the HUD's rectangles on this screen it picks the
// free box, beside the fire button above the ammunition or, on a screen too narrow for that,
// above the whole right-hand stack, and moves the drawn weapon there, pushed away from the eye
// until it fits. Only the drawing moves: the grip, and all that hangs from it for the rules,
// stays where it was.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class DrawnOffset;
class Entity;
}  // namespace engine

namespace content::looks {

class WeaponFraming : public engine::ComponentOf<WeaponFraming> {
 public:
  engine::Ref<engine::DrawnOffset> offset;       // the weapon's drawing-only move
  std::vector<engine::Ref<engine::Entity>> hud;  // the HUD elements to keep clear of
  // The road ahead the weapon keeps off: right of this share of the screen's width, below its
  // middle.
  static constexpr float kAheadRight = 0.6f;
  static constexpr float kMargin = 10;  // HUD reference pixels between the weapon and the rest

  void update() override;

  // A screen box: min top left, max bottom right, in pixels.
  struct Box {
    engine::Vec2 min, max;
  };
  // The box the weapon is fitted into on a screen of `screen` pixels, or an empty one.
  Box free_box(engine::Vec2 screen) const;

 private:
  void fit(engine::Vec2 screen);

  std::vector<engine::Vec3> corners_;  // the model at rest, camera-local, grip included
  engine::Vec2 fitted_for_{-1, -1};
};

}  // namespace content::looks
