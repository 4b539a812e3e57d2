#pragma once
// A short-range light on an entity (shot lights, muzzle flashes, glowing pick-ups). The renderer
// lights the scene with the few active ones nearest the camera.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class PointLight : public ComponentOf<PointLight> {
 public:
  Color color{1.0f, 0.8f, 0.5f, 1};
  float intensity = 1;  // multiplies the colour at the light's centre
  float range = 8;      // distance at which the light has faded out
};

}  // namespace engine
