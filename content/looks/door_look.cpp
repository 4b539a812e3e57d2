// The brick wall across the road and the gate in it. The brick is built around a real opening,
// so once the gate's leaves have swung back the camera passes through empty space.
#include <string>

#include "content/looks/door_opening.h"
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

// Thickness of a leaf; its hinge sits this far inside the opening, so an open leaf lies along
// the opening's side and never in the brick.
constexpr float kLeaf = 0.16f;
// The leaves are kicked open: out of the way well before the camera reaches the wall.
constexpr engine::Color kDoorPanel{0.13f, 0.5f, 0.2f, 1};

// A box spanning x0..x1 and y0..y1 at depth z, `depth` thick.
engine::ModelPart& span(engine::Model& m, float x0, float x1, float y0, float y1, float z,
                        float depth, engine::Color c) {
  return m.box({(x0 + x1) / 2, (y0 + y1) / 2, z}, {x1 - x0, y1 - y0, depth}, c);
}

}  // namespace

void door_wall(engine::Entity& wall, Vec3 center, Vec3 size, float opening_width,
               float opening_height) {
  auto& m = wall.add<engine::Model>();
  const float bottom = center.y - size.y / 2, top = center.y + size.y / 2;
  const float front = center.z + size.z / 2;
  const float left = center.x - size.x / 2, right = center.x + size.x / 2;
  const float hole_left = -opening_width / 2, hole_right = opening_width / 2;
  const float lintel = bottom + opening_height;

  // The brick: both sides of the opening, and the lintel over it.
  span(m, left, hole_left, bottom, top, center.z, size.z, kBrick);
  span(m, hole_right, right, bottom, top, center.z, size.z, kBrick);
  span(m, hole_left, hole_right, lintel, top, center.z, size.z, kBrick);

  // Courses of darker brick and a concrete base on the face, broken by the opening.
  auto across = [&](float y0, float y1, float z, float depth, engine::Color c) {
    if (y0 >= lintel) {
      span(m, left, right, y0, y1, z, depth, c);
      return;
    }
    span(m, left, hole_left, y0, y1, z, depth, c);
    span(m, hole_right, right, y0, y1, z, depth, c);
  };
  for (float y = bottom + 0.8f; y < top - 0.5f; y += 1.2f)
    across(y - 0.06f, y + 0.06f, front + 0.01f, 0.04f, kBrickDark);
  across(bottom, bottom + 0.6f, front + 0.03f, 0.08f, kConcreteDark);
  m.box({center.x, top + 0.15f, center.z}, {size.x + 0.3f, 0.3f, size.z + 0.3f}, kConcreteDark);
}

void door(engine::Entity& door, Vec3 bottom, float width, float height) {
  auto& m = door.add<engine::Model>();
  const float z = bottom.z;
  // The frame, proud of the wall, and a lamp over it so the way through is seen from afar.
  for (float side : {-1.0f, 1.0f})
    m.box({bottom.x + side * (width / 2 + 0.2f), bottom.y + height / 2, z + 0.1f},
          {0.4f, height + 0.2f, 0.3f}, kMetal);
  m.box({bottom.x, bottom.y + height + 0.2f, z + 0.1f}, {width + 0.8f, 0.4f, 0.3f}, kMetal);
  m.box({bottom.x, bottom.y + height + 0.75f, z + 0.15f}, {1.6f, 0.5f, 0.1f}, kDoor).glowing(1);

  // Two leaves hinged at the sides of the opening, swinging back into it (-Z, away from the
  // player) in the state "acik".
  const float leaf_z = z + kLeaf / 2 + 0.02f;
  const float half = width / 2;
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = side < 0 ? "sol" : "sag";
    const float hinge = bottom.x + side * (half - kLeaf / 2);
    const float mid = bottom.x + side * half / 2;
    m.box({mid, bottom.y + height / 2, leaf_z}, {half - 0.02f, height, kLeaf}, kDoor)
        .named(name)
        .glowing(0.3f)
        .pivot_at({hinge, bottom.y, leaf_z});
    m.box({bottom.x + side * 0.3f, bottom.y + height * 0.48f, leaf_z + 0.12f}, {0.12f, 0.5f, 0.1f},
          kSteel)
        .child_of(name);
    // Darker panels and steel bands, so even a leaf filling the view reads as a door.
    for (float y : {0.3f, 0.72f})
      m.box({mid, bottom.y + height * y, leaf_z + kLeaf / 2 + 0.01f},
            {half * 0.7f, height * 0.34f, 0.02f}, kDoorPanel)
          .child_of(name);
    for (float y : {0.08f, 0.51f, 0.93f})
      m.box({mid, bottom.y + height * y, leaf_z + kLeaf / 2 + 0.02f}, {half * 0.92f, 0.12f, 0.04f},
            kMetal)
          .child_of(name);
    m.hold(name, {0, -side * 90, 0}).scaled_by(DoorOpening::kOpen, 1).fading(0);
  }
  door.add<DoorOpening>();
}

}  // namespace content::looks
