// How steering feels on the real road, with nothing placed on it: a 100-pixel drag carries the
// player about a lane at every run speed, the drag's direction is the screen's, and the side
// barriers hold.
#include <gtest/gtest.h>

#include "content/templates/templates.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kEmptyRoad = 90;
// The road holds three lanes.
constexpr float kLane = 2 * content::road::kRoadHalfWidth / 3;

struct EmptyRoad : testing::Test {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;

  void SetUp() override {
    w.register_bare_road(kEmptyRoad);
    ASSERT_TRUE(w.engine.load_scene(kEmptyRoad));
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
  }
  // Drags the first finger `pixels` to the right over `frames` frames, lifts it, and lets the
  // player settle; returns how far it moved across the road, towards the screen's right.
  float drag(float pixels, int frames) {
    engine::Input& in = w.engine.input();
    const engine::Vec3 start = player->entity().position();
    in.touch_down(0, {640, 400});
    w.step();
    for (int i = 1; i <= frames; ++i) {
      in.touch_move(0, {640 + pixels * i / frames, 400});
      w.step();
    }
    in.touch_up(0, {640 + pixels, 400});
    w.run_for(1.5f);
    const engine::Vec3 moved = player->entity().position() - start;
    return engine::dot(moved, player->fpsCamera->right());
  }
};

TEST_F(EmptyRoad, AHundredPixelDragMovesAboutALaneAtEveryRunSpeed) {
  // The score bands set the speed: 0, 3000 and 6000 points.
  const std::pair<float, float> speeds[] = {{0, 150}, {150, 175}, {300, 200}};
  for (auto [clock, runspeed] : speeds) {
    SCOPED_TRACE(runspeed);
    player->entity().get<game::timer>()->süre = clock;
    w.step();
    ASSERT_EQ(player->runspeed, runspeed);
    const float across = drag(100, 6);
    EXPECT_GT(across, 0.5f * kLane);
    EXPECT_LT(across, 1.25f * kLane);
    const float back = drag(-100, 6);
    EXPECT_LT(back, -0.5f * kLane) << "and back again";
  }
}

TEST_F(EmptyRoad, AFlingKeepsThePlayerBetweenTheBarriers) {
  for (int i = 0; i < 3; ++i) drag(600, 4);
  const float x = player->entity().position().x;
  EXPECT_LT(std::abs(x - content::road::kRoadCenterX), content::road::kRoadHalfWidth);
  EXPECT_LT(x, content::road::kRoadCenterX - 6) << "it went to the screen's right, world -X";
  EXPECT_NEAR(player->entity().position().y, content::road::kRoadSurfaceY + 1, 0.01f);
}

}  // namespace
