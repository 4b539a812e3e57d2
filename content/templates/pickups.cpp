// The pick-ups: a trigger on the root with the pick-up's tag (the player destroys the entity of
// the collider it touches, so that entity is the whole pick-up), resting on the road at its
// batch height and turning slowly so it reads from far down the road.
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"

namespace content {

namespace {
using engine::Vec3;

struct Pickup {
  const char* name;
  const char* tag;
  float height;
  engine::Color color;
  // The cleaner removes handgun ammunition by its tag; the others need a removal mark.
  bool needs_mark;
};

constexpr Vec3 kSize{2.2f, 2.5f, 2.2f};

engine::Entity& pickup(engine::Engine& engine, const Pickup& p) {
  return engine.templates().get_or_build(p.name, [&p](engine::Entity& root) {
    root.tag = p.tag;
    root.set_layer(layers::kItems);
    const float ground = road::kRoadSurfaceY - p.height;
    const Vec3 center{0, ground + kSize.y / 2, 0};
    parts::box(root, center, kSize, true);
    if (p.needs_mark) parts::removal_mark(root, center, kSize);

    looks::pickup(root, p.tag, ground, p.color);
  });
}

}  // namespace

engine::Entity& can_template(engine::Engine& engine) {
  return pickup(engine, {"can", "armorpack", 0.0f, {0.2f, 0.5f, 1.0f, 1}, true});
}
engine::Entity& ammo_template(engine::Engine& engine) {
  return pickup(engine, {"ammo", "handgunammopack", 0.0f, {1.0f, 0.85f, 0.2f, 1}, false});
}
engine::Entity& shotgun_template(engine::Engine& engine) {
  return pickup(engine, {"shotgun", "shotgun", 4.37f, {1.0f, 0.3f, 0.2f, 1}, true});
}
engine::Entity& uziloot_template(engine::Engine& engine) {
  return pickup(engine, {"uziloot", "uzi", 4.38f, {0.75f, 0.3f, 1.0f, 1}, true});
}

}  // namespace content
