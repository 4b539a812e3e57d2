/*
 * Picks the shop page from the active preview model, then turns the middle of a layout box into a
 * camera ray and moves and scales the turntable to fit there.
 */
#include "menu/shop/shop_pages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"

namespace game {

void ShopPages::update() {
  if (!layout) return;
  if (engine::UiBox* pages = layout->box("sayfalar"))
    for (std::size_t i = 0; i < models.size(); ++i)
      if (models[i] && models[i]->active_self()) pages->page = static_cast<int>(i);

  // The turntable goes where the ray through the middle of its box meets its own depth.
  engine::Camera* camera = engine::Camera::main(scene());
  const engine::UiRect* rect = layout->get<engine::UiRect>();
  if (!turntable || !camera || !rect) return;
  const engine::Vec2 screen = engine().screen_size();
  engine::UiRect::Pixels box;
  if (!layout->place_box("onizleme", rect->pixels(screen), screen, &box)) return;
  const engine::Ray ray = camera->screen_point_to_ray((box.min + box.max) * 0.5f, screen);
  const engine::Vec3 at = turntable->position();
  const engine::Vec3 forward = camera->entity().forward();
  const float along = engine::dot(ray.direction, forward);
  if (std::abs(along) < 1e-4f) return;
  // Distance along the ray: 10 ahead of the camera with along 0.8 gives 12.5. The turntable's
  // forward depth stays the same, so repeated updates don't drift.
  const float depth = engine::dot(at - ray.origin, forward) / along;
  turntable->set_position(ray.origin + ray.direction * depth);
  const float height = (box.max.y - box.min.y) / engine::UiRect::unit(screen);
  // At a full_height of 120, a box 60 high gives 0.5, and one under 24 stays at 0.2.
  const float scale = std::clamp(height / full_height, 0.2f, 1.0f);
  turntable->set_local_scale({scale, scale, scale});
}

}  // namespace game
