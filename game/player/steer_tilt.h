#pragma once
// How much of the steering finger's motion tilts the view. Steering drags sideways, and a
// finger never drags quite straight: the few pixels it wobbles up and down must not tip the
// view, while a drag that goes up or down on purpose looks up or down as the mouse does.
//
// The finger's motion is measured on a 720-pixel-high screen whatever the real one, so the same
// share of the screen tilts the same on every phone. It is judged in strokes: once the finger
// has moved kStroke since the stroke began, the stroke is more vertical than sideways (a look)
// or not (steering, whose vertical wobble is dropped), and the next stroke begins. A look tilts
// by its whole stroke at once and then by every frame's mostly vertical motion, until a stroke
// is judged sideways again.
#include "engine/math/vec.h"

namespace engine {
struct Touch;
}

namespace game {

class SteerTilt {
 public:
  // The screen height the look is tuned for: there a pixel of look is a pixel of pointer.
  static constexpr float kReferenceHeight = 720;
  // Stroke length, in pixels of the reference screen.
  static constexpr float kStroke = 12;

  // This frame's steering touch (nullptr if none) on a screen of `screen` pixels: the vertical
  // motion that tilts the view, in pixels of the reference screen, down positive.
  float tilt(const engine::Touch* touch, engine::Vec2 screen);

 private:
  int touch_ = -1;       // the touch being followed
  engine::Vec2 stroke_;  // its motion since the stroke began
  bool looking_ = false;
};

}  // namespace game
