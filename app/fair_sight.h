#pragma once
// The fair autopilot's eyes: of the things on the road (zombies, doors, obstacles, pick-ups),
// only those whose centre lies inside the camera's view and is reached by a ray from the
// camera with nothing in between are seen. Each is remembered from the moment it came into
// view, so that it is acted on only once a player could have reacted to it, and forgotten once
// it has been out of view for a moment.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class Camera;
class Engine;
class Entity;
}  // namespace engine

namespace app::fair {

enum class Kind { Zombie, Door, Obstacle, Pickup };

struct Seen {
  Kind kind = Kind::Zombie;
  std::string tag;                   // what it is: the tag it carries
  engine::Vec3 centre;               // where it was last seen
  float lo = 0, hi = 0;              // a zombie's reach in X, from its body to its hand
  double first_seen = 0;             // game time it came into view
  double last_seen = 0;              // game time it was last in view
  bool alive = true;                 // a zombie not yet falling
  engine::Ref<engine::Entity> root;  // the whole thing, for telling what a ray struck

  // Whether a player who has seen it since `first_seen` can act on it at `now`.
  bool known(double now) const;
};

class Sight {
 public:
  // Farther than this nothing is made out (a chunk of road is 977 units).
  static constexpr float kRange = 160;
  // Out of view this long, a thing is forgotten; seen again, it is new.
  static constexpr double kForget = 0.3;

  // Looks through `camera` at the scene now.
  void look(engine::Engine& engine, const engine::Camera& camera);
  // Everything remembered, known or not yet.
  const std::vector<Seen>& things() const { return list_; }
  // The remembered thing `e` belongs to (by its root), if any.
  const Seen* find(const engine::Entity& e) const;
  void forget() {
    memory_.clear();
    list_.clear();
  }

 private:
  std::unordered_map<std::uint64_t, Seen> memory_;  // by the root's id
  std::vector<Seen> list_;
};

}  // namespace app::fair
