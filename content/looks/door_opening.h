#pragma once
// How far the gate is drawn open: it swings open while the camera comes down the road towards
// it, from `from` to `to` units out, so the runner sees the way through open well before
// passing it, and the leaves swing while they are still small on the screen. Once the door's
// controller is in "acik" it is drawn open whatever the distance. Only the drawing moves.
#include "engine/core/component.h"

namespace content::looks {

class DoorOpening : public engine::ComponentOf<DoorOpening> {
 public:
  // The float of the door's controller that turns the leaves (0 shut, 1 open).
  static constexpr const char* kOpen = "acilma";
  float from = 34;
  float to = 24;
  void update() override;
};

}  // namespace content::looks
