// Ray casts and sphere overlaps: what they return, what they filter, and that they see the
// world as it stands at the moment of the call.
#include <algorithm>

#include "engine/core/camera.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::layer_bit;
using engine::LayerMask;
using engine::Ray;

// A layer index, not a mask. Entities take it through set_layer, while a query needs
// layer_bit(kEnemy), the mask with just that layer in it.
constexpr int kEnemy = 8;
const Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

class Queries : public PhysicsTest {
 protected:
  // A box one unit wide centred on `at`, so its faces lie half a unit either side: a crate at z =
  // 10 is struck by kAlongZ at 9.5. The distances in the tests below build on this. Call
  // flush_loads or step after placing crates and before querying.
  Entity& crate(const std::string& name, Vec3 at, int layer = 0, bool trigger = false) {
    Entity& e = make(name, at);
    e.set_layer(layer);
    box(e, {1, 1, 1}, trigger);
    return e;
  }
  // Sorted, so that tests do not depend on the order in which a query reports its colliders.
  // Duplicates are kept, so a collider reported twice makes the comparison fail.
  std::vector<std::string> names(const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->entity().name);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(Queries, ARayReturnsTheNearestHitWithItsDetails) {
  // Made before the near one, so returning the first crate created would not pass for returning
  // the nearest.
  crate("far", {0, 0, 20});
  Entity& near = crate("near", {0, 0, 10});
  world.scene().flush_loads();
  auto hit = physics->raycast(kAlongZ, 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &near);
  EXPECT_EQ(hit->collider, near.get<Collider>());
  // The near face is at 10 - 0.5 = 9.5. The ray starts at the origin with a direction of length
  // one, so the distance and the z of the point are equal, and the normal faces back along the
  // ray.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
}

struct RayCase {
  const char* name;
  float length;
  // When false, the test calls raycast without a mask argument, so the default mask is what gets
  // tested and `mask` is ignored.
  bool use_mask;
  LayerMask mask;
  const char* expected;  // entity struck, or "" for none
};

class RayFilters : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayFilters, LengthAndLayersDecideWhatIsStruck) {
  const RayCase& c = GetParam();
  // Three boxes in line along the ray, with near faces at 4.5, 7.5 and 11.5. The name that comes
  // back therefore tells which of the nearer ones the length or mask left out.
  crate("trigger zone", {0, 0, 5}, engine::layer::kIgnoreRaycast, /*trigger=*/true);
  crate("door", {0, 0, 8}, 0, /*trigger=*/true);
  crate("zombie", {0, 0, 12}, kEnemy);
  world.scene().flush_loads();
  auto hit = c.use_mask ? physics->raycast(kAlongZ, c.length, c.mask)
                        : physics->raycast(kAlongZ, c.length);
  EXPECT_EQ(hit ? hit->entity->name : "", c.expected);
}

