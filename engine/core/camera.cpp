/*
 * Turns screen points into world rays and finds the scene's main camera. A ray passes through a
 * plane one unit ahead of the camera, sized by half_extents().
 */
#include "engine/core/camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/scene.h"

namespace engine {

Ray Camera::screen_point_to_ray(Vec2 pixel, Vec2 screen) const {
  const Entity& e = entity();
  Vec3 origin = e.position();
  if (screen.x <= 0 || screen.y <= 0) return {origin, normalize(e.forward())};
  const Vec2 half = half_extents(fov_y_degrees, screen);
  const float half_w = half.x, half_h = half.y;
  // Normalised device coordinates, +x right and +y up.
  float nx = pixel.x / screen.x * 2.0f - 1.0f;
  float ny = 1.0f - pixel.y / screen.y * 2.0f;
  // On a 1280x720 screen, pixel (960, 180) gives nx and ny of 0.5.
  Vec3 local{nx * half_w, ny * half_h, 1.0f};
  return {origin, normalize(e.rotation() * local)};
}

Vec2 Camera::half_extents(float fov_degrees, Vec2 screen) {
  const float across = std::tan(fov_degrees * std::numbers::pi_v<float> / 360.0f);
  // Written as a negation so that NaN sizes land here too.
  if (!(screen.x > 0 && screen.y > 0)) return {across, across};
  // At 60 degrees, 1280x720 gives about 1.026 by 0.577.
  if (screen.x >= screen.y) return {across * screen.x / screen.y, across};
  return {across, across * screen.y / screen.x};
}

Camera* Camera::main(Scene& scene) {
  for (Camera* c : scene.all<Camera>())
    if (c->entity().active_in_hierarchy()) return c;
  return nullptr;
}

}  // namespace engine
