#pragma once
// The audio share of the frame: after the frame's game logic (phase 9), a source whose entity
// became active plays its clip if it asks to (play_on_activate), and one whose entity became
// inactive is silenced.
#include "engine/core/system.h"

namespace engine {

class Engine;
class Scene;

class AudioSystem : public System {
 public:
  explicit AudioSystem(Scene& scene) : scene_(scene) {}
  // Gives every scene of `engine` an AudioSystem.
  static void install(Engine& engine);

  void animate(float dt) override;

 private:
  Scene& scene_;
};

}  // namespace engine
