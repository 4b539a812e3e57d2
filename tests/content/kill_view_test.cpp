// A kill is seen: a zombie killed close by, by the axe or by a shot, stays on the screen for a
// third of a second at 60 frames a second though the runner passes where it died, and one far
// down the road falls where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/camera_view.h"
#include "engine/look/model.h"
#include "game/enemies/enemycontroller.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoad = 97;
constexpr float kFrame60 = 1.0f / 60;

// The zombie as the window draws it in a frame `dt` after the last.
std::vector<engine::PosedPart> drawn(engine::Entity& zombie, float dt) {
  std::vector<engine::PosedPart> parts;
  zombie.get<engine::Model>()->pose(0, dt, parts);
  return parts;
}

// True if any of the drawn `parts` of `zombie` lands on a screen of `screen` pixels.
bool on_screen(const engine::Entity& zombie, const std::vector<engine::PosedPart>& parts,
               const engine::Camera& cam, engine::Vec2 screen) {
  const engine::CameraView view = engine::make_camera_view(cam, screen);
  for (const engine::PosedPart& p : parts) {
    const engine::Vec3 at = zombie.position() + p.transform.transform_point({0, 0, 0});
    if (auto px = engine::world_to_screen(view, at, screen))
      if (px->x >= 0 && px->x <= screen.x && px->y >= 0 && px->y <= screen.y) return true;
  }
  return false;
}

struct Kill {
  const char* name;
  float ahead, aside;  // where the zombie stands from the camera
  bool by_head;        // the axe and a critical take the head; a shot spends the health
};

TEST(KillView, AZombieKilledCloseByStaysInViewForTwentyFrames) {
  const Kill kills[] = {
      {"axe at the left edge", 2.5f, 1.2f, true},
      {"axe straight ahead", 2, 0, true},
      {"handgun close by", 6, 0, false},
      {"critical close by", 4, 0.3f, true},
  };
  for (const Kill& k : kills) {
    SCOPED_TRACE(k.name);
    RunWorld w;
    auto* player = &testing_support::start_bare_road(w, kRoad);
    const engine::Camera& cam = *player->fpsCamera->get<engine::Camera>();
    const engine::Vec3 eye = cam.entity().position();
    engine::Entity& zombie = w.scene().instantiate(content::zombie_template(w.engine),
                                                   {eye.x + k.aside, 0, eye.z - k.ahead});
    w.engine.step(kFrame60);
    auto* z = zombie.get<game::enemycontroller>();
    ASSERT_TRUE(on_screen(zombie, drawn(zombie, kFrame60), cam, {1280, 720}));
    if (k.by_head)
      z->hitreactionhead();
    else
      z->hitreactionbody(z->enemycurrenthp);
    for (int frame = 1; frame <= 20; ++frame) {
      w.engine.step(kFrame60);
      const std::vector<engine::PosedPart> parts = drawn(zombie, kFrame60);
      for (engine::Vec2 screen : {engine::Vec2{1280, 720}, {2400, 1080}, {720, 1280}})
        EXPECT_TRUE(on_screen(zombie, parts, cam, screen))
            << "frame " << frame << " on " << screen.x;
    }
  }
}

TEST(KillView, AZombieKilledFarDownTheRoadFallsWhereItStands) {
  RunWorld w;
  auto* player = &testing_support::start_bare_road(w, kRoad);
  const engine::Vec3 eye = player->fpsCamera->position();
  engine::Entity& zombie =
      w.scene().instantiate(content::zombie_template(w.engine), {eye.x, 0, eye.z - 40});
  w.step();
  zombie.get<game::enemycontroller>()->hitreactionhead();
  for (int frame = 0; frame < 40; ++frame) {
    w.engine.step(kFrame60);
    drawn(zombie, kFrame60);
  }
  for (const engine::PosedPart& p : drawn(zombie, kFrame60))
    EXPECT_LT(std::abs(p.transform.transform_point({0, 0, 0}).z), 2);
}

}  // namespace
