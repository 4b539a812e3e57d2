// The road and what lines it: asphalt with lane lines, barrier walls with lamps, and houses
// with lit windows behind them. One model per entity, so a chunk costs no draw calls of its own.
#include <cmath>

#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/environment.h"
#include "engine/look/model.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

// A repeatable scatter in 0..1 for the `i`th thing of a kind.
float scatter(int i, int kind) {
  float f = std::sin(static_cast<float>(i * 127 + kind * 311) * 12.9898f) * 43758.547f;
  return f - std::floor(f);
}

}  // namespace

void run_environment(engine::Scene& scene) {
  auto& env = scene.create("ortam").add<engine::Environment>();
  env.sky_top = {0.2f, 0.33f, 0.58f, 1};
  env.sky_horizon = {0.86f, 0.7f, 0.55f, 1};
  env.ground = {0.3f, 0.27f, 0.24f, 1};
  env.fog = env.sky_horizon;
  env.fog_start = 35;
  env.fog_end = 190;
  // Low evening sun behind the player's shoulder, lighting the zombies' fronts.
  env.sun_direction = {0.45f, -0.55f, -0.7f};
  env.sun = {1.0f, 0.86f, 0.68f, 1};
  env.ambient_sky = {0.42f, 0.45f, 0.55f, 1};
  env.ambient_ground = {0.28f, 0.24f, 0.22f, 1};
}

void road(engine::Entity& road, Vec3 center, Vec3 size) {
  auto& m = road.add<engine::Model>();
  m.box(center, size, kAsphalt);
  const float top = center.y + size.y / 2 + 0.01f;
  const float near_z = center.z + size.z / 2, length = size.z;
  // Three lanes: dashed dividers, solid edge lines.
  constexpr float kDash = 4, kPeriod = 12;
  const float lane = (size.x - 2) / 3;
  for (float x : {-lane / 2, lane / 2})
    for (float z = near_z - kPeriod / 2; z > near_z - length; z -= kPeriod)
      m.box({center.x + x, top, z}, {0.25f, 0.02f, kDash}, kLine);
  for (float x : {1.2f - 1.5f * lane, 1.5f * lane - 1.2f})
    m.box({center.x + x, top, center.z}, {0.3f, 0.02f, length}, kLine);
}

void barrier(engine::Entity& wall, Vec3 center, Vec3 size, float inward) {
  auto& m = wall.add<engine::Model>();
  const float bottom = center.y - size.y / 2, top = center.y + size.y / 2;
  const float face = center.x + inward * size.x / 2;
  m.box(center, size, kConcrete);
  m.box({face, bottom + 0.4f, center.z}, {0.06f, 0.8f, size.z}, kConcreteDark);
  // Black and yellow bands along the top, so the edge of the road reads at speed.
  m.box({face, top - 0.35f, center.z}, {0.06f, 0.3f, size.z}, kHazard).glowing(0.15f);
  m.box({face, top - 0.65f, center.z}, {0.06f, 0.3f, size.z}, kHazardDark);
  m.box({center.x, top + 0.1f, center.z}, {size.x + 0.2f, 0.2f, size.z}, kConcreteDark);
  // Street lamps leaning over the road.
  const float near_z = center.z + size.z / 2;
  for (float z = near_z - 20; z > near_z - size.z; z -= 40) {
    m.cylinder({center.x, top + 3, z}, 0.25f, 6, kMetal);
    m.box({center.x + inward * 1.1f, top + 6, z}, {2.4f, 0.18f, 0.25f}, kMetal);
    m.box({center.x + inward * 2.1f, top + 5.85f, z}, {0.6f, 0.14f, 0.45f}, kLamp).glowing(1);
  }
}

void houses(engine::Entity& scenery, float surface, float outside, float length) {
  auto& m = scenery.add<engine::Model>();
  constexpr engine::Color kWalls[] = {{0.55f, 0.5f, 0.44f, 1},
                                      {0.45f, 0.36f, 0.3f, 1},
                                      {0.5f, 0.52f, 0.52f, 1},
                                      {0.6f, 0.45f, 0.35f, 1},
                                      {0.38f, 0.38f, 0.42f, 1}};
  constexpr float kFloor = 3.6f;
  constexpr float kBay = 3.4f;  // one window and the wall beside it
  int i = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = -4; z > -length; ++i) {
      const float depth = 26 + 20 * scatter(i, 1);  // along the road
      const float floors = std::floor(3 + 6 * scatter(i, 2));
      const float height = floors * kFloor + 1;
      const float width = 18;
      const float x = side * (outside + 2 + width / 2);
      const float cz = z - depth / 2;
      const engine::Color wall = kWalls[i % 5];
      m.box({x, surface + height / 2, cz}, {width, height, depth}, wall);
      m.box({x, surface + height + 0.3f, cz}, {width + 0.6f, 0.6f, depth + 0.6f}, kConcreteDark);
      // Windows on the side that faces the road; a few still lit.
      const float facade = x - side * (width / 2 + 0.05f);
      const int bays = static_cast<int>((depth - 2) / kBay);
      for (int f = 0; f < static_cast<int>(floors); ++f) {
        const float y = surface + 2.2f + static_cast<float>(f) * kFloor;
        for (int b = 0; b < bays; ++b) {
          const bool lit = scatter((i * 16 + f) * 16 + b, 3) < 0.18f;
          const float wz = cz + (static_cast<float>(b) - static_cast<float>(bays - 1) / 2) * kBay;
          m.box({facade, y, wz}, {0.1f, 1.6f, kBay - 1.2f}, lit ? kWindowLit : kGlass)
              .glowing(lit ? 0.85f : 0);
        }
      }
      if (scatter(i, 4) < 0.4f)
        m.cylinder({x + side * 3, surface + height + 1.8f, cz - depth / 4}, 3, 3, kRust);
      z -= depth + 6 + 10 * scatter(i, 5);
    }
  }
}

void edge_line(engine::Entity& edge, Vec3 size) {
  edge.add<engine::Model>().box({0, 0.02f, 0}, {0.5f, 0.02f, size.z}, kEdgeLine).glowing(0.2f);
}

}  // namespace content::looks
