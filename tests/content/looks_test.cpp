// What the road's obstacles and walls look like: the "jump this" strips lie on the obstacle
// they mark, and the wall's brick leaves a real opening for the gate, whose leaves swing back
// out of the way within three frames of the door opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/model.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Box3 {
  engine::Vec3 lo, hi;
};

// The axis-aligned bounds of a posed part (every unit shape fits in the unit cube).
Box3 bounds(const engine::PosedPart& p) {
  Box3 b{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) {
        engine::Vec3 c = p.transform.transform_point({x, y, z});
        b.lo = {std::min(b.lo.x, c.x), std::min(b.lo.y, c.y), std::min(b.lo.z, c.z)};
        b.hi = {std::max(b.hi.x, c.x), std::max(b.hi.y, c.y), std::max(b.hi.z, c.z)};
      }
  return b;
}

bool covers(const Box3& b, float x, float z) {
  return x >= b.lo.x && x <= b.hi.x && z >= b.lo.z && z <= b.hi.z;
}

std::vector<engine::PosedPart> posed(engine::Entity& e, float dt = 0) {
  std::vector<engine::PosedPart> out;
  e.get<engine::Model>()->pose(0, dt, out);
  return out;
}

TEST(ObstacleLooks, TheJumpStripRestsOnTheObstacleAtItsEndsAndMiddle) {
  const std::pair<const char*, std::function<engine::Entity&(engine::Engine&)>> kinds[] = {
      {"bus", content::engel_template},
      {"barrier", content::engel1_template},
      {"sandbags", content::engel3_template},
      {"car", content::engel4_template}};
  for (const auto& [name, build] : kinds) {
    SCOPED_TRACE(name);
    TestWorld w;
    const auto parts = posed(build(w.engine));
    auto strip = std::find_if(parts.begin(), parts.end(), [](const engine::PosedPart& p) {
      return p.glow > 0.5f && p.color.r > 0.9f && p.color.g > 0.7f && p.color.b < 0.2f;
    });
    ASSERT_NE(strip, parts.end());
    const Box3 s = bounds(*strip);
    const float mid_z = (s.lo.z + s.hi.z) / 2;
    // Under each end and the middle, the highest other part reaches the strip's underside.
    for (float x : {s.lo.x + 0.1f, (s.lo.x + s.hi.x) / 2, s.hi.x - 0.1f}) {
      float top = -1e9f;
      for (const auto& p : parts)
        if (&p != &*strip && covers(bounds(p), x, mid_z)) top = std::max(top, bounds(p).hi.y);
      EXPECT_NEAR(top, s.lo.y, 0.06f) << "at x " << x;
    }
  }
}

TEST(DoorLooks, TheBrickLeavesAnOpeningAndTheLeavesSwingBackOutOfItAtOnce) {
  TestWorld w;
  engine::Entity& wall = w.scene().instantiate(content::kapiliduvar_template(w.engine), {});
  engine::Entity& door = *wall.find("kapi");
  auto& anim = *door.get<engine::AnimController>();
  // A camera at eye height anywhere the door's trigger lets the player through (its half width
  // of 2.25 and the capsule's radius) meets neither brick nor, once open, a leaf.
  const float eye = content::road::kRoadSurfaceY - 6.1f + 1.66f;
  auto blocked = [eye](const std::vector<engine::PosedPart>& parts, float x, float z) {
    for (const auto& p : parts) {
      const Box3 b = bounds(p);
      if (covers(b, x, z) && eye >= b.lo.y && eye <= b.hi.y) return true;
    }
    return false;
  };
  const auto bricks = posed(*wall.find("duvar"));
  EXPECT_TRUE(blocked(bricks, 3.5f, 0)) << "the wall beside the opening is brick";
  EXPECT_TRUE(blocked(posed(door), 0.5f, 1.1f)) << "closed, the leaves fill the opening";

  anim.set_trigger("kapiyıac");
  anim.advance(1.0f / 60);
  ASSERT_EQ(anim.state(), "acik");
  std::vector<engine::PosedPart> leaves;
  for (int frame = 0; frame < 3; ++frame) {
    leaves = posed(door, 1.0f / 60);
    // Swinging away from the player: nothing comes out towards the camera.
    for (const auto& p : leaves) EXPECT_LE(bounds(p).hi.z, 1.4f) << "frame " << frame;
  }
  for (float x : {-2.8f, 0.0f, 2.8f})
    for (float z = 4.0f; z > -3.0f; z -= 0.25f) {
      EXPECT_FALSE(blocked(bricks, x, z)) << x << " " << z;
      EXPECT_FALSE(blocked(leaves, x, z)) << "three frames after opening, at " << x << " " << z;
    }
}

}  // namespace
