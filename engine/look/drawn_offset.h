#pragma once
// A move and turn of an entity that only drawing sees: the view's bob, tilt or shake, the
// models under it carried along, while rays, shots and everything the rules read keep the
// entity's real pose. Several on one entity add up. The offset is in the entity's own frame
// and turns about its own origin.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class DrawnOffset : public ComponentOf<DrawnOffset> {
 public:
  Vec3 move;  // entity-local
  Vec3 turn;  // degrees, Euler order as Quat::euler
};

}  // namespace engine
