#pragma once
// The view's jump. The body keeps to the road (its height is frozen while it runs and while it
// clears an obstacle), so the jump is the camera's: its local height rises and comes back over
// the player's jump clip, high enough that an obstacle passes under the view. A jump started
// from the ground (start()) plays the same arc over the same clip time.
//
// Seen from the camera alone a rise barely shows: the far road and the sky stay where they are.
// So the drawn view also tips up with the rise (`drawn_tilt`), dropping the whole picture, the
// horizon with it, as the view climbs; it is drawing only, the camera the shots use stays level.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AnimController;
class DrawnOffset;
}  // namespace engine

namespace game {

class JumpArc : public engine::ComponentOf<JumpArc> {
 public:
  engine::Ref<engine::AnimController> anim;  // the player's
  std::string state = "ziplama";             // the jump clip's state
  float height = 2.6f;                       // rise at the top of the arc
  engine::Ref<engine::DrawnOffset> drawn;    // the camera's drawing-only tilt, if any
  float drawn_tilt = 5;                      // degrees the drawn view tips up at the top

  void on_start() override;
  void update() override;
  // Plays the arc once, as long as the jump clip lasts at the controller's playback speed.
  void start();

  // The share of `height` risen at `u` through the arc (0..1): it leaves the ground fast, so
  // that the view is over an obstacle by the time it reaches it, and comes down at the end.
  static float rise(float u);

 private:
  float ground_ = 0;    // the camera's own local height
  float started_ = -1;  // clip seconds into a start()ed arc, or below 0 for none
};

}  // namespace game
