// The run's pace on the real road: the forward speed is runspeed / 5 at every frame rate, and a
// steering drag carries the player as far across as it always has.
#include <gtest/gtest.h>

#include "content/templates/templates.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kEmptyRoad = 93;

struct PacedRoad {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;

  PacedRoad() {
    w.register_bare_road(kEmptyRoad);
    EXPECT_TRUE(w.engine.load_scene(kEmptyRoad));
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
  }
  void run(float seconds, float dt) {
    const double end = w.engine.time().now + seconds;
    while (!w.engine.time().reached(end)) w.engine.step(dt);
  }
  float z() const { return player->entity().position().z; }
};

TEST(RunPace, ForwardSpeedIsRunspeedOverFiveAtEveryFrameRate) {
  for (int fps : {20, 30, 50, 60, 120}) {
    SCOPED_TRACE(testing::Message() << fps << " fps");
    PacedRoad r;
    const float dt = 1.0f / fps;
    r.run(0.5f, dt);
    ASSERT_EQ(r.player->runspeed, 150);
    const float from = r.z();
    r.run(8, dt);
    const float speed = (from - r.z()) / 8;
    EXPECT_NEAR(speed, 150.0f / 5, 0.005f * 30) << "measured " << speed;
  }
}

// Across, towards the screen's right, after a 100-pixel drag over five frames and a second and a
// half to settle, at the three run speeds, as the steering has always felt.
TEST(RunPace, AHundredPixelDragCarriesThePlayerAsFarAcrossAsBefore) {
  struct Case {
    float clock, runspeed, across;
  };
  // Measured with the body's old drag of 5 and mass 10, which also slowed the forward run.
  const Case cases[] = {{0, 150, 6.596f}, {150, 175, 7.695f}, {300, 200, 8.795f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runspeed);
    PacedRoad r;
    r.player->entity().get<game::timer>()->süre = c.clock;
    r.w.step();
    ASSERT_EQ(r.player->runspeed, c.runspeed);
    engine::Input& in = r.w.engine.input();
    const engine::Vec3 start = r.player->entity().position();
    in.touch_down(0, {640, 400});
    r.w.step();
    for (int i = 1; i <= 5; ++i) {
      in.touch_move(0, {640 + 20.0f * i, 400});
      r.w.step();
    }
    in.touch_up(0, {740, 400});
    r.w.run_for(1.5f);
    const float across =
        engine::dot(r.player->entity().position() - start, r.player->fpsCamera->right());
    EXPECT_NEAR(across, c.across, 0.1f * c.across) << "measured " << across;
  }
}

}  // namespace
