#pragma once
// What both autopilots share: where on the road to run given the doors and zombies they know
// of, and the steering finger that takes the player there. The finger is finger 0, put down on
// the left half of the screen and never on a button, so it stays the game's; it drags sideways
// by as much as gets the player to the chosen X without swinging past.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/vec.h"

namespace engine {
class Engine;
class Entity;
}  // namespace engine

namespace app::steering {

struct Zombie {
  float lo, hi;  // X from its body to its hand
  float z;
};

// What the steering goes by.
struct Road {
  std::vector<engine::Vec2> doors;  // x, and z of the wall
  std::vector<Zombie> zombies;
  // Zombies farther ahead than this do not count against a place.
  float zombie_look_ahead = 40;
};

// How far ahead `z` is of the player, who runs towards -Z.
inline float ahead_of(const engine::Vec3& player, float z) {
  return player.z - z;
}

// The X to run at: inside the next door when a wall is near, else the cheapest place clear of
// zombies, near where the player is and where it was heading. `extra`, if given, adds its own
// cost of running at an X (negative draws the player there).
float choose_target(const Road& road, const engine::Vec3& player, std::optional<float> previous,
                    const std::function<float(float)>& extra = {});

// Whether a zombie stands where a swing of the axe would meet it.
bool zombie_in_reach(const Road& road, const engine::Vec3& player);

class Finger {
 public:
  // Puts the finger down if it is not, else drags it this frame (of `dt`) towards `target_x`.
  void steer(engine::Engine& engine, const engine::Entity& player, float target_x, float dt);

 private:
  bool down(engine::Engine& engine) const;
  void press(engine::Engine& engine);
  void drag(engine::Engine& engine, float pixels);

  engine::Vec2 at_{};
};

}  // namespace app::steering
