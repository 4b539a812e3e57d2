// The zombie as drawn: its head is drawn over the head zone a shot strikes, and sits on the
// shoulders, not on a long neck.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/templates/templates.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Picks two posed parts by geometry, the widest sphere centred on the head zone and the widest
// box, then measures both against the zone.
TEST(ZombieLook, TheHeadIsDrawnOverItsZoneAndSitsOnTheShoulders) {
  TestWorld w;
  engine::Entity& zombie = content::zombie_template(w.engine);
  const engine::Entity& kafa = *zombie.find("kafa");
  const float radius = kafa.get<engine::SphereCollider>()->radius();
  const engine::Vec3 zone = kafa.local_position();

  std::vector<engine::PosedPart> parts;
  zombie.get<engine::Model>()->pose(0, 0, parts);
  const engine::PosedPart* head = nullptr;
  // Starting this low, the shoulder check fails if the model has no box.
  float torso_top = -1e9f, torso_width = 0;
  for (const engine::PosedPart& p : parts) {
    const engine::Vec3 c = p.transform.transform_point({0, 0, 0});
    // The transformed unit x axis gives the part's full width, however it is turned.
    const float across = engine::length(p.transform.transform_point({1, 0, 0}) - c);
    if (p.shape == engine::Shape::Sphere && engine::length(c - zone) < 0.01f &&
        (!head || across > engine::length(head->transform.transform_point({1, 0, 0}) - c)))
      head = &p;
    // The widest block is the torso.
    if (p.shape == engine::Shape::Box && across > torso_width) {
      torso_width = across;
      // Half the box's height above its centre, which is its top only while the box stands
      // upright.
      torso_top = c.y + engine::length(p.transform.transform_point({0, 0.5f, 0}) - c);
    }
  }
  ASSERT_NE(head, nullptr) << "a sphere drawn where the head zone is";
  // Half a unit from the centre is the sphere's surface, so this is the drawn radius, measured
  // from the zone's centre.
  const float drawn = engine::length(head->transform.transform_point({0.5f, 0, 0}) - zone);
  EXPECT_GE(drawn, radius) << "the drawn head covers its zone";
  // The head's underside may float less than 0.12 above the torso: with the zone at 1.6 and a
  // drawn radius of 0.2, the torso must top 1.28.
  EXPECT_GT(torso_top, zone.y - drawn - 0.12f) << "the shoulders reach up to the head";
}

}  // namespace
