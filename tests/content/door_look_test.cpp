// The gate as the runner sees it on the real road: drawn open well before the player gets to it,
// its leaves swinging while they are small in the middle of the screen, clear of the HUD round
// the edges, and open still as the player goes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/look/camera_view.h"
#include "engine/look/model.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoad = 98;
constexpr float kWallZ = -320;
constexpr float kFrame60 = 1.0f / 60;

struct Span {
  float lo = 1e9f, hi = -1e9f;
};

TEST(DoorLook, TheGateIsDrawnOpenBeforeThePlayerGetsThereAndSwingsClearOfTheHud) {
  RunWorld w;
  auto& player = testing_support::start_bare_road(w, kRoad, [](engine::Scene& scene) {
    scene.instantiate(content::kapiliduvar_template(scene.engine()),
                      {content::road::kRoadCenterX, 6.1f, kWallZ});
  });
  engine::Entity* door = nullptr;
  w.scene().for_each_entity([&](engine::Entity& e) {
    if (e.tag == "kapi") door = &e;
  });
  ASSERT_NE(door, nullptr);
  const auto* anim = door->get<engine::AnimController>();
  const engine::Camera& cam = *player.fpsCamera->get<engine::Camera>();

  float open_at = 0;  // the gap from the camera to the door when it was first drawn open
  for (int frame = 0; frame < 600 && player.entity().position().z > kWallZ - 5; ++frame) {
    w.engine.step(kFrame60);
    std::vector<engine::PosedPart> parts;
    door->get<engine::Model>()->pose(0, kFrame60, parts);
    const float gap = cam.entity().position().z - door->position().z;
    const float open = anim->get_float("acilma");
    if (open >= 1 && open_at == 0) open_at = gap;
    if (open <= 0 || open >= 1) continue;
    // Mid-swing: everything of the gate lands inside the middle 60 % of every screen.
    for (engine::Vec2 screen : {engine::Vec2{1280, 720}, {2400, 1080}, {720, 1280}}) {
      const engine::CameraView view = engine::make_camera_view(cam, screen);
      for (const engine::PosedPart& p : parts)
        for (float x : {-0.5f, 0.5f})
          for (float y : {-0.5f, 0.5f}) {
            const engine::Vec3 at = door->transform_point(p.transform.transform_point({x, y, 0}));
            const auto px = engine::world_to_screen(view, at, screen);
            ASSERT_TRUE(px);
            EXPECT_GT(px->x, screen.x * 0.2f);
            EXPECT_LT(px->x, screen.x * 0.8f);
            EXPECT_GT(px->y, screen.y * 0.2f);
            EXPECT_LT(px->y, screen.y * 0.8f);
          }
    }
  }
  EXPECT_FALSE(player.öldümü) << "the player went through";
  EXPECT_GT(open_at, 15) << "open while the door is still far off";
  EXPECT_GE(anim->get_float("acilma"), 1) << "and open still once passed";
}

}  // namespace
