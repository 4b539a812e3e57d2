#include "content/looks/zombie_fall.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"

namespace content::looks {

void ZombieFall::thrown() {
  auto* anim = get<engine::AnimController>();
  const engine::Camera* cam = engine::Camera::main(scene());
  if (!anim || !cam) return;
  // Zombies face the player down the road: the gap along it is what the runner closes.
  const float gap = cam->entity().position().z - entity().position().z;
  anim->set_float(kThrow, std::clamp((kLanding - gap) / kLanding, 0.0f, 1.0f));
}

}  // namespace content::looks
