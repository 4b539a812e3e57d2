#pragma once
// The view after a crash or a death: the camera eases back from where the body stopped, so a
// wall run into fills the view as a wall, not as a flat colour an arm's length away. It comes
// forward again when the player lives on (a revive clears the crash).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AnimController;
}

namespace game {

class CrashView : public engine::ComponentOf<CrashView> {
 public:
  engine::Ref<engine::AnimController> anim;  // the player's
  std::string crashed = "duvaracarpma";      // the bool set at a crash and at death
  float back = 3;                            // how far the view eases back
  float seconds = 0.6f;                      // how long that takes

  void on_start() override;
  void update() override;

 private:
  float rest_ = 0;    // the camera's own local depth
  float amount_ = 0;  // 0 at rest, 1 all the way back
};

}  // namespace game
