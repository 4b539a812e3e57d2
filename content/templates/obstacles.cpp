// The four obstacles the player jumps: a solid body and, under the same root, an approach zone
// that wraps it and reaches 5 units out in front (+Z, where the player comes from), so the
// player meets the zone before it can touch the body from the front or the sides.
#include <string>

#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"

namespace content {

namespace {
using engine::Vec3;

struct Obstacle {
  const char* name;
  float height;  // the batch height its root is placed at
  Vec3 size;     // the solid body
  engine::Color color;
};

constexpr float kApproach = 5.0f;

engine::Entity& obstacle(engine::Engine& engine, const Obstacle& o) {
  return engine.templates().get_or_build(o.name, [&o](engine::Entity& root) {
    const float ground = road::kRoadSurfaceY - o.height;
    const Vec3 center{0, ground + o.size.y / 2, 0};

    engine::Entity& body = parts::child(root, "govde", {}, "engel", layers::kWalls);
    parts::box(body, center, o.size, false);
    engine::Entity& zone = parts::child(root, "yaklasma", {}, "engel", layers::kItems);
    const Vec3 zone_size{o.size.x + 2, o.size.y + 1.5f, o.size.z + kApproach};
    parts::box(zone, {0, ground + zone_size.y / 2, kApproach / 2}, zone_size, true);

    looks::obstacle(root, o.name, center, o.size, o.color);
  });
}

}  // namespace

// A burnt-out bus across a lane.
engine::Entity& engel_template(engine::Engine& engine) {
  return obstacle(engine, {"engel", 7.58f, {5, 3.5f, 11}, parts::color::kRust});
}
// A concrete road barrier.
engine::Entity& engel1_template(engine::Engine& engine) {
  return obstacle(engine, {"engel1", 4.37f, {6, 1.3f, 1.2f}, parts::color::kConcrete});
}
// A pile of sandbags.
engine::Entity& engel3_template(engine::Engine& engine) {
  return obstacle(engine, {"engel3", 0.0f, {3, 1.1f, 1.6f}, {0.6f, 0.55f, 0.35f, 1}});
}
// A crashed car.
engine::Entity& engel4_template(engine::Engine& engine) {
  return obstacle(engine, {"engel4", 4.23f, {2.6f, 1.6f, 4.6f}, {0.2f, 0.3f, 0.65f, 1}});
}

}  // namespace content
