// The drawn picture and the weapons' rays must agree: what is drawn at a pixel is what a ray
// through that pixel hits, and the game's left-handed axes show the right way round.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/camera.h"
#include "engine/look/camera_view.h"
#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// The run's set-up: a player facing -Z with the camera at eye height, tilted a little down.
struct RunCamera : testing::Test {
  testing_support::TestWorld w;
  engine::Entity& player = w.scene().create("player");
  engine::Entity& eye = player.create_child("camera");
  engine::Camera& camera = eye.add<engine::Camera>();

  void SetUp() override {
    player.set_position({3.3f, 20, -160});
    player.set_rotation(Quat::euler({0, 180, 0}));
    eye.set_local_position({0, 1.6f, 0});
    eye.set_local_rotation(Quat::euler({12, 0, 0}));
  }
};

TEST_F(RunCamera, APointIsDrawnAtThePixelWhoseRayReachesIt) {
  const Vec2 screens[] = {{1280, 720}, {2400, 1080}, {1920, 1080}, {333, 777}};
  const Vec2 fractions[] = {{0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.2f}, {0.25f, 0.95f}, {1, 1}};
  for (float fov : {60.0f, 75.0f}) {
    camera.fov_y_degrees = fov;
    for (Vec2 screen : screens) {
      engine::CameraView view = engine::make_camera_view(camera, screen);
      for (Vec2 f : fractions) {
        Vec2 pixel{f.x * screen.x, f.y * screen.y};
        engine::Ray ray = camera.screen_point_to_ray(pixel, screen);
        for (float distance : {0.5f, 25.0f, 400.0f}) {
          auto drawn = engine::world_to_screen(view, ray.origin + ray.direction * distance, screen);
          ASSERT_TRUE(drawn.has_value());
          EXPECT_NEAR(drawn->x, pixel.x, 0.02f * screen.x / 100) << screen.x << "x" << screen.y;
          EXPECT_NEAR(drawn->y, pixel.y, 0.02f * screen.y / 100) << screen.x << "x" << screen.y;
        }
      }
    }
  }
}

TEST_F(RunCamera, ThePlayersRightIsTheRightOfTheScreenAndUpIsUp) {
  const Vec2 screen{1280, 720};
  engine::CameraView view = engine::make_camera_view(camera, screen);
  Vec3 ahead = eye.position() + player.forward() * 20;
  // Facing -Z, the player's right is world -X.
  ASSERT_LT(player.right().x, -0.99f);
  auto right = engine::world_to_screen(view, ahead + player.right() * 3, screen);
  auto left = engine::world_to_screen(view, ahead - player.right() * 3, screen);
  auto above = engine::world_to_screen(view, ahead + Vec3{0, 6, 0}, screen);
  ASSERT_TRUE(right && left && above);
  EXPECT_GT(right->x, screen.x / 2);
  EXPECT_LT(left->x, screen.x / 2);
  EXPECT_LT(above->y, screen.y / 2);
  // Tilted down by 12 degrees, a point straight ahead at eye height sits above the centre.
  auto level = engine::world_to_screen(view, ahead, screen);
  ASSERT_TRUE(level);
  EXPECT_LT(level->y, screen.y / 2);
}

TEST_F(RunCamera, WhatIsBehindTheCameraIsNotOnScreen) {
  engine::CameraView view = engine::make_camera_view(camera, {1280, 720});
  EXPECT_FALSE(engine::world_to_screen(view, eye.position() - eye.forward() * 5, {1280, 720}));
}

TEST_F(RunCamera, DepthSpansTheNearAndFarPlanes) {
  camera.near_plane = 0.3f;
  camera.far_plane = 800;
  engine::CameraView view = engine::make_camera_view(camera, {1280, 720});
  auto clip_depth = [&](float distance) {
    Vec3 p = eye.position() + eye.forward() * distance;
    const engine::Mat4& m = view.view_projection;
    float z = m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3);
    float w = m.at(3, 0) * p.x + m.at(3, 1) * p.y + m.at(3, 2) * p.z + m.at(3, 3);
    return z / w;
  };
  EXPECT_NEAR(clip_depth(0.3f), -1, 1e-3f);
  EXPECT_NEAR(clip_depth(800), 1, 1e-3f);
  EXPECT_LT(clip_depth(10), clip_depth(11));
}

}  // namespace

namespace {

// Held either way, a phone sees the same angle across its shorter side.
TEST(CameraFieldOfView, SpansTheShorterSide) {
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{720, 1280}}) {
    const Vec2 half = engine::Camera::half_extents(60, screen);
    const float shorter = screen.x < screen.y ? half.x : half.y;
    const float longer = screen.x < screen.y ? half.y : half.x;
    EXPECT_NEAR(shorter, std::tan(30 * std::numbers::pi_v<float> / 180), 1e-6f);
    EXPECT_NEAR(longer / shorter, 1280.0f / 720.0f, 1e-5f);
  }
}

}  // namespace
