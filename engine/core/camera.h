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
  float fov_y_degrees = 60;  // vertical field of view
  float near_plane = 0.1f;
  float far_plane = 1000;

  // The ray from the camera through the screen point `pixel` (origin top left) on a screen of
  // `screen` pixels. A degenerate screen size gives the camera's forward ray.
  Ray screen_point_to_ray(Vec2 pixel, Vec2 screen) const;
  // The first active camera of the scene, or nullptr.
  static Camera* main(Scene& scene);
};

}  // namespace engine
