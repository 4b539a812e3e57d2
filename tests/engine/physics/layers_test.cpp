// Named layers and the collision matrix.
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Layers;

TEST(Layers, NamesAreLookedUpAndBadIndicesIgnored) {
  Layers layers;
  EXPECT_EQ(layers.index_of("Default"), 0);
  EXPECT_EQ(layers.index_of("Ignore Raycast"), engine::layer::kIgnoreRaycast);
  layers.set_name(8, "Enemy");
  EXPECT_EQ(layers.index_of("Enemy"), 8);
  EXPECT_EQ(layers.name(8), "Enemy");
  EXPECT_EQ(layers.index_of("Nothing"), -1);
  EXPECT_EQ(layers.index_of(""), -1) << "unnamed layers are not found by the empty name";
  // Both 32 and -1 fall outside the valid indices. Looking the name up afterwards shows that
  // neither call stored it under some other index.
  layers.set_name(32, "Out");
  layers.set_name(-1, "Out");
  EXPECT_EQ(layers.index_of("Out"), -1);
}

TEST(Layers, TheMatrixIsSymmetricAndStartsAllOn) {
  Layers layers;
  EXPECT_TRUE(layers.collides(3, 9));
  layers.set_collides(3, 9, false);
  EXPECT_FALSE(layers.collides(3, 9));
  EXPECT_FALSE(layers.collides(9, 3));
  EXPECT_TRUE(layers.collides(3, 3));
  EXPECT_EQ(layers.collision_mask(3), engine::kAllLayers & ~engine::layer_bit(9));
  // The pair goes back on with its arguments swapped, so one call has to restore both directions.
  layers.set_collides(9, 3, true);
  EXPECT_TRUE(layers.collides(3, 9));
  layers.set_collides(3, 40, false);  // ignored
  // The whole mask is compared, so an index of 40 that wrapped round to 40 - 32 = 8 would show up
  // as a cleared bit.
  EXPECT_EQ(layers.collision_mask(3), engine::kAllLayers);
  EXPECT_EQ(layers.default_ray_mask, engine::kAllLayers & ~engine::layer_bit(2));
}

TEST_F(PhysicsTest, LayersThatDoNotCollideGiveNoNotificationsEvenWhenChangedLater) {
  Entity& zone = make("zone", {0, 0, 0});
  zone.set_layer(5);
  box(zone, {2, 2, 2}, true);
  record(zone);
  Entity& zombie = make("zombie", {0, 0, 0});
  zombie.set_layer(8);
  body(zombie, true);
  sphere(zombie, 0.5f);
  physics->layers().set_collides(5, 8, false);
  step(2);
  EXPECT_TRUE(take_log().empty());
  // Neither entity moves from here on, so the enter and the exit below come from the matrix alone.
  // Switching the pair off by layer does give an exit, unlike disabling a collider.
  physics->layers().set_collides(5, 8, true);
  step();
  EXPECT_EQ(take_log(), std::vector<std::string>{"zone: trigger enter zombie"});
  physics->layers().set_collides(5, 8, false);
  step();
  EXPECT_EQ(take_log(), std::vector<std::string>{"zone: trigger exit zombie"});
}

// The broadphase turns pairs away by layer when they first meet; a layer set during the run must
// still count from the next step, whichever side changes and even if neither moves again.
TEST_F(PhysicsTest, ALayerSetDuringTheRunCountsFromTheNextStep) {
  // `before` is the log of one step once the pair has settled, `after` that of the first step
  // after the layer change.
  struct Case {
    const char* name;
    int zone_layer, zombie_layer;
    bool change_zone;  // else the zombie changes
    int new_layer;
    std::vector<std::string> before, after;
  };
  const std::vector<std::string> none;
  const std::vector<std::string> enter{"zone: trigger enter zombie"};
  const std::vector<std::string> stay{"zone: trigger stay zombie"};
  const std::vector<std::string> exit{"zone: trigger exit zombie"};
  const Case cases[] = {
      {"the still zombie moves to a layer the zone meets", 5, 8, false, 9, none, enter},
      {"the static zone moves to a layer the zombie meets", 5, 8, true, 9, none, enter},
      {"the zombie leaves for a layer the zone does not meet", 5, 9, false, 8, stay, exit},
      {"a touch that the new layer keeps goes on", 9, 5, true, 6, stay, stay},
  };
  // Only 5-8 and 6-8 are off. The first case goes from 5-8 to 5-9, off to on, and enters; the
  // third goes from 5-9 to 5-8 and exits; the last goes from 9-5 to 6-5, both on, and must stay
  // without an exit and a new enter.
  physics->layers().set_collides(5, 8, false);
  physics->layers().set_collides(6, 8, false);
  float x = 0;  // each case on a spot of its own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 20;
    Entity& zone = make("zone", {x, 0, 0});
    zone.set_layer(c.zone_layer);
    box(zone, {2, 2, 2}, true);
    record(zone);
    Entity& zombie = make("zombie", {x, 0, 0});
    zombie.set_layer(c.zombie_layer);
    body(zombie, true);
    sphere(zombie, 0.5f);
    // These steps use up the enter of a pair that collides from the start, so the next step logs a
    // lone stay or nothing.
    step(2);
    take_log();
    step();
    EXPECT_EQ(take_log(), c.before);
    (c.change_zone ? zone : zombie).set_layer(c.new_layer);
    step();
    EXPECT_EQ(take_log(), c.after);
    // Both entities go and the log is emptied, so nothing of this case reaches the next one.
    world.scene().destroy(zone);
    world.scene().destroy(zombie);
    step();
    take_log();
  }
}

}  // namespace
}  // namespace physics_test