// The door's near face is at 7.5, so a length of 7.4 falls short and 7.6 reaches it. The mask 0
// counts only in EmptyMask; in the other rows that have it, use_mask is false.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayFilters,
    ::testing::Values(
        RayCase{"DefaultMaskSkipsIgnoreRayLayerButHitsTriggers", 50, false, 0, "door"},
        RayCase{"AllLayersHitTheIgnoreRayTrigger", 50, true, engine::kAllLayers, "trigger zone"},
        RayCase{"MaskOfOneLayer", 50, true, layer_bit(kEnemy), "zombie"},
        RayCase{"ShortOfTheFirstCollider", 7.4f, false, 0, ""},
        RayCase{"JustReachingIt", 7.6f, false, 0, "door"}, RayCase{"ZeroLength", 0, false, 0, ""},
        RayCase{"EmptyMask", 50, true, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The ray starts within the zombie's capsule, half a unit above its centre. The door is raised by
// the same half unit, so the ray meets the middle of its face once it has left the capsule.
TEST_F(Queries, ARayPassesOutOfTheColliderItStartsIn) {
  Entity& zombie = make("zombie", {0, 0, 0});
  body(zombie, true);
  capsule(zombie, 0.5f, 2);
  crate("door", {0, 0.5f, 5});
  world.scene().flush_loads();
  auto hit = physics->raycast({{0, 0.5f, 0}, {0, 0, 1}}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name, "door");
}

TEST_F(Queries, ADegenerateRayStrikesNothing) {
  crate("crate", {0, 0, 0});
  world.scene().flush_loads();
  // Without the fault in each call, a zero direction here and a negative length next, the ray
  // would meet the crate 4.5 units ahead.
  EXPECT_FALSE(physics->raycast({{0, 0, -5}, {0, 0, 0}}, 10));
  EXPECT_FALSE(physics->raycast({{0, 0, -5}, {0, 0, 1}}, -1));
}

// A component that moves a crate and asks the world about it in the same frame tick.
class MoveThenLook : public engine::ComponentOf<MoveThenLook> {
 public:
  engine::Ref<Entity> target;
  // Null means no copy is made. It is cleared after the first copy, so later updates only move the
  // target and look once.
  Entity* copy_of = nullptr;
  std::vector<std::string> seen;
  void update() override {
    // Takes the target from beside the ray to a near face at z = 2.5, in front of the wall at 9.5.
    // The ray is cast in the same update, with no step between, so it must see the new place.
    target->set_position({0, 0, 3});
    auto hit = engine::PhysicsWorld::of(scene())->raycast(kAlongZ, 50);
    seen.push_back(hit ? hit->entity->name : "");
    if (copy_of) {
      // The rock has radius 0.5, so its copy at z = 2 is struck at 1.5, ahead of the moved crate
      // at 2.5. The second cast can name it only if the copy is already in the physics world.
      instantiate(*copy_of, {0, 0, 2});
      hit = engine::PhysicsWorld::of(scene())->raycast(kAlongZ, 50);
      seen.push_back(hit ? hit->entity->name : "");
      copy_of = nullptr;
    }
  }
};

TEST_F(Queries, QueriesSeeMovesAndCopiesMadeEarlierInTheFrame) {
  crate("wall", {0, 0, 10});
  Entity& mover = crate("mover", {5, 0, 3});
  Entity& templ = world.engine.templates().get_or_build(
      "rock", [](Entity& e) { e.add<engine::SphereCollider>().set_radius(0.5f); });
  auto& looker = make("looker", {0, 0, -100}).add<MoveThenLook>();
  looker.target = &mover;
  looker.copy_of = &templ;
  world.step();
  // Two entries also show that update ran once: a second run would have added a third name.
  EXPECT_EQ(looker.seen, (std::vector<std::string>{"mover", "rock"}));
  // The moved crate spans z from 2.5 to 3.5 and the rock from 1.5 to 2.5. The small sphere reaches
  // from 2.9 to 3.1, so it touches the crate alone.
  EXPECT_EQ(names(physics->overlap_sphere({0, 0, 3}, 0.1f, engine::kAllLayers)),
            std::vector<std::string>{"mover"});
}

TEST_F(Queries, ASphereOverlapReturnsEveryTouchingColliderOnceFilteredByLayer) {
  Entity& ground = make("ground", {0, -5, 0});
  box(ground, {100, 10, 100});  // the sphere lies wholly inside it
  crate("trigger", {1.2f, 0, 0}, 0, /*trigger=*/true);
  crate("zombie", {-1.2f, 0, 0}, kEnemy);
  crate("far", {5, 0, 0});
  world.scene().flush_loads();
  // The sphere spans x from -1 to 1, and the two nearer crates have faces at 0.7 and -0.7. The far
  // crate starts at 4.5 and stays out.
  EXPECT_EQ(names(physics->overlap_sphere({0, 0.2f, 0}, 1, engine::kAllLayers)),
            (std::vector<std::string>{"ground", "trigger", "zombie"}));
  EXPECT_EQ(names(physics->overlap_sphere({0, 0.2f, 0}, 1, layer_bit(kEnemy))),
            std::vector<std::string>{"zombie"});
  // The lowest point of this sphere is y = 2, above the ground's top at 0 and the crates' tops at
  // 0.5. The next call has its centre on the ground's top, yet the negative radius finds nothing.
  EXPECT_TRUE(physics->overlap_sphere({0, 3, 0}, 1, engine::kAllLayers).empty());
  EXPECT_TRUE(physics->overlap_sphere({0, 0, 0}, -1, engine::kAllLayers).empty());
}

TEST_F(Queries, AColliderShrunkToZeroIsNeitherStruckNorTouched) {
  Entity& zombie = make("zombie", {0, 0, 5});
  body(zombie, true);
  Entity& head = make("head", {0, 0, 0}, &zombie);
  sphere(head, 0.5f);
  crate("wall", {0, 0, 10});
  world.scene().flush_loads();
  // Proves the head is in the way at first, so that the wall being struck later can only come from
  // the change of scale.
  ASSERT_EQ(physics->raycast(kAlongZ, 50)->entity, &head);
  // There is no flush or step after this, so the queries below must pick up the new scale
  // themselves. The zombie's body has no other collider, which leaves the ray free to reach the
  // wall.
  head.set_local_scale({0, 0, 0});
  EXPECT_EQ(physics->raycast(kAlongZ, 50)->entity->name, "wall");
  EXPECT_TRUE(physics->overlap_sphere({0, 0, 5}, 0.2f, engine::kAllLayers).empty());
}

TEST_F(Queries, CollidersFollowTheirSizeAndTheirEntitysScale) {
  Entity& pillar = crate("pillar", {0, 0, 10});
  world.scene().flush_loads();
  // Depth 1 times scale 4 gives a half depth of 2, so the near face moves to 10 - 2 = 8.
  pillar.set_local_scale({1, 1, 4});
  EXPECT_NEAR(physics->raycast(kAlongZ, 50)->distance, 8, 1e-3f);
  // Size and scale multiply: 2 times 4 is a depth of 8, half of it 4, and the near face comes to
  // 10 - 4 = 6.
  pillar.get<engine::BoxCollider>()->set_size({1, 1, 2});
  EXPECT_NEAR(physics->raycast(kAlongZ, 50)->distance, 6, 1e-3f);
  Entity& ball = make("ball", {0, 0, 4});
  sphere(ball, 0.5f).set_center({0, 0, 1});  // the centre scales with the entity too
  // The centre offset doubles to 2 and the radius to 1, so the ball sits at z = 6 and is struck at
  // 5, just before the pillar at 6. An unscaled offset would give 4.
  ball.set_local_scale({2, 2, 2});
  world.scene().flush_loads();
  EXPECT_NEAR(physics->raycast(kAlongZ, 50)->distance, 5, 1e-3f);
}

TEST_F(Queries, TheCamerasScreenCentreRayStrikesWhatIsAhead) {
  Entity& player = make("player", {0, 1, 0});
  capsule(player, 0.5f, 2);
  body(player, false, false);
  // The eye is at height 1 + 0.6 = 1.6, inside the player's own capsule, so both rays below start
  // within a collider that they have to pass out of.
  Entity& eye = make("camera", {0, 0.6f, 0}, &player);
  auto& camera = eye.add<engine::Camera>();
  Entity& target = crate("zombie", {0, 1.6f, 20});
  // 0.57735 is the tangent of 30 degrees, so over 20 units the ray climbs about 11.55 from the
  // eye. At the crate's near face, z = 19.5, it is at y = 12.86, within the crate's span of 12.65
  // to 13.65.
  crate("above", {0, 1.6f + 20 * 0.57735f, 20});  // 30 degrees up: half the field of view
  world.scene().flush_loads();
  engine::Vec2 screen = world.engine.screen_size();
  // Half the screen size cut down to whole pixels. On an odd size this is half a pixel off the
  // true centre, far too little to miss a crate one unit wide.
  engine::Vec2 centre{static_cast<float>(static_cast<int>(screen.x) / 2),
                      static_cast<float>(static_cast<int>(screen.y) / 2)};
  auto hit = physics->raycast(camera.screen_point_to_ray(centre, screen), 50);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &target);
  // The top edge of the screen looks up and over it.
  auto high = physics->raycast(camera.screen_point_to_ray({centre.x, 0}, screen), 50);
  ASSERT_TRUE(high);
  EXPECT_EQ(high->entity->name, "above");
}

}  // namespace
}  // namespace physics_test
