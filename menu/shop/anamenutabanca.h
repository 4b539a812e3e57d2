#pragma once
// The preview turntable: while the first finger moves, the entity turns about its own back axis
// at a fixed speed, one way while the finger is left of where it touched down and the other way
// while it is right of it.
#include "engine/core/component.h"

namespace game {

class anamenutabanca : public engine::ComponentOf<anamenutabanca> {
 public:
  float startposition = 0;  // screen X at which the current first touch began, pixels
  float rotationspeed = 0;  // degrees per second

  void update() override;
};

}  // namespace game
