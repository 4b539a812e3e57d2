#pragma once
// How a zombie killed close to the player is drawn: thrown down the road ahead of the player, so
// that a runner going past at full speed still sees it fall. At the moment it dies, the nearer
// the camera the further it is thrown; one far down the road falls where it stands. Only the
// drawing moves: its colliders stay where the zombie died.
#include "engine/core/component.h"

namespace content::looks {

class ZombieFall : public engine::ComponentOf<ZombieFall> {
 public:
  // The float of the zombie's controller that scales the throw (0 none, 1 the longest).
  static constexpr const char* kThrow = "savrulma";
  // How far down the road from the camera a thrown zombie lands, and how long it flies.
  static constexpr float kLanding = 24;
  static constexpr float kFlight = 0.45f;

  // Bound to the first moment of the zombie's death states.
  void thrown();
};

}  // namespace content::looks
