/*
 * Accumulates the followed finger's scaled motion into strokes and returns vertical motion only
 * while the last judged stroke was a look. A new or lifted finger resets everything.
 */
#include "game/player/steer_tilt.h"

#include <cmath>

#include "engine/input/input.h"

namespace game {

float SteerTilt::tilt(const engine::Touch* touch, engine::Vec2 screen) {
  if (!touch || touch->id != touch_ || touch->phase == engine::TouchPhase::Began) {
    touch_ = touch ? touch->id : -1;
    stroke_ = {};
    looking_ = false;
    return 0;
  }
  // Both axes against the height, so that the stroke's angle is the finger's.
  const float scale = kReferenceHeight / screen.y;
  const engine::Vec2 d{touch->delta.x * scale, touch->delta.y * scale};
  stroke_ = stroke_ + d;
  float out = looking_ && std::abs(d.y) >= std::abs(d.x) ? d.y : 0;
  if (std::hypot(stroke_.x, stroke_.y) >= kStroke) {
    const bool look = std::abs(stroke_.y) > std::abs(stroke_.x);
    // Frames before the verdict returned 0, so vertical moves of 5, 5 and 4 give 0, 0 and then 14.
    if (look && !looking_) out = stroke_.y;
    looking_ = look;
    stroke_ = {};
  }
  return out;
}

}  // namespace game
