// The pick-ups: each floats over a glowing ring, turning and bobbing, with a pillar of light and
// a lamp of its colour so it can be seen down the road through the fog.
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"
#include "engine/look/point_light.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

constexpr float kFloat = 1.1f;  // height of the item above the ground

void armour(engine::Model& m, float y, engine::Color c) {
  m.box({0, y, 0}, {0.8f, 0.9f, 0.3f}, c).named("item").glowing(0.5f);
  m.box({0, y + 0.35f, 0}, {1.1f, 0.2f, 0.32f}, c).child_of("item").glowing(0.5f);
  m.box({0, y, 0.16f}, {0.14f, 0.5f, 0.02f}, {1, 1, 1, 1}).child_of("item").glowing(1);
  m.box({0, y + 0.05f, 0.16f}, {0.45f, 0.14f, 0.02f}, {1, 1, 1, 1}).child_of("item").glowing(1);
}

void ammo(engine::Model& m, float y, engine::Color c) {
  m.box({0, y - 0.15f, 0}, {0.8f, 0.45f, 0.5f}, {0.3f, 0.35f, 0.2f, 1}).named("item");
  m.box({0, y - 0.15f, 0.26f}, {0.5f, 0.16f, 0.02f}, c).child_of("item").glowing(0.8f);
  for (float x : {-0.22f, 0.0f, 0.22f}) {
    m.cylinder({x, y + 0.2f, 0}, 0.14f, 0.3f, c).child_of("item").glowing(0.6f);
    m.cone({x, y + 0.42f, 0}, 0.14f, 0.16f, {0.8f, 0.5f, 0.25f, 1}).child_of("item").glowing(0.4f);
  }
}

void long_gun(engine::Model& m, float y, engine::Color c) {
  m.cylinder({0.15f, y + 0.05f, 0}, 0.09f, 1.3f, kMetal).turned({0, 0, 90}).named("item");
  m.cylinder({0.25f, y - 0.06f, 0}, 0.12f, 0.45f, c)
      .turned({0, 0, 90})
      .child_of("item")
      .glowing(0.6f);
  m.box({-0.65f, y - 0.05f, 0}, {0.5f, 0.22f, 0.12f}, kWood).child_of("item");
  m.box({-0.3f, y - 0.12f, 0}, {0.14f, 0.22f, 0.1f}, kMetal).child_of("item");
}

void small_gun(engine::Model& m, float y, engine::Color c) {
  m.box({0, y + 0.1f, 0}, {0.6f, 0.2f, 0.14f}, kMetal).named("item");
  m.box({0.05f, y - 0.15f, 0}, {0.12f, 0.4f, 0.1f}, c).child_of("item").glowing(0.6f);
  m.cylinder({0.4f, y + 0.12f, 0}, 0.07f, 0.25f, kMetal).turned({0, 0, 90}).child_of("item");
  m.box({-0.2f, y - 0.05f, 0}, {0.12f, 0.25f, 0.1f}, kRubber).child_of("item");
}

}  // namespace

void pickup(engine::Entity& root, std::string_view tag, float ground, engine::Color color) {
  auto& m = root.add<engine::Model>();
  const float y = ground + kFloat;
  if (tag == "armorpack")
    armour(m, y, color);
  else if (tag == "handgunammopack")
    ammo(m, y, color);
  else if (tag == "shotgun")
    long_gun(m, y, color);
  else if (tag == "uzi")
    small_gun(m, y, color);
  else
    m.box({0, y, 0}, {0.8f, 0.8f, 0.8f}, color).named("item").glowing(0.7f);
  m.spin("item", {0, 90, 0});
  m.swing("item", {}, 1.6f).moving({0, 0.15f, 0});
  m.cylinder({0, ground + 0.03f, 0}, 1.7f, 0.06f, color).named("ring").glowing(0.9f);
  m.swing("ring", {}, 1.6f).glowing(0.6f);
  // The beam: a bright core of the item's colour, brighter than the fog, inside a faint halo,
  // so that it reads as a light down the road rather than a pale column. Both pulse with it.
  engine::Color core = color, halo = color;
  core.a = 0.75f;
  halo.a = 0.22f;
  m.cylinder({0, ground + 5.5f, 0}, 0.28f, 11, core).named("beam").glowing(2.2f);
  m.cylinder({0, ground + 5, 0}, 1.0f, 10, halo).child_of("beam").glowing(1.6f);
  m.sphere({0, ground + 11, 0}, 0.7f, core).child_of("beam").glowing(2.5f);
  m.swing("beam", {}, 1.6f).glowing(0.8f);

  // The light sits at the item, not at the root, which rests at the spawner's batch height.
  engine::Entity& lamp = root.create_child("isik");
  lamp.set_local_position({0, y, 0});
  auto& light = lamp.add<engine::PointLight>();
  light.color = color;
  light.intensity = 1.3f;
  light.range = 7;
}

}  // namespace content::looks
