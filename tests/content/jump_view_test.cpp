// The obstacle jump as the player sees it on the real road: the body keeps to the road while
// the view rises over the obstacle, roof included, and comes back down behind it.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kBusRoad = 91;
constexpr float kBusZ = -200;  // 30 units ahead of the start
// The bus's solid body: 3.5 high and 11 long, standing on the road.
constexpr float kBusTop = content::road::kRoadSurfaceY + 3.5f;
constexpr float kBusHalfLength = 5.5f;

TEST(JumpView, TheViewClearsTheBusWhileTheBodyKeepsToTheRoad) {
  // The score bands' slowest and fastest runs: 30 and 40 units a second.
  for (float clock : {0.0f, 300.0f}) {
    SCOPED_TRACE(clock);
    RunWorld w;
    w.register_bare_road(kBusRoad, [](engine::Scene& scene) {
      const engine::Entity& bus = content::engel_template(scene.engine());
      scene.instantiate(bus, {content::road::kRoadCenterX, 7.58f, kBusZ});
    });
    ASSERT_TRUE(w.engine.load_scene(kBusRoad));
    w.step();
    auto* player = w.scene().all<game::karakterözellikleri>()[0];
    player->entity().get<game::timer>()->süre = clock;
    engine::Entity& body = player->entity();
    engine::Entity& camera = *player->fpsCamera;
    const float body_y = body.position().y;
    const float eye_y = camera.position().y;

    bool jumped = false;
    float highest = eye_y;
    int frames_over_bus = 0;
    for (int i = 0; i < 150; ++i) {
      w.step();
      jumped = jumped || player->anim->state() == "ziplama";
      EXPECT_NEAR(body.position().y, body_y, 1e-3f) << "frame " << i;
      const engine::Vec3 eye = camera.position();
      highest = std::max(highest, eye.y);
      if (std::abs(eye.z - kBusZ) <= kBusHalfLength) {
        ++frames_over_bus;
        EXPECT_GT(eye.y, kBusTop + 0.1f) << "over the bus at z " << eye.z;
      }
    }
    EXPECT_TRUE(jumped);
    EXPECT_EQ(w.log.count("Ortaya carptı"), 1);
    EXPECT_GT(frames_over_bus, 0) << "the player ran past the bus";
    EXPECT_LT(body.position().z, kBusZ - 20);
    EXPECT_GT(highest, kBusTop + 0.5f);
    EXPECT_NEAR(camera.position().y, eye_y, 1e-4f) << "and the view is back down";
  }
}

TEST(JumpView, SpaceFromTheGroundPlaysTheSameArcOverTheClipsTime) {
  RunWorld w;
  w.register_bare_road(kBusRoad);
  ASSERT_TRUE(w.engine.load_scene(kBusRoad));
  w.step(5);
  auto* player = w.scene().all<game::karakterözellikleri>()[0];
  ASSERT_TRUE(player->onGtound);
  engine::Entity& body = player->entity();
  engine::Entity& camera = *player->fpsCamera;
  const float body_y = body.position().y;
  const float eye_y = camera.position().y;

  w.engine.input().key_down(engine::Key::Space);
  const double start = w.engine.time().now;
  float highest = eye_y;
  double landed = -1;
  for (int i = 0; i < 75; ++i) {
    w.step();
    EXPECT_NEAR(body.position().y, body_y, 1e-3f) << "frame " << i;
    const float rise = camera.position().y - eye_y;
    highest = std::max(highest, camera.position().y);
    if (landed < 0 && highest > eye_y + 1 && rise < 1e-4f) landed = w.engine.time().now - start;
  }
  EXPECT_EQ(player->anim->state(), "kosma") << "the clip is the obstacle jump's alone";
  EXPECT_GT(highest, eye_y + 2.5f);
  // The clip lasts 0.8 s at the run's playback speed of 0.9.
  EXPECT_NEAR(landed, 0.8 / 0.9, 0.05);
  EXPECT_NEAR(camera.position().y, eye_y, 1e-4f);
}

}  // namespace
