#pragma once
// The animation share of the frame (phase 9): advances every started animation controller on an
// active entity by the frame time; their events call the bound operations from here.
#include "engine/core/system.h"

namespace engine {

class Engine;
class Scene;

class AnimSystem : public System {
 public:
  explicit AnimSystem(Scene& scene) : scene_(scene) {}
  // Gives every scene of `engine` an AnimSystem.
  static void install(Engine& engine);

  void animate(float dt) override;

 private:
  Scene& scene_;
};

}  // namespace engine
