// The axe in the runner's hand, on every shape of screen: its head, blade edge included, is drawn
// whole on the screen, held upright as well as sideways.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/camera_view.h"
#include "engine/look/model.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoad = 99;

TEST(AxeLook, TheHeadIsDrawnWholeOnEveryScreen) {
  for (engine::Vec2 screen : {engine::Vec2{1280, 720}, {2400, 1080}, {720, 1280}}) {
    SCOPED_TRACE(screen.x);
    RunWorld w;
    w.engine.set_screen_size(screen);
    auto& player = testing_support::start_bare_road(w, kRoad);
    w.step(2);
    engine::Entity& axe = *player.fpsCamera->find("balta");
    std::vector<engine::PosedPart> parts;
    axe.get<engine::Model>()->pose(0, RunWorld::kFrame, parts);
    const engine::CameraView view =
        engine::make_camera_view(*player.fpsCamera->get<engine::Camera>(), screen);
    int metal = 0;
    for (const engine::PosedPart& p : parts) {
      // The head is steel, grey; the haft wood, the grip rubber.
      if (p.color.b < p.color.r || p.color.r < 0.25f) continue;
      ++metal;
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) {
          const auto px = engine::world_to_screen(
              view, axe.transform_point(p.transform.transform_point({x, y, 0})), screen);
          ASSERT_TRUE(px);
          EXPECT_GE(px->x, 0);
          EXPECT_LE(px->x, screen.x);
          EXPECT_LE(px->y, screen.y);
        }
    }
    EXPECT_GE(metal, 4) << "a head of several pieces, a blade among them";
  }
}

}  // namespace
