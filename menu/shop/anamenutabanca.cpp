#include "menu/shop/anamenutabanca.h"

#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/touch_ownership.h"

namespace game {

void anamenutabanca::update() {
  const auto& touches = input().touches();
  if (touches.empty()) return;
  const engine::Touch& t = touches.front();
  // A finger on a veil over the menu (the settings panel, a reset's question) is not turning it.
  if (engine::touch_blocked(scene(), t.id)) return;
  switch (t.phase) {
    case engine::TouchPhase::Began:
      startposition = t.position.x;
      break;
    case engine::TouchPhase::Moved: {
      const float step = rotationspeed * time().dt;
      const engine::Vec3 back{0, 0, -1};
      if (startposition > t.position.x) entity().rotate_local(back, -step);
      if (startposition < t.position.x) entity().rotate_local(back, step);
      break;
    }
    case engine::TouchPhase::Ended:
      log("giriþ yapýlmadý");
      break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Cancelled:
      break;
  }
}

}  // namespace game
