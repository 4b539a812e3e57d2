#include "content/looks/glimpse.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"
#include "engine/look/point_light.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace content::looks {

void Glimpse::on_start() {
  model_ = get<engine::Model>();
  if ((light_ = get<engine::PointLight>())) light_intensity_ = light_->intensity;
  for (engine::Image* image : entity().get_all_in_children<engine::Image>())
    images_.push_back({image, image->color.a});
  if (engine::Entity* up = entity().parent())
    controller_ = up->get_in_parent<engine::AnimController>();
}

// The controller entered the restart state since the last frame: a new state, or the same one
// begun again.
bool Glimpse::controller_restarted() {
  if (!controller_ || restart_state.empty()) return false;
  const std::string& state = controller_->state();
  const float t = controller_->state_time();
  const bool entered =
      state == restart_state && (last_state_ != restart_state || t < last_state_time_);
  last_state_ = state;
  last_state_time_ = t;
  return entered;
}

void Glimpse::update() {
  const engine::Time& clock = time();
  const bool turned_on = clock.frame != last_frame_ + 1;
  last_frame_ = clock.frame;
  const bool restarted = controller_restarted();
  // A restart during a showing (a trigger taken a frame after the shot) does not lengthen it.
  if (turned_on || (restarted && frames > 0 && frames_shown_ > frames)) {
    shown_at_ = clock.now;
    frames_shown_ = 0;
  }
  ++frames_shown_;
  seconds_shown_ = static_cast<float>(clock.now - shown_at_);
  apply();
}

void Glimpse::apply() {
  if (frames > 0) {
    const bool on = frames_shown_ <= frames;
    if (model_) model_->visible = on;
    if (light_) light_->intensity = on ? light_intensity_ : 0;
  }
  if (fade_seconds > 0) {
    const float left = std::clamp(1 - seconds_shown_ / fade_seconds, 0.0f, 1.0f);
    for (const Faded& f : images_) f.image->color.a = f.alpha * left;
  }
}

}  // namespace content::looks
