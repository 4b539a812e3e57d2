// The general object: a heap of debris on the road that the player runs over. It stops
// nothing; its one collider marks it for the cleaner and shows the spawner the place is taken.
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"

namespace content {

namespace {
constexpr float kHeight = 4.9f;
constexpr float kGround = road::kRoadSurfaceY - kHeight;
}  // namespace

engine::Entity& obj_template(engine::Engine& engine) {
  return engine.templates().get_or_build("obj", [](engine::Entity& root) {
    root.tag = "yoget";
    root.set_layer(layers::kItems);
    parts::box(root, {0, kGround + 0.6f, 0}, {2.6f, 1.2f, 2.6f}, true);
    looks::debris(root, kGround);
  });
}

}  // namespace content
