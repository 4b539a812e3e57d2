#pragma once
// The look of a scene's world: sky gradient, fog, sun and ambient light. The renderer uses the
// first active Environment of the scene, or these defaults when there is none.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Environment : public ComponentOf<Environment> {
 public:
  Color sky_top{0.23f, 0.42f, 0.68f, 1};
  Color sky_horizon{0.80f, 0.74f, 0.66f, 1};
  Color ground{0.32f, 0.30f, 0.27f, 1};      // below the horizon, where no geometry is
  Color fog{0.80f, 0.74f, 0.66f, 1};         // usually the horizon colour, so far ground melts in
  float fog_start = 40;                      // distance from the camera where fog begins
  float fog_end = 220;                       // distance where it is total
  Vec3 sun_direction{0.35f, -0.8f, -0.45f};  // the way the light travels
  Color sun{1.0f, 0.95f, 0.85f, 1};
  Color ambient_sky{0.45f, 0.48f, 0.55f, 1};     // ambient light on faces turned up
  Color ambient_ground{0.25f, 0.22f, 0.20f, 1};  // ... and on faces turned down

  // The first active Environment in `scene`, or nullptr.
  static const Environment* find(const Scene& scene);
};

}  // namespace engine
