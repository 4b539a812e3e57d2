#pragma once
// A procedural pose: while its conditions on the entity's animation controller hold, a part (or
// the whole model) is turned about its pivot, moved, or made to glow. Rules fade in and out over
// `blend` seconds, so a change of animation state never snaps.
#include <optional>
#include <string>

#include "engine/math/vec.h"

namespace engine {

struct PoseRule {
  enum class Motion {
    Hold,   // the full turn and move while the rule holds
    Swing,  // back and forth between -turn and +turn once per `period` (walking limbs, bobbing)
    Spin,   // `turn` degrees per second, without end (pick-ups)
  };

  std::string part;  // the part's name; "" moves the whole model about its origin
  Motion motion = Motion::Hold;
  Vec3 turn;         // degrees about the part's own pivot, Euler order as Quat::euler
  Vec3 move;         // offset in the entity's local space
  float glow = 0;    // added to the part's glow (Swing: pulsing between 0 and this)
  float period = 1;  // Swing: seconds per cycle
  float phase = 0;   // Swing: fraction of a cycle, to set limbs against each other
  float blend = 0.15f;
  std::optional<Vec3> pivot;  // turn about this point instead (entity-local)

  // Conditions on the animation controller; an empty one always holds. Without a controller
  // only rules with no conditions apply.
  std::string state;       // the current state's name
  std::string bool_true;   // a bool parameter that must be true
  std::string bool_false;  // a bool parameter that must be false
  // An entity path below the model's entity that must be gone (inactive or scaled to zero): a
  // limp once a leg part is hidden. Needs no controller.
  std::string gone;
  // Scales the motion by this float parameter times `float_scale`, clamped to [-1, 1].
  std::string float_param;
  float float_scale = 1;

  PoseRule& in_state(std::string s) {
    state = std::move(s);
    return *this;
  }
  PoseRule& when(std::string b) {
    bool_true = std::move(b);
    return *this;
  }
  PoseRule& unless(std::string b) {
    bool_false = std::move(b);
    return *this;
  }
  PoseRule& without(std::string entity_path) {
    gone = std::move(entity_path);
    return *this;
  }
  PoseRule& about(Vec3 p) {
    pivot = p;
    return *this;
  }
  PoseRule& scaled_by(std::string f, float scale) {
    float_param = std::move(f);
    float_scale = scale;
    return *this;
  }
  PoseRule& moving(Vec3 m) {
    move = m;
    return *this;
  }
  PoseRule& glowing(float g) {
    glow = g;
    return *this;
  }
  PoseRule& fading(float seconds) {
    blend = seconds;
    return *this;
  }
  PoseRule& phased(float p) {
    phase = p;
    return *this;
  }
};

}  // namespace engine
