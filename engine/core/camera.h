#pragma once
// A perspective camera on its entity, looking along the entity's +Z. The renderer draws through
// it and game code casts its screen rays through it, so both agree on what a pixel covers.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

class Camera : public ComponentOf<Camera> {
 public:
  // The field of view across the screen's shorter side: the height of a landscape screen, the
  // width of an upright one, so a phone held either way sees as much across.
  float fov_y_degrees = 60;
  float near_plane = 0.1f;
  float far_plane = 1000;

  // The ray from the camera through the screen point `pixel` (origin top left) on a screen of
  // `screen` pixels. A degenerate screen size gives the camera's forward ray.
  Ray screen_point_to_ray(Vec2 pixel, Vec2 screen) const;
  // The tangents of half the view's width and height on a screen of `screen` pixels, for a
  // field of view of `fov_degrees` across its shorter side.
  static Vec2 half_extents(float fov_degrees, Vec2 screen);
  // The first active camera of the scene, or nullptr.
  static Camera* main(Scene& scene);
};

}  // namespace engine
