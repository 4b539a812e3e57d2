// Aiming on the real road: at the start pitch the crosshair's ray strikes a zombie standing
// straight ahead from point blank to the longest upgraded range, on its body from a few units
// out, and never meets the road within the handgun's range; tilting the view up to level is
// how heads are found.
#include <gtest/gtest.h>

#include <string>

#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kEmptyRoad = 91;
constexpr engine::Vec2 kScreen{1280, 720};
// The longest ray any weapon casts, its range bought up to the top.
constexpr float kLongestRange = 120;
constexpr float kHandgunBaseRange = 75;

struct Aim : testing::Test {
  RunWorld w;
  engine::Entity* camera = nullptr;
  engine::Entity* zombie = nullptr;

  void SetUp() override {
    w.register_bare_road(kEmptyRoad);
    ASSERT_TRUE(w.engine.load_scene(kEmptyRoad));
    w.step();
    camera = w.scene().all<game::karakterözellikleri>()[0]->fpsCamera.get();
    ASSERT_NE(camera, nullptr);
  }
  void pitch(float degrees) { camera->set_local_rotation(engine::Quat::euler({degrees, 0, 0})); }
  engine::Ray centre_ray() const {
    return camera->get<engine::Camera>()->screen_point_to_ray(kScreen * 0.5f, kScreen);
  }
  // A zombie standing on the road straight ahead of the camera, `distance` units down it.
  void place_zombie(float distance) {
    const engine::Vec3 eye = camera->position();
    const engine::Vec3 at{eye.x, 0, eye.z - distance};
    if (!zombie) {
      zombie = &w.scene().instantiate(content::zombie_template(w.engine), at);
      w.scene().flush_loads();
    }
    zombie->set_position(at);
  }
  // The tag of what the crosshair's ray strikes within `length`, "" for nothing.
  std::string struck(float length) {
    auto hit = engine::PhysicsWorld::of(w.scene())->raycast(centre_ray(), length);
    return hit ? hit->entity->tag : "";
  }
};

TEST_F(Aim, AtTheStartPitchTheCrosshairStrikesTheBodyFromAFewUnitsOut) {
  struct Row {
    float distance;
    const char* zone;
  };
  // Point blank the crosshair is on the head; from there on down the road, the body.
  const Row table[] = {{5, "kafa"},        {10, "enemybody"}, {20, "enemybody"}, {30, "enemybody"},
                       {35, "enemybody"},  {50, "enemybody"}, {55, "enemybody"}, {75, "enemybody"},
                       {100, "enemybody"}, {120, "enemybody"}};
  for (const Row& row : table) {
    place_zombie(row.distance);
    EXPECT_EQ(struck(kLongestRange), row.zone) << row.distance << " units out";
  }
}

TEST_F(Aim, WithNothingAheadTheRayMeetsNoRoadWithinTheHandgunsRange) {
  EXPECT_EQ(struck(kHandgunBaseRange), "");
  EXPECT_EQ(struck(kLongestRange), "");
}

TEST_F(Aim, ALevelViewFindsTheHeadAtEveryRange) {
  pitch(0);
  for (float d : {10.0f, 30.0f, 75.0f, 120.0f}) {
    place_zombie(d);
    EXPECT_EQ(struck(kLongestRange), "kafa") << d << " units out";
  }
}

TEST_F(Aim, TiltedDownTheViewFindsTheRoadCloseBy) {
  pitch(30);
  auto hit = engine::PhysicsWorld::of(w.scene())->raycast(centre_ray(), kLongestRange);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, content::road::kRoadSurfaceY, 1e-3f);
  EXPECT_LT(hit->distance, 4.0f);
}

}  // namespace
