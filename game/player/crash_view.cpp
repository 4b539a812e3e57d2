#include "game/player/crash_view.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/time/time.h"

namespace game {

void CrashView::on_start() {
  rest_ = entity().local_position().z;
}

void CrashView::update() {
  const float step = seconds > 0 ? time().dt / seconds : 1;
  amount_ = std::clamp(amount_ + (anim->get_bool(crashed) ? step : -step), 0.0f, 1.0f);
  // Smooth at both ends, so the pull-back neither jerks off nor bumps to a stop.
  const float eased = amount_ * amount_ * (3 - 2 * amount_);
  engine::Vec3 p = entity().local_position();
  p.z = rest_ - back * eased;  // the player faces its own +Z: back is -Z
  entity().set_local_position(p);
}

}  // namespace game
