// The run drawn at the window's rate: the player runs in physics steps of 0.02 s, yet the view
// drawn through its camera moves on every frame, stays at most one step's motion behind the
// camera the shots use, and snaps (without sliding) to a player the game has placed anew.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/drawn_pose.h"
#include "engine/physics/rigid_body.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec3;

struct DrawnRun : testing::Test {
  testing_support::RunWorld w;
  void SetUp() override { ASSERT_TRUE(w.engine.load_scene(2)); }
  engine::Entity& eye() { return engine::Camera::main(w.scene())->entity(); }
  engine::Entity& player() { return *w.scene().find("Player"); }
  Vec3 drawn_eye() { return engine::DrawnPoses(w.scene()).position(eye()); }
};

// Per frame rate: the drawn camera advances down the road (-Z) on every frame, by the frame's
// share of the run speed, while the game's camera stands still on the frames without a step.
TEST_F(DrawnRun, TheDrawnCameraMovesOnEveryFrame) {
  struct Case {
    int fps;
    bool game_camera_stalls;  // some frames take no physics step
  };
  const Case cases[] = {{60, true}, {144, true}, {50, false}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fps);
    SetUp();
    const float frame = 1.0f / static_cast<float>(c.fps);
    // Past the first steps, which start from a standing player.
    for (int i = 0; i < 10; ++i) w.engine.step(frame);
    Vec3 drawn = drawn_eye(), real = eye().position();
    int stalls = 0;
    for (int i = 0; i < c.fps; ++i) {  // one second, before anything reaches the player
      w.engine.step(frame);
      const Vec3 now_drawn = drawn_eye(), now_real = eye().position();
      const float speed = -player().get<engine::RigidBody>()->velocity().z;
      ASSERT_GT(speed, 1.0f);
      EXPECT_NEAR(drawn.z - now_drawn.z, speed * frame, speed * frame * 0.02f) << "frame " << i;
      // Behind the shots' camera, by less than one step's motion.
      const float lag = now_drawn.z - now_real.z;
      EXPECT_GE(lag, -1e-3f);
      EXPECT_LE(lag, speed * engine::Scene::kFixedStep + 1e-3f);
      stalls += now_real.z == real.z ? 1 : 0;
      drawn = now_drawn, real = now_real;
    }
    EXPECT_EQ(stalls > 0, c.game_camera_stalls) << stalls << " frames without a step";
  }
}

// A player the game puts somewhere else between frames is drawn there at once, and runs on from
// there: the view never slides across the gap.
TEST_F(DrawnRun, APlayerPlacedAnewIsDrawnWhereItStands) {
  const float frame = 1.0f / 60;
  for (int i = 0; i < 20; ++i) w.engine.step(frame);
  const Vec3 old = eye().position();
  player().set_position(player().position() + Vec3{0, 0, -40});
  EXPECT_EQ(drawn_eye(), eye().position()) << "drawn between the old place and the new";
  for (int i = 0; i < 12; ++i) {
    w.engine.step(frame);
    const Vec3 drawn = drawn_eye();
    EXPECT_LT(drawn.z, old.z - 39) << "frame " << i << " slid back toward the old place";
    EXPECT_LE(std::fabs(drawn.z - eye().position().z), 0.61f) << "frame " << i;
  }
}

// The new scene's first frames draw the player where it starts, whatever the old scene did.
TEST_F(DrawnRun, ASceneLoadStartsTheDrawingAfresh) {
  for (int i = 0; i < 90; ++i) w.engine.step(1.0f / 60);
  ASSERT_TRUE(w.engine.load_scene(2));
  const Vec3 start = eye().position();
  EXPECT_EQ(drawn_eye(), start);
  w.engine.step(1.0f / 60);
  EXPECT_EQ(drawn_eye(), start) << "no step yet: nothing to draw between";
  w.engine.step(1.0f / 60);
  EXPECT_LT(drawn_eye().z, start.z);
  EXPECT_GT(drawn_eye().z, start.z - 0.61f);
}

}  // namespace
