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
  layers.set_collides(9, 3, true);
  EXPECT_TRUE(layers.collides(3, 9));
  layers.set_collides(3, 40, false);  // ignored
  EXPECT_EQ(layers.collision_mask(3), engine::kAllLayers);
  EXPECT_EQ(layers.default_ray_mask, engine::kAllLayers & ~engine::layer_bit(2));
}

TEST_F(PhysicsTest, LayersThatDoNotCollideGiveNoNotificationsEvenWhenChangedLater) {
  Entity& zone = make("zone", {0, 0, 0});
  zone.layer = 5;
  box(zone, {2, 2, 2}, true);
  record(zone);
  Entity& zombie = make("zombie", {0, 0, 0});
  zombie.layer = 8;
  body(zombie, true);
  sphere(zombie, 0.5f);
  physics->layers().set_collides(5, 8, false);
  step(2);
  EXPECT_TRUE(take_log().empty());
  physics->layers().set_collides(5, 8, true);
  step();
  EXPECT_EQ(take_log(), std::vector<std::string>{"zone: trigger enter zombie"});
  physics->layers().set_collides(5, 8, false);
  step();
  EXPECT_EQ(take_log(), std::vector<std::string>{"zone: trigger exit zombie"});
}

}  // namespace
}  // namespace physics_test
