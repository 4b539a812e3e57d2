#include "content/looks/door_opening.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"

namespace content::looks {

void DoorOpening::update() {
  auto* anim = get<engine::AnimController>();
  const engine::Camera* cam = engine::Camera::main(scene());
  if (!anim) return;
  float open = anim->state() == "acik" ? 1.0f : 0.0f;
  if (cam) {
    // The player comes from +Z; behind the door the gap goes negative and it stays open.
    const float gap = cam->entity().position().z - entity().position().z;
    open = std::max(open, std::clamp((from - gap) / (from - to), 0.0f, 1.0f));
  }
  // Eased, so the leaves start and end their swing gently.
  anim->set_float(kOpen, open * open * (3 - 2 * open));
}

}  // namespace content::looks
