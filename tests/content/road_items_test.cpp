// Placed items on an otherwise empty road, met by a steered player: a wall with a door is passed
// through its door and ends the run beside it; every obstacle is jumped, and steering comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/templates/templates.h"
#include "engine/physics/rigid_body.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoadWith = 91;
constexpr float kWallZ = -260;
// The door stands right of the centre line, seen from above (+X): on the screen it is left.
constexpr float kDoorX = content::road::kRoadCenterX + 5;
// The wall's batch height, where the spawner would place it.
constexpr float kWallY = 6.1f;

struct RoadWith {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;
  float finger = 640;

  // Loads the bare road with a copy of `item` at `at`.
  void load(engine::Entity& (*item)(engine::Engine&), engine::Vec3 at) {
    w.register_bare_road(kRoadWith, [item, at](engine::Scene& scene) {
      scene.instantiate(item(scene.engine()), at);
    });
    ASSERT_TRUE(w.engine.load_scene(kRoadWith));
    w.engine.input().touch_down(0, {finger, 400});
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
  }

  // Drags the finger each frame so that the player heads for world X `x` and holds it there.
  void steer_for(float seconds, float x) {
    const double end = w.engine.time().now + seconds;
    while (w.engine.time().now < end - 1e-9) {
      const float off = x - player->entity().position().x;
      const float vx = player->entity().get<engine::RigidBody>()->velocity().x;
      // The player's right, and the screen's, is world -X.
      const float dx = std::clamp(-(8 * off - 0.8f * vx), -40.0f, 40.0f);
      finger += dx;
      w.engine.input().touch_move(0, {finger, 400});
      w.step();
    }
  }
};

TEST(RoadWith, AWallWhoseDoorThePlayerSteersThrough) {
  RoadWith r;
  r.load(content::kapiliduvar_template, {kDoorX, kWallY, kWallZ});
  r.steer_for(6, kDoorX);
  EXPECT_FALSE(r.player->öldümü);
  EXPECT_LT(r.player->entity().position().z, kWallZ - 20);
  EXPECT_EQ(r.w.log.count("kapinınyanındasın"), 1);
  EXPECT_TRUE(r.player->kapiyanindami);
  EXPECT_EQ(r.player->currenthp, 100);
}

TEST(RoadWith, AWallThePlayerSteersBesideTheDoorOf) {
  RoadWith r;
  r.load(content::kapiliduvar_template, {kDoorX, kWallY, kWallZ});
  r.steer_for(6, kDoorX - 9);
  EXPECT_TRUE(r.player->öldümü);
  EXPECT_NEAR(r.player->entity().position().z, kWallZ, 3);
  EXPECT_EQ(r.w.log.count("kapinınyanındasın"), 0);
  EXPECT_EQ(r.w.log.count("HÝGHSCORE!!"), 1);
  auto* t = r.player->entity().get<game::timer>();
  EXPECT_GT(t->score, 0);
  EXPECT_EQ(r.w.store.get_int(game::keys::kHighscore), t->score);
  EXPECT_GT(r.w.log.count("SCORE"), 100);
  EXPECT_TRUE(r.player->ölümekrani->active_self());
}

struct ObstacleCase {
  const char* name;
  engine::Entity& (*item)(engine::Engine&);
  float batch_height;  // where the spawner places it
};

TEST(RoadWithObstacle, EachObstacleIsJumpedAndSteeringComesBackAfter) {
  const ObstacleCase cases[] = {
      {"engel", content::engel_template, 7.58f},
      {"engel1", content::engel1_template, 4.37f},
      {"engel3", content::engel3_template, 0},
      {"engel4", content::engel4_template, 4.23f},
  };
  for (const ObstacleCase& c : cases) {
    SCOPED_TRACE(c.name);
    RoadWith r;
    r.load(c.item, {content::road::kRoadCenterX, c.batch_height, -230});
    r.steer_for(3.5f, content::road::kRoadCenterX);
    EXPECT_EQ(r.w.log.count("Ortaya carptı"), 1);
    EXPECT_FALSE(r.player->öldümü);
    EXPECT_LT(r.player->entity().position().z, -240) << "over it, not stopped by it";
    EXPECT_EQ(r.player->entity().get<engine::RigidBody>()->axis_locks(), 116);
  }
}

}  // namespace
