#include "game/player/jump_arc.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/look/drawn_offset.h"
#include "engine/time/time.h"

namespace game {

float JumpArc::rise(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  // Up in the first fifth of the jump, slowing into the top; then down, ever faster, onto the
  // road at the end of the clip.
  constexpr float kUp = 0.2f;
  constexpr float kHalfPi = 1.5707964f;
  if (u < kUp) return std::sin(kHalfPi * u / kUp);
  const float v = (u - kUp) / (1 - kUp);
  return 1 - v * v;
}

void JumpArc::on_start() {
  ground_ = entity().local_position().y;
}

void JumpArc::start() {
  started_ = 0;
}

void JumpArc::update() {
  float u = -1;
  if (anim->state() == state) {
    // The clip leads: an obstacle jump takes over an arc that Space started.
    u = anim->normalized_time();
    started_ = -1;
  } else if (started_ >= 0) {
    float length = 0;
    for (const auto& s : anim->states())
      if (s.name == state) length = s.length;
    started_ += time().dt * std::max(anim->speed, 0.0f);
    u = length > 0 ? started_ / length : 1;
    if (u >= 1) started_ = -1;
  }
  const float r = u < 0 ? 0 : rise(u);
  engine::Vec3 p = entity().local_position();
  p.y = ground_ + height * r;
  entity().set_local_position(p);
  if (drawn) drawn->turn.x = -drawn_tilt * r;
}

}  // namespace game
