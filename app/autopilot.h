#pragma once
// The autopilot of `--autopilot`: plays the run like a sensible player, through input alone.
// Each frame it looks at the scene (the "Player"-tagged entity, the doors "kapi" and the zombie
// hands "sagel" ahead), picks the X to run at, and drags finger 0 sideways by as much as gets
// the player there without swinging past. That finger goes down on the left half of the screen
// and never on a button, so it stays the game's. It taps the primary button to swing the axe at
// a zombie just ahead, and with the handgun in hand presses its fire button ("sıkma") while a
// zombie is on the crosshair and its reload button once the magazine is empty. It writes
// nothing but input, and logs nothing.
#include <optional>

#include "app/autopilot_steering.h"

namespace engine {
class Engine;
class Entity;
}  // namespace engine

namespace app {

// Whatever plays the game by feeding input before each frame.
class Pilot {
 public:
  virtual ~Pilot() = default;
  // Queues this frame's input into `engine.input()`; call it just before `engine.step(dt)`,
  // with the same dt.
  virtual void feed(engine::Engine& engine, float dt) = 0;
  // Whether a replay plays it again itself, so that a recording leaves its input out; false
  // records its input like a player's.
  virtual bool replayed() const = 0;
};

class Autopilot : public Pilot {
 public:
  // Without an active "Player"-tagged entity it feeds nothing.
  void feed(engine::Engine& engine, float dt) override;
  bool replayed() const override { return true; }

  // The world X it steered for in the last frame it fed, if any.
  std::optional<float> target() const { return target_; }

 private:
  void shoot(engine::Engine& engine, const engine::Entity& player);

  steering::Finger finger_;  // finger 0, held down from the first frame with a player
  std::optional<float> target_;
  double next_swing_ = 0;  // game time from which the axe may be swung again
};

}  // namespace app
