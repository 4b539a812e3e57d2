#include "content/looks/axe_framing.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/engine.h"

namespace content::looks {

void AxeFraming::update() {
  auto* anim = get<engine::AnimController>();
  const engine::Camera* cam = engine::Camera::main(scene());
  if (!anim || !cam) return;
  // How far across the view reaches, from a 16:9 screen's (nothing to shift) to a square one's
  // (all of it), at the axe's distance.
  const float across = engine::Camera::half_extents(cam->fov_y_degrees, engine().screen_size()).x;
  const float wide = engine::Camera::half_extents(cam->fov_y_degrees, {16, 9}).x;
  const float square = engine::Camera::half_extents(cam->fov_y_degrees, {1, 1}).x;
  anim->set_float(kNarrow, std::clamp((wide - across) / (wide - square), 0.0f, 1.0f));
}

}  // namespace content::looks
