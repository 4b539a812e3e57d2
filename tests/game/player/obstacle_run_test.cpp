// With real physics: the player running into an obstacle's body, through its approach zone first,
// and into a wall.
#include <gtest/gtest.h>

#include "tests/game/player/player_rig.h"

namespace {

using testing_support::PlayerRig;

// A root across the player's path at `z` with a solid body tagged `body_tag` and, if
// `approach_depth` > 0, an approach trigger tagged "engel" in front of it.
engine::Entity& obstacle(PlayerRig& p, float z, const std::string& body_tag, float approach_depth) {
  engine::Scene& s = p.w.scene();
  engine::Entity& root = s.create("obstacle");
  root.set_position({0, 0, z});
  engine::Entity& body = root.create_child("body");
  body.tag = body_tag;
  body.add<engine::BoxCollider>().set_size({6, 4, 1});
  if (approach_depth > 0) {
    engine::Entity& zone = root.create_child("zone");
    zone.tag = "engel";
    zone.set_local_position({0, 0, 0.5f + approach_depth / 2});
    auto& box = zone.add<engine::BoxCollider>();
    box.set_size({6, 4, approach_depth});
    box.set_trigger(true);
  }
  s.flush_loads();
  return root;
}

struct RunningRig : PlayerRig {
  RunningRig() {
    body->set_axis_locks(116);
    step();
  }
};

TEST(PlayerRunsInto, AnObstacleBodyThatStopsIt) {
  RunningRig p;
  obstacle(p, -10, "engel", 0);
  p.run_for(1);
  EXPECT_EQ(p.body->axis_locks(), 10);
  const float stopped = p.entity->position().z;
  EXPECT_GT(stopped, -10) << "in front of the obstacle";
  p.run_for(0.5f);
  EXPECT_EQ(p.entity->position().z, stopped);
}

TEST(PlayerRunsInto, AnObstacleWhoseApproachZoneItJumps) {
  RunningRig p;
  obstacle(p, -10, "engel", 4);
  p.run_for(1);
  EXPECT_EQ(p.body->axis_locks(), 118);
  EXPECT_LT(p.entity->position().z, -20) << "through where the body was";
  EXPECT_EQ(p.w.log.count("Ortaya carptı"), 1);
}

TEST(PlayerRunsInto, AWallThatKillsIt) {
  RunningRig p;
  obstacle(p, -10, "karsıduvar", 0);
  p.run_for(1);
  EXPECT_TRUE(p.player->öldümü);
  EXPECT_EQ(p.player->currenthp, 0);
  EXPECT_EQ(p.body->axis_locks(), 122);
  const float z = p.entity->position().z;
  p.run_for(1);
  EXPECT_EQ(p.entity->position().z, z) << "a dead player stays where it died";
  EXPECT_TRUE(p.death_screen->active_self());
}

}  // namespace
