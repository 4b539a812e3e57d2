#pragma once
// Reading a template's authored colliders as world boxes, as they stand when the template's
// root is copied to `at` (the templates are built unrotated and unscaled).
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace testing_support {

struct WorldBox {
  const engine::Entity* entity;
  const engine::BoxCollider* collider;
  engine::Vec3 min, max;
};

// The box colliders under `root` when its root stands at `at`.
inline std::vector<WorldBox> boxes(const engine::Entity& root, engine::Vec3 at) {
  std::vector<WorldBox> out;
  for (engine::BoxCollider* c : root.get_all_in_children<engine::BoxCollider>()) {
    const engine::Vec3 centre = at + (c->entity().position() - root.position()) + c->center();
    out.push_back({&c->entity(), c, centre - c->size() / 2, centre + c->size() / 2});
  }
  return out;
}

// The box colliders under `root` whose entity carries `tag`.
inline std::vector<WorldBox> tagged(const engine::Entity& root, engine::Vec3 at, const char* tag) {
  std::vector<WorldBox> out;
  for (const WorldBox& b : boxes(root, at))
    if (b.entity->tag == tag) out.push_back(b);
  return out;
}

inline float lowest(const std::vector<WorldBox>& bs) {
  float y = std::numeric_limits<float>::max();
  for (const WorldBox& b : bs) y = std::min(y, b.min.y);
  return y;
}

}  // namespace testing_support
