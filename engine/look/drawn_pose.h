#pragma once
// Where the window draws things. The rules move bodies in fixed steps of 0.02 s while frames
// come at their own rate (60 a second: five steps over six frames), so a body drawn where the
// rules left it would stand still on one frame in six and the view would hitch. Drawing places
// each moving body between its pose before and after its last step instead, by how far game
// time has run into the next step: the picture shows moving bodies up to one step behind the
// rules (at most one step's motion, 0.6 units at 30 units a second) and moves on every frame.
// Whatever hangs under a moving body (the camera on the player) is drawn with it. A body the
// game has placed since its last step (a revive, a new scene) is drawn where it stands. On top,
// each DrawnOffset moves its entity, and what hangs under it, by its drawing-only move and turn.
//
// Only drawing uses this: rays, shots and everything the rules read keep the real poses.
#include <vector>

#include "engine/look/mat4.h"

namespace engine {

class Entity;
class Scene;

class DrawnPoses {
 public:
  // No moving body: every entity is drawn where it stands.
  DrawnPoses() = default;
  // The moving bodies of `scene` as they stand now, at the scene's step fraction.
  explicit DrawnPoses(Scene& scene);

  // The world matrix `e` is drawn with.
  Mat4 world_matrix(const Entity& e) const;
  // The world pose `e` is drawn at.
  Vec3 position(const Entity& e) const;
  Quat rotation(const Entity& e) const;

 private:
  // Moves the pose of `owner` and of everything under it: a point at `from` goes to `to`, and
  // every direction turns by `turn` about it.
  struct Shift {
    const Entity* owner;
    Vec3 from;
    Vec3 to;
    Quat turn;
    bool body;  // a moving body's (only the nearest one above an entity applies) or an offset's

    Vec3 point(Vec3 p) const { return to + turn * (p - from); }
  };
  // Calls `f` with every shift that moves `e`, innermost first.
  template <class F>
  void each_shift_of(const Entity& e, F f) const;
  std::vector<Shift> shifts_;
};

}  // namespace engine
