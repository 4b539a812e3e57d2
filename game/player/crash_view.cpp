#include "game/player/crash_view.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/look/drawn_offset.h"
#include "engine/render/ui_dim.h"
#include "engine/time/time.h"

namespace game {

void CrashView::on_start() {
  rest_ = entity().local_position().z;
}

void CrashView::update() {
  const float step = seconds > 0 ? time().dt / seconds : 1;
  const bool down = anim->get_bool(crashed);
  amount_ = std::clamp(amount_ + (down ? step : -step), 0.0f, 1.0f);
  since_ = down ? std::max(since_, 0.0f) + time().dt : -1;
  // Smooth at both ends, so the pull-back neither jerks off nor bumps to a stop.
  const float eased = amount_ * amount_ * (3 - 2 * amount_);
  engine::Vec3 p = entity().local_position();
  p.z = rest_ - back * eased;  // the player faces its own +Z: back is -Z
  entity().set_local_position(p);
  draw_crash(eased);
}

void CrashView::draw_crash(float eased) {
  if (shake) {
    // Dying away from the impact; three unrelated rates, so the shake never settles into a swing.
    const float left = shake_seconds > 0 && since_ >= 0 ? 1 - since_ / shake_seconds : 0;
    const float k = shake_degrees * std::max(left, 0.0f) * std::max(left, 0.0f);
    const float t = std::max(since_, 0.0f);
    shake->turn = {k * std::sin(t * 47), k * std::sin(t * 31 + 1), k * 0.5f * std::sin(t * 53 + 2)};
  }
  if (lowered) lowered->move = lower_by * eased;
  for (auto& d : dims)
    if (d) d->amount = eased;
}

}  // namespace game
