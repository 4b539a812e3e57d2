#pragma once
// The view after a crash or a death: the camera eases back from where the body stopped, so a
// wall run into fills the view as a wall, not as a flat colour an arm's length away. It comes
// forward again when the player lives on (a revive clears the crash).
//
// As drawn, the crash also hits: the view shakes for a moment, the axe drops out of sight and
// the HUD dims under the death screen to come. All of that is drawing only; the camera the shots
// use, the axe's reach and the HUD's buttons stay as the rules have them.
#include <string>
#include <vector>

#include "engine/math/vec.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AnimController;
class DrawnOffset;
class UiDim;
}  // namespace engine

namespace game {

class CrashView : public engine::ComponentOf<CrashView> {
 public:
  engine::Ref<engine::AnimController> anim;  // the player's
  std::string crashed = "duvaracarpma";      // the bool set at a crash and at death
  float back = 3;                            // how far the view eases back
  float seconds = 0.6f;                      // how long that takes

  engine::Ref<engine::DrawnOffset> shake;  // the camera's drawing-only shake
  float shake_degrees = 3;                 // at the impact, dying away over
  float shake_seconds = 0.7f;
  engine::Ref<engine::DrawnOffset> lowered;      // the axe's drawing-only drop
  engine::Vec3 lower_by;                         // in the axe's own frame
  std::vector<engine::Ref<engine::UiDim>> dims;  // the HUD's parts dimmed while crashed

  void on_start() override;
  void update() override;

 private:
  void draw_crash(float eased);

  float rest_ = 0;    // the camera's own local depth
  float amount_ = 0;  // 0 at rest, 1 all the way back
  float since_ = -1;  // seconds since the crash, or below 0 while running
};

}  // namespace game
